// cyrusbeck-steps' window: moving through the steps by buttons and keys, the mouse and the text
// fields placing the window and the segment, the press's own green pixels at the last step, the
// exports, both languages, and the scenes a student will try.
#include "steps/ui/StepsWindow.h"
#include "steps/picture/BasePicture.h"
#include "steps/ui/EndMagnifier.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/ParameterLine.h"
#include "steps/ui/StepTable.h"
#include "steps/ui/Translations.h"
#include "steps/words/TableWords.h"

#include "clip/ClipPress.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/SceneDrawing.h"
#include "steps/RectangleSteps.h"
#include "steps/ThreeSegments.h"
#include "support/MessageBoxSpy.h"
#include "support/Parts.h"
#include "support/StandardAxes.h"
#include "toolkit/Canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using standard_field::Axes;
using standard_field::AxisX;
using standard_field::AxisY;

const GridWindow kExampleWindow = WorkedExampleWindow;
const GridSegment kExampleSegment = WorkedExampleSegment;

struct Move
{
    const char *name;
    int from;
    enum { Key, Click } how;
    Qt::Key key;        // for Key
    const char *button; // for Click: the button's object name
    bool inTextField;   // the focus in the window's text field
    int to;
};

const Move kMoves[] = {
    {"NextButton", 0, Move::Click, Qt::Key_unknown, "next", false, 1},
    {"BackButton", 3, Move::Click, Qt::Key_unknown, "back", false, 2},
    {"FirstButton", 4, Move::Click, Qt::Key_unknown, "first", false, 0},
    {"LastButton", 1, Move::Click, Qt::Key_unknown, "last", false, 5},
    {"NextAtTheEndStays", 5, Move::Key, Qt::Key_Right, nullptr, false, 5},
    {"BackAtTheStartStays", 0, Move::Key, Qt::Key_Left, nullptr, false, 0},
    {"Right", 2, Move::Key, Qt::Key_Right, nullptr, false, 3},
    {"Left", 2, Move::Key, Qt::Key_Left, nullptr, false, 1},
    {"Home", 4, Move::Key, Qt::Key_Home, nullptr, false, 0},
    {"End", 1, Move::Key, Qt::Key_End, nullptr, false, 5},
    {"PageDown", 2, Move::Key, Qt::Key_PageDown, nullptr, false, 3},
    {"PageUp", 2, Move::Key, Qt::Key_PageUp, nullptr, false, 1},
    // No step key steps while a text field is being typed in.
    {"RightInTextField", 2, Move::Key, Qt::Key_Right, nullptr, true, 2},
    {"LeftInTextField", 2, Move::Key, Qt::Key_Left, nullptr, true, 2},
    {"HomeInTextField", 2, Move::Key, Qt::Key_Home, nullptr, true, 2},
    {"EndInTextField", 2, Move::Key, Qt::Key_End, nullptr, true, 2},
    {"PageDownInTextField", 2, Move::Key, Qt::Key_PageDown, nullptr, true, 2},
    {"PageUpInTextField", 2, Move::Key, Qt::Key_PageUp, nullptr, true, 2},
};

TEST(stepsWindow, KeysAndButtonsMoveThroughTheSteps)
{
    for (const Move &m : kMoves) {
        SCOPED_TRACE(m.name);
        StepsWindow window(kExampleWindow, {kExampleSegment});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setStep(m.from);
        QLineEdit *text = Part<QLineEdit>(window, "windowEdit");
        const QString before = text->text();
        if (m.inTextField) {
            text->setFocus(Qt::TabFocusReason); // as a Tab gives it: the whole text selected
            ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }));
            text->selectAll();
        }
        if (m.how == Move::Click) {
            QTest::mouseClick(Part<QPushButton>(window, m.button), Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, m.key);
        }
        EXPECT_EQ(window.step(), m.to);
        EXPECT_EQ(Part<QLabel>(window, "stepLabel")->text(), QStringLiteral("Step %1 of 6").arg(m.to + 1));
        EXPECT_EQ(text->text(), before) << "a key never edits the text";
    }
}

