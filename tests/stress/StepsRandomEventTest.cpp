// Long random sequences of real input on cyrusbeck-steps' window: presses, moves and releases of
// every mouse button on the field, anywhere from its grid points to far beyond it, clicks on the
// step buttons, the step keys wherever the keyboard focus is, and numbers typed into the window's
// and the segment's line edits, with and without Enter. After every single event the window must
// hold what the event should have made of it, and the rules of the step view must hold.
//
// Seeded and reproducible: each run prints its seeds. To replay one:
//   CYRUSBECK_STRESS_SEED=<seed> build/tests/stress/steps_random_event_test
// CYRUSBECK_STRESS_SEED takes one seed or a comma-separated list; CYRUSBECK_STRESS_EVENTS sets the
// number of events per seed.
#include "RandomRun.h"
#include "StressSettings.h"

#include "reading/GridInput.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/StepsWindow.h"
#include "support/Parts.h"
#include "support/StandardAxes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using standard_field::AxisX;
using standard_field::AxisY;

// Drives one StepsWindow with random input and keeps a Model of what it should hold. nextGesture
// makes short runs of Steps, run sends them one by one through perform, and perform works out each
// effect on a copy of the Model, sends the event, adopts the copy and has check compare the window
// with it. startRun must come first, since it makes the window, finds its widgets and starts the
// seeded run. Predictions read the focus, the held buttons and the text last typed, so they are
// made before the event goes out.
constexpr std::uint32_t kDefaultSeeds[] = {20240611u, 7u, 3141592653u};
// Each event that changes the problem or the step redraws the field whole.
constexpr int kDefaultEvents = 6000;
// Steps count from 0 in the model and in StepsWindow::step(); the label alone counts from 1.
constexpr int kLastStep = 5; // "Step 6 of 6"

// ---------------------------------------------------------------------------------------------
// What the window should do, written out from how the step view behaves, not from its code.

// The field's axes cross at its pixel (AxisX, AxisY), 30 pixels a grid unit, grid y growing upwards.
// A click snaps to the nearest grid point (a tie away from the axis), held within the field.
int nearestUnit(int offset)
{
    // Adding half a unit before the integer division rounds to the nearest: 14 gives 29 / 30 = 0,
    // 15 gives 30 / 30 = 1. Working on the magnitude makes both sides of the axis alike, so -45
    // gives 60 / 30 = 2 and then -2.
    const int magnitude = (std::abs(offset) + 15) / 30;
    return offset < 0 ? -magnitude : magnitude;
}

GridPoint nearestPoint(QPoint p, int left, int right, int bottom, int top)
{
    // Pixel y grows downwards, hence AxisY - p.y(). A pixel 100 to the right of the crossing and
    // 50 above it gives (115 / 30, 65 / 30) = (3, 2). Clamping comes after rounding, so a position
    // far outside lands on the border of the range.
    return {std::clamp(nearestUnit(p.x() - AxisX), left, right),
            std::clamp(nearestUnit(AxisY - p.y()), bottom, top)};
}

GridPoint nearestCorner(QPoint p)
{
    const GridRange &r = WindowCornerRange; // the field's nodes
    return nearestPoint(p, r.left, r.right, r.bottom, r.top);
}

GridPoint nearestEnd(QPoint p)
{
    const GridRange &r = SegmentEndRange; // every grid point the field shows
    return nearestPoint(p, r.left, r.right, r.bottom, r.top);
}

// A position as the widget reads it: whole pixels, halves rounded up.
QPoint wholePixel(QPointF p)
{
    // floor(v + 0.5) also takes negative halves upwards: 10.5 becomes 11 and -2.5 becomes -2,
    // where std::round would give -3. A bare cast would cut towards zero and shift positions left
    // of or above the field.
    return QPoint(static_cast<int>(std::floor(p.x() + 0.5)), static_cast<int>(std::floor(p.y() + 0.5)));
}

// The expected state, carried from one event to the next. A pending click is never compared with
// the window directly; a mistake in it shows up when the second click completes the segment.
struct Model
{
    // The default problem is also the one startRun opens the window with, so model and window
    // begin equal.
    Problem problem;
    int step = 0;
    std::optional<GridPoint> pending; // a segment's first click
    std::optional<QPoint> pressedAt;  // the left press on the field
    // Once set it stays set until the left button's release or next press, so moving back to the
    // press does not turn a drag into a click.
    bool dragging = false;            // moved 4 pixels or more from the press
};

