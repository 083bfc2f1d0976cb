// Long random sequences of real input on the real main window: clicks on the tool buttons and the
// push buttons, and presses, moves and releases of every mouse button on the field, anywhere from
// its grid nodes to far beyond the signed 16-bit range. After every single event the scene must
// be sound and must be what the event should have made of it.
//
// Seeded and reproducible: each run prints its seeds. To replay one:
//   CYRUSBECK_STRESS_SEED=<seed> build/tests/stress/random_event_test
// CYRUSBECK_STRESS_SEED takes one seed or a comma-separated list; CYRUSBECK_STRESS_EVENTS sets the
// number of events per seed (the full-list case runs a fiftieth of it, with the first seed only).
#include "RandomRun.h"
#include "StressSettings.h"
#include "about/avtr.h"
#include "scene/RandomSource.h"
#include "scene/ToolMode.h"
#include "support/MainWindowFixture.h"
#include "toolkit/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kDefaultSeeds[] = {20240611u, 7u, 3141592653u};
constexpr int kDefaultEvents = 10000;
// Kept low so that every redraw stays quick; at this count the run clears or deletes instead of adding.
constexpr int kSegmentCap = 40;

// ---------------------------------------------------------------------------------------------
// "Добавить отрезок"'s numbers from a seeded stream. The press reseeds its source; here that keeps
// the stream going, so that a run depends on its seed alone. Every number handed out is recorded.

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    {}

    void Reseed() override { ++reseeds; }
    int Next(int n) override
    {
        ranges.push_back(n);
        if (n <= 0)
            throw std::invalid_argument("random number asked for from an empty range");
        const int value = std::uniform_int_distribution<int>(0, n - 1)(m_engine);
        values.push_back(value);
        return value;
    }

    void forget()
    {
        ranges.clear();
        values.clear();
        reseeds = 0;
    }

    std::vector<int> ranges, values;
    int reseeds = 0;

private:
    std::mt19937 m_engine;
};

// ---------------------------------------------------------------------------------------------
// What the program should do, written out independently of its code.