// The field's mouse: a drag places the window, two clicks the segment, each end at the nearest grid
// point; the marks are redrawn from the new record at once.
TEST(stepsWindow, TheMousePlacesTheWindowAndTheSegment)
{
    StepsWindow window(kExampleWindow, {kExampleSegment});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FieldView *field = Part<FieldView>(window, "field");
    const auto at = [](int x, int y) { return QPoint(PixelX(Axes, x), PixelY(Axes, y)); };
    // From near grid (-3, 4) to near (2, -1): the window -3..2 across, -1..4 up.
    QTest::mousePress(field, Qt::LeftButton, {}, at(-3, 4) + QPoint(8, -9));
    QTest::mouseMove(field, at(0, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(at(2, -1) + QPoint(-10, 12)),
                     field->mapToGlobal(QPointF(at(2, -1))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(field, &move);
    EXPECT_EQ(window.problem().window.sides()->left, -3) << "the window follows the drag";
    QTest::mouseRelease(field, Qt::LeftButton, {}, at(2, -1) + QPoint(-10, 12));
    const GridWindow w = *window.problem().window.sides();
    EXPECT_EQ((std::array<int, 4>{w.left, w.bottom, w.right, w.top}), (std::array<int, 4>{-3, -1, 2, 4}));

    QTest::mouseClick(field, Qt::LeftButton, {}, at(-6, -5) + QPoint(14, 0));
    EXPECT_EQ(window.problem().segment.p1, kExampleSegment.p1) << "one click leaves the segment as it was";
    // While the second end is awaited the first stays shown, whatever step is looked at, and the
    // panel explains nothing of the old segment.
    window.setStep(3);
    const QImage pending = field->rendered();
    EXPECT_EQ(
        pending,
        DrawBasePicture(window.problem(), false, GridPoint{-6, -5}).image.convertToFormat(pending.format()))
        << "the window and the first end's marker, not the old segment";
    EXPECT_EQ(
        Part<QLabel>(window, "sentence")->text(),
        QStringLiteral("The new segment starts at (-6, -5): click its second end, or press Esc to keep the "
                       "segment as it was."));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Part<StepTable>(window, "table")->cellText(row, 1), QString()) << "row " << row;
    EXPECT_EQ(Part<ParameterLine>(window, "parameterLine")->state().tEnter, 0);
    EXPECT_FALSE(Part<ParameterLine>(window, "parameterLine")->state().t);
    // Esc gives the half-placed segment up; the old one is explained again.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Part<QLabel>(window, "sentence")->text().startsWith(QStringLiteral("D·N")));
    EXPECT_NE(field->rendered(), pending);
    QTest::mouseClick(field, Qt::LeftButton, {}, at(-6, -5) + QPoint(14, 0));
    QTest::mouseClick(field, Qt::LeftButton, {}, at(5, 6) + QPoint(0, -14));
    EXPECT_EQ(window.problem().segment.p1, (GridPoint{-6, -5}));
    EXPECT_EQ(window.problem().segment.p2, (GridPoint{5, 6}));
    EXPECT_EQ(window.trace().edges[0].V, (GridPoint{-3, -1}));
}

TEST(stepsWindow, TypedCoordinatesAreTakenOrRefusedWithAReason)
{
    StepsWindow window(kExampleWindow, {kExampleSegment});
    QLineEdit *windowEdit = Part<QLineEdit>(window, "windowEdit"),
              *segmentEdit = Part<QLineEdit>(window, "segmentEdit");
    windowEdit->setText(QStringLiteral("-1 -1 3 2"));
    QTest::keyClick(windowEdit, Qt::Key_Return);
    EXPECT_EQ(window.problem().window.sides()->right, 3);
    segmentEdit->setText(QStringLiteral("0, 0, 9, -8"));
    QTest::keyClick(segmentEdit, Qt::Key_Return);
    EXPECT_EQ(window.problem().segment.p2, (GridPoint{9, -8}));

    struct Refusal
    {
        QLineEdit *edit;
        const char *text;
        const char *message;
    };
    const Refusal refusals[] = {
        {windowEdit, "-10, 0, 3, 2",
         "Window: the window's corners must be nodes of the field: x from -9 to 9 and y from -8 to 8"},
        {windowEdit, "3, 0, 1, 2", "Window: the left side 3 is right of the right side 1"},
        {windowEdit, "0, 0, 1,", "Window: top side is an empty field"},
        {segmentEdit, "0, 0, 1, 1e3", "Segment: y2 is not written as a whole number in digits: '1e3'"},
        {segmentEdit, "0, 0, 10, 0",
         "Segment: the segment's ends must lie on the field: x from -10 to 9 and y from -8 to 9"},
        {segmentEdit, "0, 0, 1", "Segment: expected 4 numbers (x1, y1, x2, y2), found 3"},
        // Far off the field, the field's range is what to know.
        {segmentEdit, "0, 0, 2000000, 1",
         "Segment: the segment's ends must lie on the field: x from -10 to 9 and y from -8 to 9"},
        {windowEdit, "0, -99999999999, 1, 1",
         "Window: the window's corners must be nodes of the field: x from -9 to 9 and y from -8 to 8"},
    };
    const Problem before = window.problem();
    for (const Refusal &r : refusals) {
        r.edit->setText(QString::fromUtf8(r.text));
        QTest::keyClick(r.edit, Qt::Key_Return);
        EXPECT_EQ(Part<QLabel>(window, "inputMessage")->text().toStdString(), r.message) << r.text;
        EXPECT_EQ(window.problem().window.sides()->left, before.window.sides()->left) << r.text;
        EXPECT_EQ(window.problem().segment.p2, before.segment.p2) << r.text;
    }
}

// In the polygon mode a click a vertex, each at the nearest node; a click on the first closes the
// window, which is taken in the pass's order; one that is not convex is refused and placed again;
// Backspace takes a vertex back, Esc gives up, and the drag and the segment's clicks come back.
TEST(stepsWindow, TheMousePlacesAPolygonWindowAVertexAClick)
{
    StepsWindow window(kExampleWindow, {GridSegment{{-5, -1}, {5, 3}}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FieldView *field = Part<FieldView>(window, "field");
    QAction *mode = Part<QAction>(window, "placePolygon");
    const auto at = [](int x, int y) { return QPoint(PixelX(Axes, x), PixelY(Axes, y)) + QPoint(6, -5); };
    const auto click = [&](int x, int y) { QTest::mouseClick(field, Qt::LeftButton, {}, at(x, y)); };

    mode->trigger();
    ASSERT_TRUE(field->placingPolygon());
    for (const GridPoint v :
         {GridPoint{-3, -2}, GridPoint{3, -2}, GridPoint{4, 2}, GridPoint{0, 4}, GridPoint{9, 9}})
        click(v.x, v.y);
    QTest::keyClick(field, Qt::Key_Backspace); // (9, 9) was a slip
    click(-4, 2);
    EXPECT_EQ(window.trace().edges.size(), 4u) << "nothing is placed before the window is closed";
    click(-3, -2);
    EXPECT_FALSE(field->placingPolygon());
    EXPECT_FALSE(mode->isChecked());
    ASSERT_EQ(window.problem().window.sides(), nullptr);
    ASSERT_EQ(window.trace().edges.size(), 5u);
    EXPECT_EQ(window.trace().edges[1].V, (GridPoint{-4, 2})); // given counter-clockwise, turned
    EXPECT_EQ(window.trace().pixels(), (PixelLine{198, 281, 400, 200}));

    mode->trigger();
    for (const GridPoint v :
         {GridPoint{0, 0}, GridPoint{4, 0}, GridPoint{4, 4}, GridPoint{2, 1}, GridPoint{0, 4}})
        click(v.x, v.y);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Part<QLabel>(window, "inputMessage")->text().toStdString(),
              "Window: the polygon is not convex: its outline turns the other way at vertex 4 (2, 1)");
    EXPECT_TRUE(field->placingPolygon());
    EXPECT_EQ(window.trace().edges.size(), 5u);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->placingPolygon());
    EXPECT_FALSE(mode->isChecked());

    // The segment's two clicks again.
    click(-6, -5);
    click(5, 6);
    EXPECT_EQ(window.problem().segment.p2, (GridPoint{5, 6}));
    EXPECT_EQ(window.trace().edges.size(), 5u);
}

// Several segments against a polygon: each one's n + 2 steps in turn, then all of them together.
TEST(stepsWindow, TheWalkThroughSeveralSegmentsOfAPolygon)
{
    ConvexOutline triangle;
    for (const GridPoint v : {GridPoint{-4, -3}, GridPoint{0, 5}, GridPoint{5, -3}})
        triangle.window.V[std::size_t(triangle.window.count++)] = v;
    StepsWindow window(triangle, {GridSegment{{-6, 0}, {6, 1}}, GridSegment{{-1, -5}, {1, 7}}});
    auto *label = Part<QLabel>(window, "stepLabel");
    EXPECT_EQ(label->text(), QStringLiteral("Segment 1 of 2 · Step 1 of 5"));
    for (int k = 0; k < 5; ++k)
        QTest::mouseClick(Part<QPushButton>(window, "next"), Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Segment 2 of 2 · Step 1 of 5"));
    EXPECT_EQ(window.trace().edges.size(), 3u);
    for (int k = 0; k < 5; ++k)
        QTest::mouseClick(Part<QPushButton>(window, "next"), Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("All segments together"));
}

// Six or more numbers in the window field are a polygon's vertices: taken in the pass's order and
// stepped through an edge a step, or refused with the reason; four are a rectangle again.
TEST(stepsWindow, APolygonTypedIntoTheWindowFieldIsSteppedThrough)
{
    StepsWindow window(kExampleWindow, {GridSegment{{-5, -1}, {5, 3}}});
    QLineEdit *windowEdit = Part<QLineEdit>(window, "windowEdit");
    windowEdit->setText(QStringLiteral("-3, -2, 3, -2, 4, 2, 0, 4, -4, 2"));
    QTest::keyClick(windowEdit, Qt::Key_Return);
    ASSERT_EQ(window.problem().window.sides(), nullptr);
    ASSERT_EQ(window.trace().edges.size(), 5u);
    EXPECT_EQ(window.trace().edges[1].V, (GridPoint{-4, 2}));
    EXPECT_EQ(window.trace().edges[3].N, (GridPoint{-2, -4}));
    EXPECT_EQ(window.trace().pixels(), (PixelLine{198, 281, 400, 200}));
    EXPECT_EQ(windowEdit->text(), QStringLiteral("-3, -2, -4, 2, 0, 4, 4, 2, 3, -2"));
    EXPECT_EQ(Part<QLabel>(window, "stepLabel")->text(), QStringLiteral("Step 1 of 7")); // n + 2 steps

    const std::pair<const char *, const char *> refusals[] = {
        {"0, 0, 4, 0, 4, 4, 2, 1, 0, 4",
         "Window: the polygon is not convex: its outline turns the other way at vertex 4 (2, 1)"},
        {"0, 0, 4, 0, 2", "Window: expected 3 to 8 vertices, two numbers (x, y) each, found 5"},
        {"0, 0, 0, 9, 3, 0",
         "Window: the window's corners must be nodes of the field: x from -9 to 9 and y from -8 to 8"},
    };
    for (const auto &[text, message] : refusals) {
        windowEdit->setText(QString::fromUtf8(text));
        QTest::keyClick(windowEdit, Qt::Key_Return);
        EXPECT_EQ(Part<QLabel>(window, "inputMessage")->text().toStdString(), message) << text;
        EXPECT_EQ(window.trace().edges.size(), 5u) << text;
    }
    windowEdit->setText(QStringLiteral("-1 -1 3 2"));
    QTest::keyClick(windowEdit, Qt::Key_Return);
    ASSERT_NE(window.problem().window.sides(), nullptr);
    EXPECT_EQ(window.trace().edges.size(), 4u);
}

// The panel never speaks of what is gone: a refused value's message goes with the next window or
// segment, however it comes; the picker shows the segment being worked, or none that is not listed.
TEST(stepsWindow, MessagesAndThePickerFollowTheProblem)
{
    const GridSegment second{{0, 0}, {3, 3}};
    StepsWindow window(kExampleWindow, {kExampleSegment, second});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *field = Part<FieldView>(window, "field");
    auto *windowEdit = Part<QLineEdit>(window, "windowEdit");
    auto *segmentEdit = Part<QLineEdit>(window, "segmentEdit");
    auto *message = Part<QLabel>(window, "inputMessage");
    auto *picker = Part<QComboBox>(window, "segmentPicker");
    const auto refuse = [&] {
        windowEdit->setText(QStringLiteral("3, 0, 1, 2"));
        QTest::keyClick(windowEdit, Qt::Key_Return);
        ASSERT_FALSE(message->text().isEmpty());
    };

    refuse();
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(field, QPoint(200, 200));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(message->text(), QString()) << "after a drag";
    refuse();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(FieldAxisX, FieldAxisY)); // the origin
    EXPECT_EQ(message->text(), QString()) << "after a segment's first end";
    QTest::keyClick(&window, Qt::Key_Escape);

    // The picker follows the walk; a typed segment takes the place of the one being worked.
    EXPECT_EQ(picker->currentIndex(), 0);
    QTest::keyClick(&window, Qt::Key_End);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(picker->currentIndex(), 1) << "Next after the first segment's result";
    segmentEdit->setText(QStringLiteral("1, 1, 3, 3"));
    QTest::keyClick(segmentEdit, Qt::Key_Return);
    EXPECT_EQ(picker->currentIndex(), 1);
    EXPECT_EQ(picker->currentText(), QStringLiteral("1, 1, 3, 3"));
    EXPECT_EQ(window.segments()[1].p1, (GridPoint{1, 1}));
    EXPECT_EQ(window.segments()[0].p1, kExampleSegment.p1) << "the other segment stays";
    picker->activated(0); // as a choice from its list
    EXPECT_TRUE(window.place() == (StepPlace{0, 0}));
    picker->activated(2);
    EXPECT_TRUE(window.place() == (StepPlace{2, 0})) << "the overview, its last entry";
    EXPECT_EQ(Part<QLabel>(window, "stepLabel")->text(), QStringLiteral("All segments together"));
}

// The menu's shortcuts work from a text field too, even where a line edit has a binding of its own
// for the key: each brings up its dialog, which is closed unanswered.
TEST(stepsWindow, ShortcutsWorkFromATextField)
{
    const struct
    {
        QKeySequence keys;
        const char *dialog;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_E), "Export Step as PNG"},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "Export All Steps as PDF"},
    };
    for (const auto &c : cases) {
        StepsWindow window(kExampleWindow, {kExampleSegment});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto *edit = Part<QLineEdit>(window, "segmentEdit");
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = dialog->windowTitle();
                dialog->close();
            }
        });
        QTest::keySequence(edit, c.keys);
        EXPECT_EQ(shown.toStdString(), c.dialog) << c.keys.toString().toStdString();
    }
}