bool operator==(const GridWindow &a, const GridWindow &b)
{
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

std::string describe(const GridWindow &w)
{
    std::ostringstream out;
    out << "(" << w.left << ", " << w.bottom << ")-(" << w.right << ", " << w.top << ")";
    return out.str();
}

std::string describe(const GridSegment &s)
{
    std::ostringstream out;
    out << "(" << s.p1.x << ", " << s.p1.y << ")-(" << s.p2.x << ", " << s.p2.y << ")";
    return out.str();
}

// Typed numbers: four whole ones mostly, the field's reach and a little beyond it, or text that
// cannot be read as four whole numbers.
struct Typed
{
    std::string text;
    // Empty for text that cannot be read, which predictTyping counts as refused.
    std::optional<std::array<int, 4>> numbers;
};

Typed randomTyping(Rng &rng)
{
    static const char *const unreadable[] = {" ",  "1, 2, 3", "x, 1, 2, 3", "1.5, 2, 3, 4", "1, 2, 3, 4, 5",
                                             ",,,"};
    if (chance(rng, 0.15))
        return {unreadable[uniform(rng, 0, 5)], std::nullopt};
    // Mostly within the field, now and then a little beyond; often in the order of a window's sides.
    std::array<int, 4> n{};
    for (int &v : n)
        v = chance(rng, 0.7) ? uniform(rng, -8, 8) : uniform(rng, -12, 12);
    // windowFits needs left <= right and bottom <= top, which unsorted numbers often miss. Sorting
    // half of the inputs lets enough windows through: 5, -2, -3, 4 becomes -3, -2, 5, 4. The other
    // half keeps refusals for wrong order coming.
    if (chance(rng, 0.5)) {
        if (n[0] > n[2])
            std::swap(n[0], n[2]);
        if (n[1] > n[3])
            std::swap(n[1], n[3]);
    }
    // The model keeps only the numbers, so a comma, a blank or two blanks must all read the same.
    static const char *const separators[] = {", ", ",", " ", "  "};
    const char *separator = separators[uniform(rng, 0, 3)];
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += (i ? separator : "") + std::to_string(n[i]);
    return {text, n};
}

// The numbers are left, bottom, right, top. Equal sides pass, so 3, 1, 3, 5 is a window without
// width and is taken, while 5, 1, 3, 5 is refused because its left lies beyond its right.
bool windowFits(const std::array<int, 4> &n)
{
    const int l = n[0], b = n[1], r = n[2], t = n[3];
    return l <= r && b <= t && l >= -9 && r <= 9 && b >= -8 && t <= 8;
}

// The numbers are x1, y1, x2, y2. The ends need no order and may coincide; just their ranges
// count.
bool segmentFits(const std::array<int, 4> &n)
{
    return n[0] >= -10 && n[0] <= 9 && n[2] >= -10 && n[2] <= 9 && n[1] >= -8 && n[1] <= 9 && n[3] >= -8
           && n[3] <= 9;
}

// ---------------------------------------------------------------------------------------------
// The record of the pass, compared field by field.

void compareVector(std::vector<std::string> &out, const std::string &name, const GridVector &a,
                   const GridVector &b)
{
    if (a.x != b.x || a.y != b.y)
        out.push_back(name + " differs");
}

void comparePixel(std::vector<std::string> &out, const std::string &name, const PixelValue &a,
                  const PixelValue &b)
{
    if (a.pixel != b.pixel || !(a.value == b.value))
        out.push_back(name + " differs");
}

// Gives one line for each group of values that differs and nothing when the traces agree. Numbers
// are compared exactly, with no tolerance, so both traces must come from the same problem.
std::vector<std::string> traceDifferences(const ClipTrace &got, const ClipTrace &want)
{
    std::vector<std::string> out;
    compareVector(out, "S", got.S, want.S);
    compareVector(out, "D", got.D, want.D);
    for (int j = 0; j < 4; ++j) {
        const EdgeStep &g = got.edges[j], &w = want.edges[j];
        const std::string edge = "edge " + std::to_string(j + 1) + " ";
        if (g.V != w.V || g.N != w.N)
            out.push_back(edge + "V or N differs");
        compareVector(out, edge + "W", g.W, w.W);
        compareVector(out, edge + "S + t·D", g.point, w.point);
        if (g.DN != w.DN || g.WN != w.WN || g.hasT != w.hasT || g.t != w.t || g.action != w.action
            || g.t_enter != w.t_enter || g.t_leave != w.t_leave)
            out.push_back(edge + "D·N, W·N, t, its effect or the range after it differs");
    }
    if (got.t_enter != want.t_enter || got.t_leave != want.t_leave)
        out.push_back("t_enter or t_leave differs");
    // The part and its pixels are compared just when the expected trace is visible; for a rejected
    // segment, whatever those fields hold makes no difference.
    if (want.visible()) {
        if (got.part.x1 != want.part.x1 || got.part.y1 != want.part.y1 || got.part.x2 != want.part.x2
            || got.part.y2 != want.part.y2)
            out.push_back("the visible part differs");
        comparePixel(out, "start x", got.start.x, want.start.x);
        comparePixel(out, "start y", got.start.y, want.start.y);
        comparePixel(out, "end x", got.end.x, want.end.x);
        comparePixel(out, "end y", got.end.y, want.end.y);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The driver.

class StepsRandomEvents : public ::testing::Test, protected RandomRun
{
protected:
    // One event to send; its kind decides which of the other fields are read. Steps are built by
    // brace lists such as {Step::Release, b, p}, so the order of kind, button and pos must stay as
    // it is.
    struct Step
    {
        enum Kind { Press, Move, Release, FieldClick, Key, Button, Type } kind;
        Qt::MouseButton button = Qt::NoButton;
        QPointF pos = {};
        int key = 0;         // Key: the key; Button: 0..3 for First, Back, Next, Last
        // Also used as an index into m_lastTyped: false is 0, the window's edit, and true is 1,
        // the segment's.
        bool second = false; // Type: into the segment's edit, not the window's
        Typed typed = {};
        int enter = 0; // Type: 0 none, 1 Return, 2 Enter of the keypad
    };

    // Mostly counted while predicting, so the numbers tell what the input should have caused.
    // stepsMoved is the exception: it is taken from the window itself.
    struct Stats
    {
        int events = 0, windowsDragged = 0, segmentsClicked = 0, stepsMoved = 0, keysKeptByEdit = 0;
        int typedTaken = 0, typedRefused = 0, offField = 0;
    };

    void startRun(std::uint32_t seed, int events, const char *what)
    {
        m_stats = {};
        // The old window goes before the new one is made; assigning alone would build the second
        // while the first still stands. The edit and button pointers are stale from here until
        // they are looked up again below.
        m_window.reset();
        m_model = Model{};
        // An empty Typed has no numbers, so Return in an edit that nothing was typed into yet is
        // predicted to change nothing.
        m_lastTyped[0] = m_lastTyped[1] = Typed{};
        m_window = std::make_unique<StepsWindow>(m_model.problem.window,
                                                 std::vector<GridSegment>{m_model.problem.segment});
        m_window->show();
        m_window->activateWindow();
        // A failed ASSERT returns from this method alone, which is why both tests look at
        // HasFatalFailure() after calling it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_windowEdit = Part<QLineEdit>(*m_window, "windowEdit");
        m_segmentEdit = Part<QLineEdit>(*m_window, "segmentEdit");
        const char *names[] = {"first", "back", "next", "last"};
        for (int i = 0; i < 4; ++i)
            m_buttons[i] = Part<QPushButton>(*m_window, names[i]);
        startRandomRun(seed, events, std::string("steps_") + what);
    }

    // The queue holds the rest of a gesture, so its press, moves and release go out in order.
    // Reaching the event count or a failure can cut a gesture short.
    void run(int events)
    {
        std::deque<Step> queue;
        while (m_index < events && !m_failed) {
            if (queue.empty())
                queue = nextGesture();
            const Step step = queue.front();
            queue.pop_front();
            perform(step);
        }
        // Lets go of whatever a cut gesture or a lone press left down, so the next run does not
        // begin with a button held. These releases are predicted and checked like other events and
        // come on top of the requested number.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (!m_failed && (m_held & b))
                perform({Step::Release, b, randomPosition()});
    }

    QPointF randomPosition()
    {
        switch (uniform(m_rng, 0, 7)) {
        case 0:
        case 1:
        case 2: // anywhere on the field, now and then between two pixels
            // Half pixels exercise the rounding: x = 599.5 reads as 600, one beyond the last whole
            // pixel drawn here.
            if (chance(m_rng, 0.1))
                return {uniform(m_rng, 0, 599) + 0.5, uniform(m_rng, 0, 539) + 0.5};
            return {double(uniform(m_rng, 0, 599)), double(uniform(m_rng, 0, 539))};
        case 3: // a grid point, or a few pixels from one
            // A slip of at most 3 pixels stays well under the 15 at which the snapping would
            // change to the next grid point.
            return {30.0 * uniform(m_rng, 0, 20) + uniform(m_rng, -3, 3),
                    30.0 * uniform(m_rng, 0, 18) + uniform(m_rng, -3, 3)};
        case 4: // halfway between two grid lines, where the nearest one is a tie
            return {30.0 * uniform(m_rng, 0, 19) + 15, 30.0 * uniform(m_rng, 0, 17) + 15};
        case 5: // on and about the field's edges
            return {double(uniform(m_rng, -2, 602)),
                    double(chance(m_rng, 0.5) ? uniform(m_rng, -2, 2) : uniform(m_rng, 537, 542))};
        case 6: // far outside
            return {double(uniform(m_rng, -100000, 100000)), double(uniform(m_rng, -100000, 100000))};
        default: // a little outside
            return {double(uniform(m_rng, -200, 800)), double(uniform(m_rng, -200, 740))};
        }
    }

    Qt::MouseButton randomButton()
    {
        // The left button fills three of the five places, as it alone changes the model; presses
        // and releases of the others must leave the problem untouched.
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                      Qt::RightButton, Qt::MiddleButton};
        return buttons[uniform(m_rng, 0, 4)];
    }

    std::deque<Step> nextGesture()
    {
        std::deque<Step> g;
        // click, drag, moves, lone press, lone release, field click through QTest, key, button, typing
        static constexpr double kWeights[] = {12, 12, 4, 2, 2, 3, 16, 4, 6};
        // The weights add up to 61, so a key comes in 16 of 61 gestures, about a quarter, and a
        // click or a drag in 12 of 61 each. Their order must match the cases below; the ninth
        // falls to default.
        const int pick = std::discrete_distribution<int>(std::begin(kWeights), std::end(kWeights))(m_rng);
        const auto moves = [&](int lo, int hi) {
            for (int n = uniform(m_rng, lo, hi); n > 0; --n)
                g.push_back({Step::Move, Qt::NoButton, randomPosition()});
        };
        switch (pick) {
        case 0: { // a click, now and then with a small slip between press and release
            const Qt::MouseButton b = randomButton();
            QPointF p = randomPosition();
            g.push_back({Step::Press, b, p});
            // The slip reaches 3 pixels each way, and the distance is the sum of both: (1, 2)
            // makes 3 and stays a click, (3, 3) makes 6 and becomes a small drag.
            if (chance(m_rng, 0.3)) {
                p += QPointF(uniform(m_rng, -3, 3), uniform(m_rng, -3, 3));
                g.push_back({Step::Move, Qt::NoButton, p});
            }
            g.push_back({Step::Release, b, p});
            break;
        }
        case 1: {
            const Qt::MouseButton b = randomButton();
            g.push_back({Step::Press, b, randomPosition()});
            moves(1, 6);
            g.push_back({Step::Release, b, randomPosition()});
            break;
        }
        case 2:
            moves(1, 4);
            break;
        case 3:
            // Leaves the button down across the gestures that follow, so later moves may drag and
            // a later press of the same button may be impossible; perform handles that.
            g.push_back({Step::Press, randomButton(), randomPosition()});
            break;
        case 4:
            g.push_back({Step::Release, randomButton(), randomPosition()});
            break;
        case 5:
            // QTest's click brings its own press and release, which m_held does not follow, so it
            // is sent just when no button is down. Otherwise the gesture stays empty and the move
            // at the end takes its place.
            if (m_held == Qt::NoButton)
                g.push_back({Step::FieldClick, Qt::LeftButton,
                             QPointF(uniform(m_rng, 1, 599), uniform(m_rng, 1, 539))});
            break;
        case 6: {
            static constexpr int keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Home,  Qt::Key_End,
                                           Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return};
            Step s{Step::Key};
            s.key = keys[uniform(m_rng, 0, 6)];
            g.push_back(s);
            break;
        }
        case 7: {
            Step s{Step::Button};
            s.key = uniform(m_rng, 0, 3);
            g.push_back(s);
            break;
        }
        default: {
            Step s{Step::Type};
            s.second = chance(m_rng, 0.5);
            s.typed = randomTyping(m_rng);
            // One text in five stays in the edit unread; a later Return key in that edit can still
            // take it.
            s.enter = chance(m_rng, 0.8) ? uniform(m_rng, 1, 2) : 0;
            g.push_back(s);
            break;
        }
        }
        // run takes the front of the queue straight away, so a gesture must hold at least one
        // step.
        if (g.empty())
            g.push_back({Step::Move, Qt::NoButton, randomPosition()});
        return g;
    }

    // ---- what each step should do ----

    void predictPress(Model &want, Qt::MouseButton b, QPoint at)
    {
        if (b != Qt::LeftButton)
            return;
        // A pending first click survives the press: whether this becomes the second click or a
        // drag is known only later.
        want.pressedAt = at;
        want.dragging = false;
    }

    void predictMove(Model &want, QPoint at, Qt::MouseButtons held)
    {
        if (!want.pressedAt || !(held & Qt::LeftButton))
            return;
        // The distance is |dx| + |dy|: a move by (2, 1) makes 3 and is ignored, one by (2, 2)
        // makes 4 and starts the drag. Once dragging, even moves close to the press place the
        // window.
        if (!want.dragging && (at - *want.pressedAt).manhattanLength() < 4)
            return;
        want.dragging = true;
        placeWindow(want, at);
    }

    void predictRelease(Model &want, Qt::MouseButton b, QPoint at)
    {
        if (b != Qt::LeftButton || !want.pressedAt)
            return;
        // The release position counts as the window's last corner, even when no move led there.
        // Without a move of 4 pixels or more beforehand, a release far from its press is still a
        // click, at the release position.
        if (want.dragging) {
            placeWindow(want, at);
            ++m_stats.windowsDragged;
        } else {
            const GridPoint point = nearestEnd(at);
            // The segment changes only with the second click; the first is merely remembered. Two
            // clicks on one grid point give a segment of no length.
            if (want.pending) {
                want.problem.segment = GridSegment{*want.pending, point};
                want.pending.reset();
                ++m_stats.segmentsClicked;
            } else {
                want.pending = point;
            }
        }
        want.pressedAt.reset();
        want.dragging = false;
    }

    void placeWindow(Model &want, QPoint at)
    {
        // Needs pressedAt, which both callers have tested. The drag may run in any direction:
        // corners (3, -2) and (-1, 4) give left -1, bottom -2, right 3, top 4. The current step is
        // kept.
        const GridPoint a = nearestCorner(*want.pressedAt), b = nearestCorner(at);
        want.problem.window =
            GridWindow{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        want.pending.reset(); // a new problem starts its segment afresh
    }

    void predictKey(Model &want, int key, QWidget *focus)
    {
        // Both edits are set by startRun, so a null focus compares unequal to them and counts as
        // no edit.
        const bool editHasFocus = focus == m_windowEdit || focus == m_segmentEdit;
        if (key == Qt::Key_Return) {
            // Return in a line edit reads what was typed there last: nothing else writes into an
            // edit while it has the focus.
            if (editHasFocus) {
                // Goes through predictTyping so that Return pressed later obeys the same ranges
                // and is counted the same way as Return sent right after typing.
                Step typed{Step::Type};
                typed.second = focus == m_segmentEdit;
                typed.typed = m_lastTyped[typed.second];
                typed.enter = 1;
                predictTyping(want, typed);
            }
            return;
        }
        // A line edit keeps every step key while it is being typed in.
        const bool kept = editHasFocus
                          && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home
                              || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown);
        if (kept) {
            ++m_stats.keysKeptByEdit;
            return;
        }
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            // Stepping stops at the ends and does not wrap round: Left at step 0 stays at 0, as
            // Right at step 5 stays at 5.
            want.step = std::max(0, want.step - 1);
            break;
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            want.step = std::min(kLastStep, want.step + 1);
            break;
        case Qt::Key_Home:
            want.step = 0;
            break;
        case Qt::Key_End:
            want.step = kLastStep;
            break;
        default:
            break;
        }
    }

    void predictTyping(Model &want, const Step &s)
    {
        if (!s.enter)
            return;
        // The numbers are tested for presence before they are read. The same four mean different
        // things: 1, 2, 3, 4 is a window with left 1, bottom 2, right 3 and top 4, or a segment
        // from (1, 2) to (3, 4).
        const bool fits =
            s.typed.numbers && (s.second ? segmentFits(*s.typed.numbers) : windowFits(*s.typed.numbers));
        if (!fits) {
            ++m_stats.typedRefused;
            return;
        }
        const std::array<int, 4> &n = *s.typed.numbers;
        if (s.second)
            want.problem.segment = GridSegment{{n[0], n[1]}, {n[2], n[3]}};
        else
            want.problem.window = GridWindow{n[0], n[1], n[2], n[3]};
        // Accepted numbers drop a pending click even if they equal the present ones; refused text
        // returns earlier and leaves it pending.
        want.pending.reset();
        ++m_stats.typedTaken;
    }

    // ---- sending ----

    void perform(Step step)
    {
        // Random gestures can ask for a press or release that does not fit the buttons now held.
        // When possible() answers with a move, the step becomes one, so that prediction, text and
        // event agree.
        if ((step.kind == Step::Press || step.kind == Step::Release)
            && possible(mouseEventType<Step>(step.kind), step.button) == QEvent::MouseMove)
            step.kind = Step::Move;
        Model want = m_model;
        const int stepBefore = m_window->step();
        std::ostringstream text;
        FieldView *field = Part<FieldView>(*m_window, "field");

        switch (step.kind) {
        case Step::Press:
        case Step::Move:
        case Step::Release: {
            const Qt::MouseButton b = step.kind == Step::Move ? Qt::NoButton : step.button;
            const QEvent::Type type = mouseEventType<Step>(step.kind);
            // Comes before the prediction and the text, as both read m_held as it stands with this
            // event.
            hold(type, b);
            // Only the prediction uses the rounded position. The widget gets step.pos itself, so
            // its own rounding is tested too.
            const QPoint at = wholePixel(step.pos);
            if (!QRect(0, 0, FieldWidth, FieldHeight).contains(at))
                ++m_stats.offField;
            if (step.kind == Step::Press)
                predictPress(want, b, at);
            else if (step.kind == Step::Move)
                predictMove(want, at, m_held);
            else
                predictRelease(want, b, at);
            text << (step.kind == Step::Press  ? "press "
                     : step.kind == Step::Move ? "move"
                                               : "release ")
                 << (b == Qt::NoButton ? "" : buttonName(b)) << " at (" << step.pos.x() << ", "
                 << step.pos.y() << "), held " << int(m_held);
            sendMouse(field, type, b, step.pos);
            break;
        }
        case Step::FieldClick: {
            const QPoint at = step.pos.toPoint();
            // Press and release at one point can never be a drag, so this either sets the pending
            // click or completes the segment.
            predictPress(want, Qt::LeftButton, at);
            predictRelease(want, Qt::LeftButton, at);
            text << "click on the field through the window system at (" << at.x() << ", " << at.y() << ")";
            QTest::mouseClick(field, Qt::LeftButton, {}, at);
            break;
        }
        case Step::Key: {
            // Read before the key is sent, since the key may move the focus. With no focus widget
            // the key goes to the window.
            QWidget *focus = QApplication::focusWidget();
            const bool inEdit = focus == m_windowEdit || focus == m_segmentEdit;
            predictKey(want, step.key, focus);
            text << "key " << QKeySequence(step.key).toString().toStdString()
                 << (inEdit ? " in a line edit" : "");
            QTest::keyClick(focus ? focus : m_window.get(), Qt::Key(step.key));
            break;
        }
        case Step::Button: {
            // First and Last name a step, Back and Next a distance: from step 3, Next gives 3 + 1
            // = 4 and Last gives 5.
            static const int targets[] = {0, -1, 1, kLastStep};
            QPushButton *button = m_buttons[step.key];
            // A disabled button must change nothing. Its state is taken from the window here, and
            // check() tests separately that it fits the step.
            if (button->isEnabled()) {
                const int t = targets[step.key];
                want.step = step.key == 0 || step.key == 3 ? t : std::clamp(want.step + t, 0, kLastStep);
            }
            text << "button " << button->text().toStdString() << (button->isEnabled() ? "" : " (disabled)");
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Step::Type: {
            QLineEdit *edit = step.second ? m_segmentEdit : m_windowEdit;
            predictTyping(want, step);
            // Kept even without Enter, because the text stays in the edit and predictKey needs it
            // for a later Return. It follows the prediction, which reads the step's own text.
            m_lastTyped[step.second] = step.typed;
            text << "type \"" << step.typed.text << "\" into the " << (step.second ? "segment" : "window")
                 << "'s edit"
                 << (step.enter == 1   ? " and Return"
                     : step.enter == 2 ? " and Enter"
                                       : "");
            // The click gives the edit the focus and Ctrl+A selects its old text, so the typing
            // replaces it; otherwise the new characters would be added to the old ones.
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QString::fromStdString(step.typed.text));
            if (step.enter)
                QTest::keyClick(edit, step.enter == 1 ? Qt::Key_Return : Qt::Key_Enter,
                                step.enter == 1 ? Qt::NoModifier : Qt::KeypadModifier);
            break;
        }
        }
        // Must come before check(), which compares the window with m_model.
        m_model = want;
        if (m_window->step() != stepBefore)
            ++m_stats.stepsMoved;

        recordEvent(text.str(), check());
        ++m_stats.events;
    }

    // Every difference from the model and every broken rule, one line each.
    std::vector<std::string> check() const
    {
        std::vector<std::string> out;
        const StepsWindow &w = *m_window;
        const int step = w.step();
        if (step != m_model.step)
            out.push_back("step " + std::to_string(step) + ", expected " + std::to_string(m_model.step));
        if (step < 0 || step > kLastStep)
            out.push_back("step " + std::to_string(step) + " lies outside 0..5");
        const QString label = QStringLiteral("Step %1 of 6").arg(step + 1);
        if (Part<QLabel>(w, "stepLabel")->text() != label)
            out.push_back("the step label says \"" + Part<QLabel>(w, "stepLabel")->text().toStdString()
                          + "\", not \"" + label.toStdString() + "\"");
        // First and Back are enabled from step 1 on, Next and Last up to step 4.
        const bool back = step > 0, forward = step < kLastStep;
        if (m_buttons[0]->isEnabled() != back || m_buttons[1]->isEnabled() != back
            || m_buttons[2]->isEnabled() != forward || m_buttons[3]->isEnabled() != forward)
            out.push_back("the step buttons' enabled states do not fit step " + std::to_string(step));

        const GridWindow win = *w.problem().window.sides(); // a copy: problem() is a temporary
        // Binding a reference to a member of the temporary keeps the whole Problem alive until
        // check() returns. What is reached through sides() gets no such extension, hence the copy
        // above.
        const GridSegment &seg = w.problem().segment;
        if (!(win == *m_model.problem.window.sides()))
            out.push_back("window " + describe(win) + ", expected "
                          + describe(*m_model.problem.window.sides()));
        const GridSegment &ws = m_model.problem.segment;
        if (seg.p1 != ws.p1 || seg.p2 != ws.p2)
            out.push_back("segment " + describe(seg) + ", expected " + describe(ws));
        // Tested without the model, so a bad window is reported even if the prediction went wrong
        // in the same way.
        if (win.left > win.right || win.bottom > win.top || win.left < -9 || win.right > 9 || win.bottom < -8
            || win.top > 8)
            out.push_back("window " + describe(win)
                          + " is out of order or has a corner that is no node of the field");
        for (const GridPoint &p : {seg.p1, seg.p2})
            if (p.x < -10 || p.x > 9 || p.y < -8 || p.y > 9)
                out.push_back("segment " + describe(seg) + " has an end off the field");
        // Worked out from the problem the window reports, not from the model's. A trace left over
        // from an earlier problem shows up here, while a wrong window or segment is not reported a
        // second time as a trace difference.
        const ClipTrace want = TraceClip(WindowCorners(win), AxisX, AxisY, seg.p1, seg.p2);
        for (const std::string &d : traceDifferences(w.trace(), want))
            out.push_back("trace: " + d);
        // Refused text must not bring up a dialog: a modal window would keep later events from
        // reaching this one.
        if (QApplication::activeModalWidget())
            out.push_back("a modal window is open");
        return out;
    }

    void printStats() const
    {
        const Stats &t = m_stats;
        std::cout << "[ stress   ]   " << t.events << " events: " << t.windowsDragged << " windows dragged, "
                  << t.segmentsClicked << " segments clicked, " << t.stepsMoved << " step changes, "
                  << t.keysKeptByEdit << " keys kept by a line edit, " << t.typedTaken
                  << " typed inputs taken and " << t.typedRefused << " refused, " << t.offField
                  << " positions off the field" << std::endl;
    }

    Stats m_stats;
    Model m_model;
    std::unique_ptr<StepsWindow> m_window;
    // Owned by m_window and valid only as long as it lives.
    QLineEdit *m_windowEdit = nullptr, *m_segmentEdit = nullptr;
    QPushButton *m_buttons[4] = {};
    Typed m_lastTyped[2]; // into the window's and the segment's edit
};