// The field reports a position rounded to whole pixels and held inside the signed 16-bit range.
std::int16_t reported(qreal value)
{
    const double rounded = std::round(value);
    return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

// The node at the top-left of the 30 × 30 cell that holds the point; the axis crossing (300, 270)
// in the node-less strips and outside the field.
PixelPoint nodeFor(int x, int y)
{
    if (x >= 30 && x < 600 && y >= 30 && y < 540)
        return {static_cast<std::int16_t>(x / 30 * 30), static_cast<std::int16_t>(y / 30 * 30)};
    return {300, 270};
}

bool isNode(int x, int y)
{
    return x % 30 == 0 && y % 30 == 0 && x >= 30 && x <= 570 && y >= 30 && y <= 510;
}

// Everything of the window's state that an event may change.
struct Observed
{
    std::vector<FourRowTable::Column> segments;
    int segmentCount = 0;
    int pendingEnd = 0;
    int halfPlacedIndex = -1;
    std::array<std::int16_t, 4> winX{}, winY{};
    std::optional<DragState> drag;
    bool down1 = false, down2 = false;
    int toolMode = 0;
    int beeps = 0;
};

Observed observe(const TForm1 &form, int beeps)
{
    Observed o;
    const SceneState &s = form.Scene;
    const int stored = std::min<int>(std::max<int>(s.SegmentCount, 0), s.Segments.columns());
    o.segments.reserve(static_cast<std::size_t>(stored));
    for (int i = 0; i < stored; ++i)
        o.segments.push_back(s.Segments.column(i));
    o.segmentCount = s.SegmentCount;
    o.pendingEnd = s.PendingEnd;
    o.halfPlacedIndex = s.HalfPlacedIndex;
    o.winX = s.WinX;
    o.winY = s.WinY;
    o.drag = s.Drag;
    o.down1 = form.SpeedButton1->down();
    o.down2 = form.SpeedButton2->down();
    o.toolMode = form.ToolMode();
    o.beeps = beeps;
    return o;
}

std::string describe(const FourRowTable::Column &c)
{
    std::ostringstream out;
    out << "(" << c[SegX1] << "," << c[SegY1] << ")-(" << c[SegX2] << "," << c[SegY2] << ")";
    return out.str();
}

std::string describe(const std::optional<DragState> &d)
{
    if (!d)
        return "none";
    std::ostringstream out;
    out << "start (" << d->DragStartX << "," << d->DragStartY << ") cur (" << d->DragCurX << ","
        << d->DragCurY << ") startSet " << d->StartSet << " moved " << d->MovedInDrag;
    return out.str();
}

std::string describeCorners(const std::array<std::int16_t, 4> &a)
{
    std::ostringstream out;
    out << "{" << a[0] << "," << a[1] << "," << a[2] << "," << a[3] << "}";
    return out.str();
}

// The differences between what the event should have left and what it left, one line each.
std::vector<std::string> differences(const Observed &want, const Observed &got)
{
    std::vector<std::string> lines;
    auto field = [&](const char *name, const std::string &w, const std::string &g) {
        if (w != g)
            lines.push_back(std::string(name) + ": expected " + w + ", got " + g);
    };
    field("SegmentCount", std::to_string(want.segmentCount), std::to_string(got.segmentCount));
    if (want.segments.size() == got.segments.size()) {
        for (std::size_t i = 0; i < want.segments.size(); ++i) {
            if (want.segments[i] != got.segments[i]) {
                field(("segment " + std::to_string(i)).c_str(), describe(want.segments[i]),
                      describe(got.segments[i]));
                break;
            }
        }
    } else {
        field("stored segments", std::to_string(want.segments.size()), std::to_string(got.segments.size()));
    }
    field("PendingEnd", std::to_string(want.pendingEnd), std::to_string(got.pendingEnd));
    field("HalfPlacedIndex", std::to_string(want.halfPlacedIndex), std::to_string(got.halfPlacedIndex));
    field("WinX", describeCorners(want.winX), describeCorners(got.winX));
    field("WinY", describeCorners(want.winY), describeCorners(got.winY));
    field("Drag", describe(want.drag), describe(got.drag));
    field("SpeedButton1 down", std::to_string(want.down1), std::to_string(got.down1));
    field("SpeedButton2 down", std::to_string(want.down2), std::to_string(got.down2));
    field("ToolMode", std::to_string(want.toolMode), std::to_string(got.toolMode));
    field("beeps", std::to_string(want.beeps), std::to_string(got.beeps));
    return lines;
}

// ---------------------------------------------------------------------------------------------
// The rules that hold after any event whatever.

struct FieldSnapshot
{
    int axisX, axisY, vLines, hLines, nodeCount;
    std::vector<FourRowTable::Column> nodes;
};

FieldSnapshot snapshotField(const SceneState &s)
{
    FieldSnapshot f{s.AxisX, s.AxisY, s.VLineCount, s.HLineCount, s.NodeCount, {}};
    for (int k = 0; k < s.Nodes.columns(); ++k)
        f.nodes.push_back(s.Nodes.column(k));
    return f;
}

// Every broken rule, one line each; empty when the window is sound.
std::vector<std::string> brokenInvariants(const TForm1 &form, const FieldSnapshot &start)
{
    std::vector<std::string> broken;
    auto fail = [&](std::ostringstream &line) { broken.push_back(line.str()); };
    const SceneState &s = form.Scene;

    if (s.SegmentCount < 0 || s.SegmentCount != s.Segments.columns()) {
        std::ostringstream line;
        line << "SegmentCount " << s.SegmentCount << " but the list holds " << s.Segments.columns()
             << " segments";
        fail(line);
    }
    const int stored = std::min<int>(std::max<int>(s.SegmentCount, 0), s.Segments.columns());
    for (int i = 0; i < stored; ++i) {
        const auto &c = s.Segments.column(i);
        const bool startOk = isNode(c[SegX1], c[SegY1]);
        // Only a half-placed segment's end is (0, 0); its start never is.
        const bool endOk = isNode(c[SegX2], c[SegY2]) || (c[SegX2] == 0 && c[SegY2] == 0);
        if (!startOk || !endOk) {
            std::ostringstream line;
            line << "segment " << i << " " << describe(c) << " has an end that is no grid node";
            fail(line);
            break;
        }
    }

    const bool unset = std::all_of(s.WinX.begin(), s.WinX.end(), [](auto v) { return v == 0; })
                       && std::all_of(s.WinY.begin(), s.WinY.end(), [](auto v) { return v == 0; });
    if (!unset) {
        const int L = s.WinX[0], B = s.WinY[0], T = s.WinY[1], R = s.WinX[2];
        const bool shape =
            s.WinX[1] == L && s.WinY[2] == T && s.WinX[3] == R && s.WinY[3] == B && L <= R && T <= B;
        const bool nodes = isNode(L, T) && isNode(R, B);
        if (!shape || !nodes) {
            std::ostringstream line;
            line << "window corners WinX " << describeCorners(s.WinX) << " WinY " << describeCorners(s.WinY)
                 << " are not grid nodes in the order (L,B), (L,T), (R,T), (R,B)";
            fail(line);
        }
    }

    if (s.PendingEnd > 1) {
        std::ostringstream line;
        line << "PendingEnd is " << int(s.PendingEnd);
        fail(line);
    }

    const bool down1 = form.SpeedButton1->down(), down2 = form.SpeedButton2->down();
    const int mode = form.ToolMode();
    const int named = down1 ? crSegment : down2 ? crCross : crDefault;
    if ((down1 && down2) || mode != named) {
        std::ostringstream line;
        line << "ToolMode " << mode << " with SpeedButton1 " << (down1 ? "down" : "up")
             << " and SpeedButton2 " << (down2 ? "down" : "up");
        fail(line);
    }
    if (mode == crCross && !s.Drag) {
        std::ostringstream line;
        line << "the window tool is on without its drag state";
        fail(line);
    }

    if (s.AxisX != start.axisX || s.AxisY != start.axisY || s.VLineCount != start.vLines
        || s.HLineCount != start.hLines || s.NodeCount != start.nodeCount
        || s.Nodes.columns() != start.nodeCount) {
        std::ostringstream line;
        line << "grid changed: axes (" << s.AxisX << "," << s.AxisY << ") lines " << s.VLineCount << "x"
             << s.HLineCount << " nodes " << s.NodeCount << "/" << s.Nodes.columns();
        fail(line);
    } else {
        for (int k = 0; k < start.nodeCount; ++k) {
            if (s.Nodes.column(k) != start.nodes[static_cast<std::size_t>(k)]) {
                std::ostringstream line;
                line << "node " << k << " changed";
                fail(line);
                break;
            }
        }
    }
    return broken;
}

// ---------------------------------------------------------------------------------------------
// Positions on and around the field.

QPointF randomPosition(Rng &rng)
{
    auto anyX = [&] { return double(uniform(rng, 0, 599)); };
    auto anyY = [&] { return double(uniform(rng, 0, 539)); };
    auto far = [&] {
        const double v = uniform(rng, 1, 5000);
        return chance(rng, 0.5) ? -v : 599 + v;
    };
    auto nearLimit = [&] { return double((chance(rng, 0.5) ? 1 : -1) * 32767 + uniform(rng, -2, 2)); };
    auto beyond = [&] {
        const double v = chance(rng, 0.5) ? uniform(rng, 32769, 70000) : uniform(rng, 70000, 1000000000);
        return chance(rng, 0.5) ? -v : v;
    };
    auto edge = [&](bool horizontal) {
        static constexpr int xs[] = {0, 599, 600};
        static constexpr int ys[] = {0, 539, 540};
        return double(horizontal ? xs[uniform(rng, 0, 2)] : ys[uniform(rng, 0, 2)]);
    };

    switch (uniform(rng, 0, 11)) {
    case 0:
    case 1:
    case 2: // anywhere on the field, now and then between two pixels
        if (chance(rng, 0.1))
            return {anyX() + 0.5, anyY() + 0.5};
        return {anyX(), anyY()};
    case 3:
    case 4: // a grid node, up to the lines just outside the picture
        return {30.0 * uniform(rng, 0, 20), 30.0 * uniform(rng, 0, 18)};
    case 5: // on a grid line
        if (chance(rng, 0.5))
            return {30.0 * uniform(rng, 0, 20), anyY()};
        return {anyX(), 30.0 * uniform(rng, 0, 18)};
    case 6: // on the field's edges
        if (chance(rng, 0.5))
            return {edge(true), anyY()};
        return {anyX(), edge(false)};
    case 7: // the strips without nodes
        if (chance(rng, 0.5))
            return {double(uniform(rng, 0, 29)), anyY()};
        return {anyX(), double(uniform(rng, 0, 29))};
    case 8: // far outside
        if (chance(rng, 0.5))
            return {far(), chance(rng, 0.5) ? anyY() : far()};
        return {anyX(), far()};
    case 9: // about the signed 16-bit limits
        return {chance(rng, 0.7) ? nearLimit() : anyX(), chance(rng, 0.7) ? nearLimit() : anyY()};
    default: // beyond them
        return {chance(rng, 0.7) ? beyond() : anyX(), chance(rng, 0.7) ? beyond() : anyY()};
    }
}

// ---------------------------------------------------------------------------------------------
// The driver.

class RandomEvents : public MainWindowFixture, protected RandomRun
{
protected:
    // One step of input; a gesture is a queue of them.
    struct Step
    {
        enum Kind { Press, Move, Release, QtPress, QtRelease, QtDoubleClick, Tool, Push, Idle } kind;
        Qt::MouseButton button = Qt::NoButton;
        QPointF pos = {};
        int control = 0; // Tool: 1 or 2; Push: the button's number
    };

    // Counts of what a run did, to show that the mix reaches every path.
    struct Stats
    {
        int events = 0, segmentsPlaced = 0, segmentsCompleted = 0, randomAdded = 0, deleted = 0, cleared = 0;
        int windowsSet = 0, clips = 0, errorBoxes = 0, aboutShown = 0, exits = 0, limitBeeps = 0;
        int farOutside = 0, moveDrags = 0;
    };

    // The modal windows a step brought up, as "error: <text>", "about", or anything else by class.
    QStringList modalsSeen;

    void SetUp() override
    {
        // Every modal window that comes up is recorded and closed: the error box with its button,
        // the about window in one of the ways a user closes it. A box that the application shows
        // for an escaped error is recorded too, and fails the step.
        m_modalWatch.setInterval(0);
        QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { closeModal(); });
        m_modalWatch.start();
    }

    void TearDown() override { m_modalWatch.stop(); }

    void startRun(std::uint32_t seed, int events, const char *what)
    {
        startRandomRun(seed, events, what);
        m_stats = {};
        openForm();
        installRandom();
        if (!m_start)
            m_start = snapshotField(form->Scene);
    }

    void installRandom()
    {
        auto source = std::make_unique<SeededRandom>(static_cast<std::uint32_t>(m_rng()));
        m_random = source.get();
        form->SetRandomSource(std::move(source));
    }

    // Runs events until the count is reached or a step fails.
    void run(int events, bool fullList)
    {
        std::deque<Step> queue;
        const auto throughQTest = [](const Step &s) {
            return s.kind == Step::QtPress || s.kind == Step::QtRelease || s.kind == Step::QtDoubleClick;
        };
        while (m_index < events && !m_failed) {
            // Now and then another gesture comes in the middle of one, but not into a double-click,
            // whose held button QTest tracks on its own.
            const bool interleave = !queue.empty() && std::none_of(queue.begin(), queue.end(), throughQTest)
                                    && chance(m_rng, 0.04);
            if (queue.empty() || interleave) {
                std::deque<Step> gesture = nextGesture(fullList);
                if (queue.empty())
                    queue = std::move(gesture);
                else
                    queue.insert(queue.begin(), gesture.begin(), gesture.end());
            }
            const Step step = queue.front();
            queue.pop_front();
            perform(step);
        }
        releaseAll();
    }

    // Lets go of whatever is still held, as the last events of the run.
    void releaseAll()
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::XButton1})
            if (!m_failed && (m_held & b))
                perform({Step::Release, b, randomPosition(m_rng)});
    }

    Qt::MouseButton randomButton()
    {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton,
                                                      Qt::RightButton, Qt::MiddleButton, Qt::XButton1};
        return buttons[uniform(m_rng, 0, 5)];
    }

    Qt::MouseButton freeButton()
    {
        for (int tries = 0; tries < 8; ++tries) {
            const Qt::MouseButton b = randomButton();
            if (!(m_held & b))
                return b;
        }
        return Qt::NoButton;
    }

    std::deque<Step> nextGesture(bool fullList)
    {
        std::deque<Step> g;
        const int count = form->Scene.SegmentCount;
        if (!fullList && count >= kSegmentCap) {
            g.push_back({Step::Push, Qt::NoButton, {}, chance(m_rng, 0.5) ? 4 : 3});
            return g;
        }
        // Weights of the gestures, in the order of the cases below. With a full list every
        // redraw walks 32767 segments, so there the drags are short and the redraws rarer.
        static constexpr double kWeights[2][10] = {
            // tool  push  click  drag  second  double  moves  press  release  loop
            {10, 12, 12, 14, 4, 3, 6, 1.5, 1, 2},
            {10, 12, 12, 4, 2, 3, 2, 0, 1, 2},
        };
        const double *weights = kWeights[fullList ? 1 : 0];
        const int maxMoves = fullList ? 1 : 8;
        const int pick = std::discrete_distribution<int>(weights, weights + 10)(m_rng);
        auto moves = [&](int lo, int hi) {
            for (int n = uniform(m_rng, lo, hi); n > 0; --n)
                g.push_back({Step::Move, Qt::NoButton, randomPosition(m_rng)});
        };
        switch (pick) {
        case 0:
            g.push_back({Step::Tool, Qt::NoButton, {}, uniform(m_rng, 1, 2)});
            break;
        case 1: {
            // Button2 often, to keep segments coming; "Выход" and "Очистить" seldom.
            static constexpr int numbers[] = {1, 2, 3, 4, 5, 6, 7, 10};
            const double mixed[] = {2, 8, 4, 1, 4, 2, 0.3, 1};
            const double limit[] = {1, 8, 1, 0, 1, 0.2, 0, 0.5}; // no clearing and no exit at the limit
            const double *w = fullList ? limit : mixed;
            const int i = std::discrete_distribution<int>(w, w + 8)(m_rng);
            g.push_back({Step::Push, Qt::NoButton, {}, numbers[i]});
            break;
        }
        case 2: {
            const Qt::MouseButton b = freeButton();
            if (b == Qt::NoButton)
                break;
            const QPointF p = randomPosition(m_rng);
            g.push_back({Step::Press, b, p});
            g.push_back({Step::Release, b, chance(m_rng, 0.8) ? p : randomPosition(m_rng)});
            break;
        }
        case 3: {
            const Qt::MouseButton b = freeButton();
            if (b == Qt::NoButton)
                break;
            g.push_back({Step::Press, b, randomPosition(m_rng)});
            moves(1, maxMoves);
            g.push_back({Step::Release, b, randomPosition(m_rng)});
            break;
        }
        case 4: {
            const Qt::MouseButton first = freeButton();
            if (first == Qt::NoButton)
                break;
            Qt::MouseButton second = Qt::NoButton;
            for (int tries = 0; tries < 8 && (second == Qt::NoButton || second == first); ++tries)
                second = freeButton();
            if (second == Qt::NoButton || second == first)
                break;
            g.push_back({Step::Press, first, randomPosition(m_rng)});
            moves(0, maxMoves / 2);
            g.push_back({Step::Press, second, randomPosition(m_rng)});
            moves(0, maxMoves / 2);
            const bool firstUpFirst = chance(m_rng, 0.5);
            g.push_back({Step::Release, firstUpFirst ? first : second, randomPosition(m_rng)});
            moves(0, maxMoves / 2);
            g.push_back({Step::Release, firstUpFirst ? second : first, randomPosition(m_rng)});
            break;
        }
        case 5: {
            // As the window system sends it: press, release, a press that comes as a double-click,
            // release. Through QTest, which tracks the held button itself, so only with none held.
            if (m_held != Qt::NoButton)
                break;
            const Qt::MouseButton b = randomButton();
            QPointF p = randomPosition(m_rng);
            p = QPointF(std::clamp(p.x(), -100000.0, 100000.0), std::clamp(p.y(), -100000.0, 100000.0))
                    .toPoint();
            if (p.isNull()) // QTest takes (0, 0) for "the widget's centre"
                p = QPointF(0, 1);
            g.push_back({Step::QtPress, b, p});
            g.push_back({Step::QtRelease, b, p});
            g.push_back({Step::QtDoubleClick, b, p});
            g.push_back({Step::QtRelease, b, p});
            break;
        }
        case 6:
            moves(1, std::min(maxMoves, 5));
            break;
        case 7: {
            const Qt::MouseButton b = freeButton();
            if (b != Qt::NoButton)
                g.push_back({Step::Press, b, randomPosition(m_rng)});
            break;
        }
        case 8: {
            const Qt::MouseButton b = randomButton();
            // The window system sends no release for a button that is not down; one that is
            // down comes up here, wherever its press was.
            if (m_held & b)
                g.push_back({Step::Release, b, randomPosition(m_rng)});
            break;
        }
        default:
            g.push_back({Step::Idle});
            break;
        }
        if (g.empty())
            g.push_back({Step::Idle});
        return g;
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        if (!chance(m_rng, 0.15))
            return Qt::NoModifier;
        static constexpr Qt::KeyboardModifier mods[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                        Qt::AltModifier};
        return mods[uniform(m_rng, 0, 2)];
    }

    // Sends one step, predicts what it should do, and checks both the prediction and the rules.
    void perform(Step step)
    {
        if ((step.kind == Step::Press || step.kind == Step::Release)
            && possible(mouseEventType<Step>(step.kind), step.button) == QEvent::MouseMove)
            step.kind = Step::Move;
        const Observed before = observe(*form, beeps);
        Observed want = before;
        QStringList wantModals;
        std::string text;
        m_random->forget();
        modalsSeen.clear();
        bool exited = false;

        switch (step.kind) {
        case Step::Press:
        case Step::Move:
        case Step::Release: {
            const Qt::MouseButton b = step.kind == Step::Move ? Qt::NoButton : step.button;
            const QEvent::Type type = mouseEventType<Step>(step.kind);
            hold(type, b);
            const Qt::KeyboardModifiers modifiers = randomModifiers();
            text = describeMouse(step.kind == Step::Press  ? "press"
                                 : step.kind == Step::Move ? "move"
                                                           : "release",
                                 b, step.pos);
            predictField(want, step.kind, b, step.pos);
            sendMouse(form->Image1, type, b, step.pos, modifiers);
            break;
        }
        case Step::QtPress:
        case Step::QtRelease:
        case Step::QtDoubleClick: {
            const QPoint p = step.pos.toPoint();
            hold(step.kind == Step::QtRelease ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress,
                 step.button);
            if (step.kind == Step::QtRelease) {
                text = describeMouse("release (QTest)", step.button, step.pos);
                predictField(want, Step::Release, step.button, step.pos);
                QTest::mouseRelease(form->Image1, step.button, {}, p);
            } else {
                text = describeMouse(step.kind == Step::QtPress ? "press (QTest)" : "double-click (QTest)",
                                     step.button, step.pos);
                predictField(want, Step::Press, step.button, step.pos);
                if (step.kind == Step::QtPress)
                    QTest::mousePress(form->Image1, step.button, {}, p);
                else
                    QTest::mouseDClick(form->Image1, step.button, {}, p);
            }
            break;
        }
        case Step::Tool: {
            toolkit::ToolButton *button = step.control == 1 ? form->SpeedButton1 : form->SpeedButton2;
            text =
                step.control == 1 ? "click SpeedButton1 (segment tool)" : "click SpeedButton2 (window tool)";
            predictTool(want, step.control);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Step::Push:
            text = "click Button" + std::to_string(step.control);
            exited = step.control == 7;
            predictPush(want, wantModals, step.control);
            QTest::mouseClick(pushButton(step.control), Qt::LeftButton);
            if (m_checkRandom)
                fillRandomSegment(want);
            break;
        case Step::Idle:
            text = "event loop runs";
            QCoreApplication::processEvents();
            break;
        }

        // "Добавить отрезок" draws four numbers, x and y of each end, when it adds; nothing else does.
        const std::vector<int> wantRanges =
            m_checkRandom ? std::vector<int>{570, 510, 570, 510} : std::vector<int>{};
        m_checkRandom = false;

        std::vector<std::string> problems;
        if (exited) {
            // "Выход" closes the window and releases both tables; the session then starts anew.
            if (form->isVisible())
                problems.push_back("the window is still shown after \"Выход\"");
            if (form->Scene.NodeCount != 0 || form->Scene.Nodes.holdsStorage())
                problems.push_back("the node table is kept after \"Выход\"");
            if (form->Scene.SegmentCount != 0 || form->Scene.Segments.holdsStorage())
                problems.push_back("the segment list is kept after \"Выход\"");
            ++m_stats.exits;
            m_held = Qt::NoButton;
            if (!m_random->ranges.empty())
                problems.push_back("\"Выход\" drew random numbers");
            openForm();
            installRandom();
        } else {
            const Observed after = observe(*form, beeps);
            for (const std::string &line : differences(want, after))
                problems.push_back(line);
        }
        for (const std::string &line : brokenInvariants(*form, *m_start))
            problems.push_back(line);
        if (modalsSeen != wantModals)
            problems.push_back("modal windows: expected [" + wantModals.join(", ").toStdString() + "], got ["
                               + modalsSeen.join(", ").toStdString() + "]");
        if (m_random->ranges != wantRanges) {
            std::ostringstream line;
            line << "random numbers drawn from " << m_random->ranges.size() << " ranges, expected "
                 << wantRanges.size();
            problems.push_back(line.str());
        }
        if (QApplication::activeModalWidget())
            problems.push_back("a modal window is still open");

        recordEvent(text, problems);
        ++m_stats.events;
    }

    std::string describeMouse(const char *what, Qt::MouseButton b, QPointF pos) const
    {
        std::ostringstream out;
        out << what;
        if (b != Qt::NoButton)
            out << " " << buttonName(b);
        out << " at (" << pos.x() << ", " << pos.y() << "), held";
        if (m_held == Qt::NoButton)
            out << " none";
        for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::XButton1})
            if (m_held & held)
                out << " " << buttonName(held);
        out << ", tool " << form->ToolMode();
        return out.str();
    }

    toolkit::PushButton *pushButton(int number) const
    {
        switch (number) {
        case 1:
            return form->Button1;
        case 2:
            return form->Button2;
        case 3:
            return form->Button3;
        case 4:
            return form->Button4;
        case 5:
            return form->Button5;
        case 6:
            return form->Button6;
        case 7:
            return form->Button7;
        default:
            return form->Button10;
        }
    }

    // A press, move or release on the field, by the tool that is on.
    void predictField(Observed &want, Step::Kind kind, Qt::MouseButton b, QPointF pos)
    {
        const std::int16_t X = reported(pos.x()), Y = reported(pos.y());
        const PixelPoint node = nodeFor(X, Y);
        if (X < 0 || X >= 600 || Y < 0 || Y >= 540)
            ++m_stats.farOutside;
        const bool reportedButton = b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;

        if (want.toolMode == crSegment && kind == Step::Press && reportedButton) {
            if (want.pendingEnd && want.halfPlacedIndex >= 0) {
                auto &last = want.segments.back();
                last[SegX2] = node.x;
                last[SegY2] = node.y;
                want.pendingEnd = 0;
                want.halfPlacedIndex = -1;
                ++m_stats.segmentsCompleted;
            } else if (want.segmentCount < kMaxSegments) {
                want.segments.push_back({node.x, node.y, 0, 0});
                want.halfPlacedIndex = want.segmentCount;
                ++want.segmentCount;
                want.pendingEnd = 1;
                ++m_stats.segmentsPlaced;
            } else {
                ++want.beeps; // the list is full
                ++m_stats.limitBeeps;
            }
        }

        if (want.toolMode == crCross && want.drag) {
            DragState &d = *want.drag;
            if (kind == Step::Press && reportedButton) {
                d.DragStartX = node.x;
                d.DragStartY = node.y;
                d.StartSet = true;
                d.MovedInDrag = false;
            } else if (kind == Step::Move && (m_held & Qt::LeftButton) && d.StartSet) {
                d.DragCurX = node.x;
                d.DragCurY = node.y;
                d.MovedInDrag = true;
                ++m_stats.moveDrags;
            } else if (kind == Step::Release && reportedButton) {
                const bool moved = d.StartSet && d.MovedInDrag;
                d.MovedInDrag = false;
                if (moved && X != d.DragStartX && Y != d.DragStartY) {
                    const auto [L, R] = std::minmax(d.DragStartX, d.DragCurX);
                    const auto [T, B] = std::minmax(d.DragStartY, d.DragCurY);
                    want.winX = {L, L, R, R};
                    want.winY = {B, T, T, B};
                    ++m_stats.windowsSet;
                }
            }
        }
    }

    void predictTool(Observed &want, int control)
    {
        if (control == 1) {
            want.down1 = !want.down1;
            if (want.down1) {
                want.down2 = false; // raised without its handler: the drag state stays
                want.toolMode = crSegment;
                want.pendingEnd = 0;
            } else {
                want.toolMode = crDefault;
            }
        } else {
            want.down2 = !want.down2;
            if (want.down2) {
                want.down1 = false;
                want.toolMode = crCross;
                want.drag = DragState{};
            } else {
                want.toolMode = crDefault;
                want.drag.reset();
            }
        }
    }

    void predictPush(Observed &want, QStringList &modals, int number)
    {
        switch (number) {
        case 2:
            if (want.segmentCount < kMaxSegments) {
                // The numbers are read back from the source once the press has drawn them.
                m_checkRandom = true;
                ++want.segmentCount;
                want.segments.push_back({}); // filled in by checkRandomSegment
                ++m_stats.randomAdded;
            } else {
                ++want.beeps;
                ++m_stats.limitBeeps;
            }
            break;
        case 3:
            if (want.segmentCount > 0) {
                --want.segmentCount;
                want.segments.pop_back();
                if (want.halfPlacedIndex >= want.segmentCount)
                    want.halfPlacedIndex = -1;
                ++m_stats.deleted;
            } else {
                ++want.beeps;
                modals << QStringLiteral("error: Больше линий нету");
                ++m_stats.errorBoxes;
            }
            break;
        case 4:
            want.segmentCount = 0;
            want.segments.clear();
            want.halfPlacedIndex = -1;
            ++m_stats.cleared;
            break;
        case 5:
            if (want.winX != std::array<std::int16_t, 4>{})
                ++m_stats.clips;
            break;
        case 10:
            modals << QStringLiteral("about");
            ++m_stats.aboutShown;
            break;
        default: // 1 and 6 draw and change nothing of the scene; 7 is checked on its own
            break;
        }
    }

    // After "Добавить отрезок": the new segment's ends are the nodes of the numbers it drew.
    void fillRandomSegment(Observed &want)
    {
        const std::vector<int> &v = m_random->values;
        if (m_random->ranges != std::vector<int>{570, 510, 570, 510} || v.size() != 4)
            return; // left as zeros, so the comparison fails and shows the segment
        const PixelPoint a = nodeFor(30 + v[0], 30 + v[1]);
        const PixelPoint b = nodeFor(30 + v[2], 30 + v[3]);
        want.segments.back() = {a.x, a.y, b.x, b.y};
    }

    void closeModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *about = qobject_cast<Tavt *>(modal)) {
            modalsSeen << QStringLiteral("about");
            switch (uniform(m_rng, 0, 3)) {
            case 0:
                about->close();
                break;
            case 1:
                about->done(QDialog::Rejected);
                break;
            case 2:
                QTest::mouseClick(about->Image1, Qt::LeftButton, {}, QPoint(250, 150));
                break;
            default: // a right press on the picture closes it as well
                QTest::mousePress(about->Image1, Qt::RightButton, {}, QPoint(100, 100));
                QTest::mouseRelease(about->Image1, Qt::RightButton, {}, QPoint(100, 100));
                break;
            }
            if (about->isVisible()) // never left open, whatever the way above did
                about->close();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const bool standard =
                box->windowTitle() == QStringLiteral("Error") && box->icon() == QMessageBox::Critical;
            modalsSeen << (standard ? QStringLiteral("error: ")
                                    : QStringLiteral("box \"%1\": ").arg(box->windowTitle()))
                              + box->text();
            box->accept();
        } else {
            modalsSeen << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    }

    void printStats() const
    {
        const Stats &t = m_stats;
        std::cout << "[ stress   ]   " << t.events << " events: " << t.segmentsPlaced
                  << " segments started and " << t.segmentsCompleted << " completed with the tool, "
                  << t.randomAdded << " added at random, " << t.deleted << " deleted, " << t.cleared
                  << " clears, " << t.windowsSet << " windows set, " << t.moveDrags << " rubber-band moves, "
                  << t.clips << " clips, " << t.errorBoxes << " error boxes, " << t.aboutShown
                  << " about windows, " << t.exits << " exits, " << t.limitBeeps << " beeps at the limit, "
                  << t.farOutside << " positions off the field" << std::endl;
    }

    Stats m_stats;
    bool m_checkRandom = false;
    SeededRandom *m_random = nullptr;
    std::optional<FieldSnapshot> m_start;
    QTimer m_modalWatch;
};