// The field as the program would draw the scene with its own routines, the press included.
QImage ProgramsPicture(const GridWindow &window, const std::vector<GridSegment> &segments)
{
    toolkit::Canvas canvas(QSize(FieldWidth, FieldHeight));
    SceneState scene;
    ClearField(scene, canvas);
    BuildNodeTable(scene, FieldWidth);
    const auto px = [](int x) { return static_cast<std::int16_t>(PixelX(Axes, x)); };
    const auto py = [](int y) { return static_cast<std::int16_t>(PixelY(Axes, y)); };
    scene.WinX = {px(window.left), px(window.left), px(window.right), px(window.right)};
    scene.WinY = {py(window.bottom), py(window.top), py(window.top), py(window.bottom)};
    ResizeSegments(scene, int(segments.size()));
    for (std::size_t i = 0; i < segments.size(); ++i)
        scene.Segments.column(int(i)) = {px(segments[i].p1.x), py(segments[i].p1.y), px(segments[i].p2.x),
                                         py(segments[i].p2.y)};
    DrawSegments(scene, canvas);
    DrawClipWindow(scene, canvas);
    ClipSegments(scene, canvas);
    return canvas.image();
}

// The last step's base picture is the program's: the same scene drawn by the program's routines
// and pressed by its clipping gives the same pixels, green ones included.
TEST(stepsWindow, TheLastStepShowsThePressOwnGreenPixels)
{
    const Problem problems[] = {
        {kExampleWindow, kExampleSegment},
        {GridWindow{-9, -8, -8, -7}, {{-8, 4}, {-9, -8}}}, // a half pixel in the field's corner cell
        {GridWindow{0, 0, 0, 0}, {{2, 5}, {6, 5}}},        // one node: the segment visible whole
        {GridWindow{1, -2, 1, 3}, {{1, -5}, {1, 6}}},      // no width: the segment on its line, whole
        {kExampleWindow, {{-10, 9}, {3, -3}}},             // from the field's corner
    };
    for (const Problem &p : problems) {
        const QImage steps = DrawBasePicture(p, true).image;
        EXPECT_EQ(steps, ProgramsPicture(*p.window.sides(), {p.segment}));

        const auto px = [](int x) { return PixelX(Axes, x); };
        const auto py = [](int y) { return PixelY(Axes, y); };
        const std::optional<PixelLine> part =
            ClipSegment(WindowCorners(*p.window.sides()), AxisX, AxisY, px(p.segment.p1.x),
                        py(p.segment.p1.y), px(p.segment.p2.x), py(p.segment.p2.y));
        ASSERT_TRUE(part);
        EXPECT_EQ(steps.pixelColor(part->x1, part->y1), kClippedColor);
        EXPECT_EQ(steps.pixelColor(part->x2, part->y2), kClippedColor);
    }
    // Before the last step nothing green is drawn.
    const QImage before = DrawBasePicture({kExampleWindow, kExampleSegment}, false).image;
    EXPECT_NE(before.pixelColor(240, 322), QColor(0, 128, 0));
}