TEST_F(StepsRandomEvents, KeepTheStepViewSoundAndAsEachEventMakesIt)
{
    const StressSettings settings = settingsFromEnvironment(kDefaultSeeds, kDefaultEvents);
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    for (const std::uint32_t seed : settings.seeds) {
        startRun(seed, settings.events, "mixed");
        if (HasFatalFailure())
            return;
        run(settings.events);
        printStats();
        // After a failure the model and the window may disagree, so the remaining seeds are not
        // run.
        if (m_failed)
            return;
        // Shorter runs may miss a path by mere chance, so their counts are printed but not
        // required.
        if (settings.events >= 2000) {
            // A run this long reaches every path; one that does not has lost part of its input.
            const Stats &t = m_stats;
            EXPECT_GT(t.windowsDragged, 0) << "seed " << seed;
            EXPECT_GT(t.segmentsClicked, 0) << "seed " << seed;
            EXPECT_GT(t.stepsMoved, 0) << "seed " << seed;
            EXPECT_GT(t.keysKeptByEdit, 0) << "seed " << seed;
            EXPECT_GT(t.typedTaken, 0) << "seed " << seed;
            EXPECT_GT(t.typedRefused, 0) << "seed " << seed;
            EXPECT_GT(t.offField, 0) << "seed " << seed;
        }
    }
}