// Mixed runs: every control and every kind of mouse input, the list kept short.
TEST_F(RandomEvents, KeepTheSceneSoundAndAsEachEventMakesIt)
{
    const StressSettings settings = settingsFromEnvironment(kDefaultSeeds, kDefaultEvents);
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    for (const std::uint32_t seed : settings.seeds) {
        startRun(seed, settings.events, "mixed");
        run(settings.events, false);
        printStats();
        if (m_failed)
            return;
        if (settings.events >= 2000) {
            // A run this long reaches every path; one that does not has lost part of its input.
            const Stats &t = m_stats;
            EXPECT_GT(t.segmentsPlaced, 0) << "seed " << seed;
            EXPECT_GT(t.segmentsCompleted, 0) << "seed " << seed;
            EXPECT_GT(t.randomAdded, 0) << "seed " << seed;
            EXPECT_GT(t.deleted, 0) << "seed " << seed;
            EXPECT_GT(t.cleared, 0) << "seed " << seed;
            EXPECT_GT(t.windowsSet, 0) << "seed " << seed;
            EXPECT_GT(t.moveDrags, 0) << "seed " << seed;
            EXPECT_GT(t.clips, 0) << "seed " << seed;
            EXPECT_GT(t.errorBoxes, 0) << "seed " << seed;
            EXPECT_GT(t.aboutShown, 0) << "seed " << seed;
            EXPECT_GT(t.farOutside, 0) << "seed " << seed;
        }
    }
}