// Three segments stepped through end to end with the arrow keys: each one's six steps in turn, the
// picker and the fields following, then the overview; and back again. End and Home go to the
// segment's result and set-up first, then to the walk's ends.
TEST(stepsWindow, SeveralSegmentsAreSteppedThroughEndToEndWithTheArrowKeys)
{
    StepsWindow window(kExampleWindow, kThreeSegments);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *label = Part<QLabel>(window, "stepLabel");
    auto *picker = Part<QComboBox>(window, "segmentPicker");
    auto *segmentEdit = Part<QLineEdit>(window, "segmentEdit");
    const auto expectAt = [&](int segment, int step) {
        EXPECT_EQ(label->text().toStdString(), "Segment " + std::to_string(segment + 1) + " of 3 · Step "
                                                   + std::to_string(step + 1) + " of 6");
        EXPECT_EQ(picker->currentIndex(), segment);
        EXPECT_EQ(segmentEdit->text(), picker->itemText(segment));
        EXPECT_EQ(window.problem().segment.p1, kThreeSegments[std::size_t(segment)].p1);
        EXPECT_EQ(window.trace().S.x, kThreeSegments[std::size_t(segment)].p1.x)
            << "the pass of that segment";
    };
    for (int segment = 0; segment < 3; ++segment)
        for (int step = 0; step < kRectangleSteps; ++step) {
            SCOPED_TRACE("forward to segment " + std::to_string(segment + 1) + " step "
                         + std::to_string(step + 1));
            expectAt(segment, step);
            QTest::keyClick(&window, Qt::Key_Right);
        }
    EXPECT_EQ(label->text(), QStringLiteral("All segments together"));
    EXPECT_EQ(picker->currentIndex(), 3);
    EXPECT_FALSE(Part<QPushButton>(window, "next")->isEnabled());
    EXPECT_FALSE(Part<QPushButton>(window, "last")->isEnabled());
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(label->text(), QStringLiteral("All segments together")) << "the overview is the walk's end";
    for (int segment = 2; segment >= 0; --segment)
        for (int step = kRectangleSteps - 1; step >= 0; --step) {
            QTest::keyClick(&window, Qt::Key_Left);
            SCOPED_TRACE("back to segment " + std::to_string(segment + 1) + " step "
                         + std::to_string(step + 1));
            expectAt(segment, step);
        }
    EXPECT_FALSE(Part<QPushButton>(window, "back")->isEnabled());

    window.setPlace({1, 2});
    QTest::keyClick(&window, Qt::Key_End);
    expectAt(1, kRectangleSteps - 1);
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(label->text(), QStringLiteral("All segments together"));
    window.setPlace({1, 2});
    QTest::keyClick(&window, Qt::Key_Home);
    expectAt(1, 0);
    QTest::keyClick(&window, Qt::Key_Home);
    expectAt(0, 0);
}