// The same seed gives the same run: the same events, and the same problem and step at the end.
TEST_F(StepsRandomEvents, ReplayTheSameRunFromTheSameSeed)
{
    // Gives 20240612, a sequence the default runs of the other test do not use.
    const std::uint32_t seed = kDefaultSeeds[0] + 1;
    const int events = 800;
    std::size_t digests[2] = {};
    Problem ends[2];
    int steps[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
        startRun(seed, events, "replay");
        ASSERT_FALSE(HasFatalFailure());
        run(events);
        ASSERT_FALSE(m_failed);
        digests[pass] = m_digest;
        // Copied out now, because the next pass's startRun destroys this window.
        ends[pass] = m_window->problem();
        steps[pass] = m_window->step();
    }
    // Compared as well as the end states, since different events could still end in the same
    // problem and step.
    EXPECT_EQ(digests[0], digests[1]) << "the two runs sent different events";
    EXPECT_TRUE(*ends[0].window.sides() == *ends[1].window.sides())
        << describe(*ends[0].window.sides()) << " and " << describe(*ends[1].window.sides());
    EXPECT_TRUE(ends[0].segment.p1 == ends[1].segment.p1 && ends[0].segment.p2 == ends[1].segment.p2)
        << describe(ends[0].segment) << " and " << describe(ends[1].segment);
    EXPECT_EQ(steps[0], steps[1]);
}

} // namespace