// The list at its limit of 32767 segments: adding beeps and changes nothing, the count neither
// wraps nor outgrows the list, and every redraw and clip walks the full list within its bounds.
// Each redraw takes long here, so this runs the first seed only, with a fiftieth of the events.
TEST_F(RandomEvents, StayWithinAFullList)
{
    const StressSettings settings = settingsFromEnvironment(kDefaultSeeds, kDefaultEvents);
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    const int events = std::max(1, settings.events / 50);
    const std::uint32_t seed = settings.seeds.front();
    startRun(seed, events, "full list");
    ResizeSegments(form->Scene, kMaxSegments);
    for (int i = 0; i < kMaxSegments; ++i) {
        const PixelPoint a = nodeFor(uniform(m_rng, 30, 599), uniform(m_rng, 30, 539));
        const PixelPoint b = nodeFor(uniform(m_rng, 30, 599), uniform(m_rng, 30, 539));
        form->Scene.Segments.column(i) = {a.x, a.y, b.x, b.y};
    }
    // A window first, and a clip through the full list; then the random events.
    for (const Step &step :
         {Step{Step::Tool, Qt::NoButton, {}, 2}, Step{Step::Press, Qt::LeftButton, QPointF(245, 335)},
          Step{Step::Move, Qt::NoButton, QPointF(425, 185)},
          Step{Step::Release, Qt::LeftButton, QPointF(425, 185)}, Step{Step::Tool, Qt::NoButton, {}, 2},
          Step{Step::Push, Qt::NoButton, {}, 5}})
        perform(step);
    ASSERT_EQ(m_stats.windowsSet, 1);
    run(events, true);
    printStats();
    if (m_failed)
        return;
    if (events >= 100) {
        EXPECT_GT(m_stats.limitBeeps, 0) << "seed " << seed;
        EXPECT_GT(m_stats.deleted, 0) << "seed " << seed;
    }
}

// The same seed gives the same run: the same events, and the same scene at the end.
TEST_F(RandomEvents, ReplayTheSameRunFromTheSameSeed)
{
    const std::uint32_t seed = kDefaultSeeds[0] + 1;
    const int events = 1500;
    std::size_t digests[2] = {};
    Observed ends[2];
    for (int pass = 0; pass < 2; ++pass) {
        startRun(seed, events, "replay");
        const int beepsBefore = beeps;
        run(events, false);
        ASSERT_FALSE(m_failed);
        digests[pass] = m_digest;
        ends[pass] = observe(*form, beeps - beepsBefore);
    }
    EXPECT_EQ(digests[0], digests[1]) << "the two runs sent different events";
    const std::vector<std::string> diff = differences(ends[0], ends[1]);
    EXPECT_TRUE(diff.empty()) << "the two runs ended differently, first: "
                              << (diff.empty() ? "" : diff.front());
}

} // namespace