// The overview: every segment with its green part as the program's press draws them all, and a row
// a segment with its range and its visible part.
TEST(stepsWindow, TheOverviewShowsEverySegmentAsTheProgramsPressDrawsThem)
{
    StepsWindow window(kExampleWindow, kThreeSegments);
    window.setPlace({3, 0});
    EXPECT_TRUE(window.frame().overview);
    EXPECT_EQ(window.frame().base.image, ProgramsPicture(kExampleWindow, kThreeSegments));
    const auto *table = Part<StepTable>(window, "table");
    EXPECT_EQ(table->content().rows.size(), 3u);
    EXPECT_EQ(table->cellText(0, 4), QStringLiteral("(-2, -7/4) – (4, 11/4)"));
    EXPECT_EQ(table->cellText(1, 2), QStringLiteral("1/12"));
    EXPECT_EQ(table->cellText(2, 4), QStringLiteral("not visible"));
    EXPECT_TRUE(
        Part<QLabel>(window, "sentence")->text().endsWith(QStringLiteral("Segments: 3; visible: 2.")));
    EXPECT_FALSE(Part<QWidget>(window, "parameterLine")->isVisibleTo(&window)) << "no single range to show";
}

// The last step shows each visible end under a magnifier, the press's own pixels enlarged, and says
// how each coordinate became its pixel: halves go to the even pixel only where the stored value is
// exactly a half; otherwise the stored digits decide.
TEST(stepsWindow, TheLastStepMagnifiesTheEndsAndSaysHowEachRounds)
{
    const struct
    {
        const char *name;
        Problem problem;
        const char *rounding; // the part of "startRounding" or "endRounding" to find
        bool start;
    } cases[] = {
        {"WholePixel",
         {kExampleWindow, kExampleSegment},
         "x = -2 → 300 + 30·(-2) = 240; stored -2 → 240: a whole pixel.",
         true},
        {"ExactHalfToEvenDown",
         {kExampleWindow, kExampleSegment},
         "y = -7/4 → 270 − 30·(-7/4) = 322.5; stored -1.75 → 322.5 → 322: exactly a half, so to the even "
         "pixel.",
         true},
        {"ExactHalfToEvenUp",
         {kExampleWindow, kExampleSegment},
         "y = 11/4 → 270 − 30·(11/4) = 187.5; stored 2.75 → 187.5 → 188: exactly a half, so to the even "
         "pixel.",
         false},
        {"StoredJustBelowAHalf",
         {kExampleWindow, {{0, -3}, {7, 9}}},
         "x = 7/12 → 300 + 30·(7/12) = 317.5; stored 0.5833333333333333 → 317.49999999999999778 → 317: just "
         "below a half, so down.",
         true},
        {"StoredJustAboveAHalf", {kExampleWindow, {{-4, 8}, {1, -4}}}, "= 242.5; stored", true},
        {"StoredJustAboveAHalfGoesUp",
         {kExampleWindow, {{-4, 8}, {1, -4}}},
         "→ 243: just above a half, so up.",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StepsWindow window(c.problem.window, {c.problem.segment});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto *magnifier = Part<QWidget>(window, "magnifier");
        window.setStep(kRectangleSteps - 2);
        EXPECT_FALSE(magnifier->isVisible()) << "only at the last step";
        window.setStep(kRectangleSteps - 1);
        ASSERT_TRUE(magnifier->isVisible());
        const QString said = Part<QLabel>(window, c.start ? "startRounding" : "endRounding")->text();
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.rounding))) << said.toStdString();

        // The enlarged neighbourhood's middle cell is the press's end pixel, outlined.
        const QImage base = DrawBasePicture(c.problem, true).image.convertToFormat(QImage::Format_RGB32);
        const PixelEnd &end = c.start ? window.trace().start : window.trace().end;
        const QImage enlarged =
            magnifier->findChildren<MagnifiedPixels *>().at(c.start ? 0 : 1)->grab().toImage();
        const int middle = MagnifiedPixels::kRadius * MagnifiedPixels::kScale + MagnifiedPixels::kScale / 2;
        EXPECT_EQ(enlarged.pixelColor(middle - 2, middle + 2).name().toStdString(), // clear of the cross
                  base.pixelColor(end.x.pixel, end.y.pixel).name().toStdString());
    }
    // A segment that is not visible has no ends to show.
    StepsWindow hidden(kExampleWindow, {{{-6, 5}, {-3, 6}}});
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    hidden.setStep(kRectangleSteps - 1);
    EXPECT_FALSE(Part<QWidget>(hidden, "magnifier")->isVisible());
}

// Printed, as on the screen, the field's marks stay on the field: the worked example's dashed line,
// which leaves the field through its right side, does not run on over the panel beside it. The view
// is recorded as a printer gets it, with no clipping of the device's own, and played back.
TEST(stepsWindow, TheFieldsMarksStayOnTheFieldWhenPrinted)
{
    StepsWindow window(kExampleWindow, {kExampleSegment});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *view = Part<QWidget>(window, "view");
    QPicture recorded;
    {
        QPainter painter(&recorded);
        view->render(&painter);
    }
    QImage page(view->size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        recorded.play(&painter);
    }
    const QRect field = Part<FieldView>(window, "field")->geometry();
    // The line leaves the field at its pixel (600, 52.5) and would reach y = 0 at x = 670.
    int grey = 0;
    for (int x = field.right() + 2; x < field.right() + 60; ++x)
        for (int y = field.top(); y < field.top() + 60; ++y)
            grey += page.pixelColor(x, y) == QColor(90, 90, 90) || qGray(page.pixel(x, y)) < 160;
    EXPECT_EQ(grey, 0);
}

// The table fills row by row; the sentence says what the step did and why.
TEST(stepsWindow, TheTableFillsAndTheSentenceExplains)
{
    StepsWindow window(kExampleWindow, {kExampleSegment});
    window.setStep(2);
    EXPECT_EQ(Part<StepTable>(window, "table")->cellText(1, 4), QStringLiteral("1/4 = 0.25"));
    EXPECT_EQ(Part<StepTable>(window, "table")->cellText(2, 4), QString())
        << "edge 3 is not worked through yet";
    EXPECT_EQ(
        Part<QLabel>(window, "sentence")->text(),
        QStringLiteral(
            "D·N > 0: the segment enters the inner side of edge 2; t = 1/4 raises t_enter from 2/9 to 1/4."));
    EXPECT_EQ(Part<ParameterLine>(window, "parameterLine")->state().tEnter, 0.25);
    EXPECT_EQ(Part<ParameterLine>(window, "parameterLine")->state().tLeave, 1);
    window.setStep(5);
    EXPECT_EQ(
        Part<QLabel>(window, "sentence")->text(),
        QStringLiteral("t_enter = 1/4 < t_leave = 3/4: the visible part runs from (-2, -7/4) to (4, 11/4), "
                       "in pixels from (240, 322.5 → 322) to (420, 187.5 → 188)."));
    EXPECT_EQ(Part<StepTable>(window, "table")->cellText(3, 5), QStringLiteral("leaving: t_leave := t"));
}

struct StudentCase
{
    const char *name;
    Problem problem;
    int step;
    const char *sentence; // a part of that step's sentence
};

const StudentCase kStudentCases[] = {
    {"EndsOnOneNode", {kExampleWindow, {{1, 1}, {1, 1}}}, 0, "D = (0, 0): the segment is a single point"},
    {"EndsOnOneNodeOutside",
     {kExampleWindow, {{6, 1}, {6, 1}}},
     4,
     "W·N = -10 < 0 puts it outside edge 4, so it is rejected"},
    {"WindowWithNoWidth",
     {GridWindow{1, -2, 1, 3}, {{1, -5}, {1, 6}}},
     1,
     "Edge 1 has no length and so no normal"},
    {"WindowWithNoWidthSaysWhy",
     {GridWindow{1, -2, 1, 3}, {{1, -5}, {1, 6}}},
     5,
     "The window has no area: edges 1 and 3 have no length"},
    {"WindowWithNoWidthLast",
     {GridWindow{1, -2, 1, 3}, {{1, -5}, {1, 6}}},
     5,
     "in pixels from (330, 420) to (330, 90)"},
    {"AlongAnEdge", {kExampleWindow, {{-2, -4}, {-2, 5}}}, 2, "runs parallel to edge 2, and W·N = 0 ≥ 0"},
    {"ThroughACorner", {kExampleWindow, {{-8, -7}, {10, 8}}}, 2, "at t = 1/3, not after t_enter = 1/3"},
    {"WhollyOutside", {kExampleWindow, {{-6, 5}, {-3, 6}}}, 5, "t_enter = 1 ≥ t_leave = 0: not visible."},
    {"RejectedAgain", {kExampleWindow, {{-6, 5}, {-3, 6}}}, 3, "before its start, so it is rejected again."},
    {"WhollyInside", {kExampleWindow, {{0, 0}, {1, 1}}}, 5, "the visible part runs from (0, 0) to (1, 1)"},
    {"OneNodeWindowLast", {GridWindow{0, 0, 0, 0}, {{2, 5}, {6, 5}}}, 5, "so every segment is visible whole"},
};

// What a step's sentence is about: the segment's start, the step's edge, or the final range.
QRegularExpression SubjectOfStep(const Problem &problem, int step)
{
    if (step == 0)
        return QRegularExpression(QRegularExpression::escape(
            QStringLiteral("S = (%1, %2)").arg(problem.segment.p1.x).arg(problem.segment.p1.y)));
    if (step <= 4)
        return QRegularExpression(QStringLiteral("\\bedge %1\\b").arg(step),
                                  QRegularExpression::CaseInsensitiveOption);
    return QRegularExpression(QStringLiteral("^t_enter = "));
}

// Each scene a student will try is shown and explained at every step: the sentence is about that
// step, with every number filled in.
TEST(stepsWindow, ScenesAStudentWillTryAreExplained)
{
    const QRegularExpression unfilled(QStringLiteral("%\\d"));
    for (const StudentCase &c : kStudentCases) {
        SCOPED_TRACE(c.name);
        StepsWindow window(c.problem.window, {c.problem.segment});
        for (int step = 0; step < kRectangleSteps; ++step) {
            window.setStep(step);
            const QString sentence = Part<QLabel>(window, "sentence")->text();
            EXPECT_TRUE(sentence.contains(SubjectOfStep(c.problem, step)))
                << "step " << step + 1 << ": " << sentence.toStdString();
            EXPECT_FALSE(sentence.contains(unfilled)) << sentence.toStdString();
            EXPECT_FALSE(Part<FieldView>(window, "field")->rendered().isNull());
        }
        window.setStep(c.step);
        EXPECT_TRUE(Part<QLabel>(window, "sentence")->text().contains(QString::fromUtf8(c.sentence)))
            << Part<QLabel>(window, "sentence")->text().toStdString();
    }
}

// Under a Russian locale the program's words and Qt's own load: a message box's buttons and the file
// dialog are Russian too (on Windows Qt's translation is shipped beside the program); they go with
// the object that installed them.
TEST(stepsWindow, QtsOwnDialogsSpeakRussianUnderARussianLocale)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    {
        const StepsTranslations translations;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Имя файла:"));
        const StepsWindow window(kExampleWindow, {kExampleSegment});
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Алгоритм Кируса — Бека по шагам"));
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// With the Russian translation installed every text the window shows is Russian; without it,
// English.
TEST(stepsWindow, BothLanguagesLoad)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(QStringLiteral(":/i18n/cyrusbeck-steps_ru.qm")));
    QApplication::installTranslator(&russian);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    const QRegularExpression english(QStringLiteral("\\b(the|segment|edge|step|of)\\b"));
    for (const StudentCase &c : kStudentCases) {
        StepsWindow window(c.problem.window, {c.problem.segment});
        for (int step = 0; step < kRectangleSteps; ++step) {
            window.setStep(step);
            const QString sentence = Part<QLabel>(window, "sentence")->text();
            EXPECT_TRUE(sentence.contains(cyrillic)) << sentence.toStdString();
            EXPECT_FALSE(sentence.contains(english)) << sentence.toStdString();
            for (int j = 1; j <= 4; ++j)
                EXPECT_TRUE(EffectText(window.trace(), j).contains(cyrillic)) << c.name << " edge " << j;
        }
    }
    StepsWindow window(kExampleWindow, {kExampleSegment});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Алгоритм Кируса — Бека по шагам"));
    // Refused typed values are said in Russian too.
    auto *windowEdit = Part<QLineEdit>(window, "windowEdit");
    const QRegularExpression englishWord(QStringLiteral("\\b[A-Za-z]{3,}\\b"));
    for (const char *typed :
         {"3, 0, 1, 2", "0, 0, 1,", "0, 0, 1, 1e3", "0, 0, 1", "-10, 0, 3, 2", "0,0,1,2,"}) {
        windowEdit->setText(QString::fromUtf8(typed));
        QTest::keyClick(windowEdit, Qt::Key_Return);
        const QString said = Part<QLabel>(window, "inputMessage")->text();
        EXPECT_TRUE(said.contains(cyrillic)) << typed << ": " << said.toStdString();
        EXPECT_FALSE(said.contains(englishWord)) << typed << ": " << said.toStdString();
    }
    EXPECT_EQ(Part<QLabel>(window, "stepLabel")->text(), QStringLiteral("Шаг 1 из 6"));
    EXPECT_EQ(Part<QPushButton>(window, "next")->text(), QStringLiteral("Вперёд"));
    // Decimals with the Russian comma, and so "; " between a point's coordinates; fractions as they are.
    window.setStep(kRectangleSteps - 1);
    const QString last = Part<QLabel>(window, "sentence")->text();
    EXPECT_TRUE(last.contains(QStringLiteral("от (-2; -7/4) до (4; 11/4), в пикселях от (240; 322,5 → 322)")))
        << last.toStdString();
    const QString rounding = Part<QLabel>(window, "startRounding")->text();
    EXPECT_TRUE(rounding.contains(
        QStringLiteral("в памяти -1,75 → 322,5 → 322: ровно половина\u00a0— округляем до чётного")))
        << rounding.toStdString();
    EXPECT_FALSE(rounding.contains(englishWord)) << rounding.toStdString();
    QApplication::removeTranslator(&russian);
    QLocale::setDefault(QLocale::c());

    StepsWindow untranslated(kExampleWindow, {kExampleSegment});
    EXPECT_EQ(untranslated.windowTitle(), QStringLiteral("Cyrus–Beck step by step"));
    EXPECT_EQ(Part<QPushButton>(untranslated, "next")->text(), QStringLiteral("Next"));
}

} // namespace
