#include "field/Grid.h"
#include "scene/ToolMode.h"
#include "support/MainWindowFixture.h"
#include "support/Pixels.h"
#include "toolkit/Application.h"
#include "toolkit/Hints.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

namespace {

using MainWindow = MainWindowFixture;

TEST_F(MainWindow, StartsWithTheBareGridAndNoTool)
{
    const SceneState &s = form->Scene;
    EXPECT_EQ(Form1, form.get());
    EXPECT_EQ(s.VLineCount, 20);
    EXPECT_EQ(s.HLineCount, 18);
    EXPECT_EQ(s.AxisX, 300);
    EXPECT_EQ(s.AxisY, 270);
    EXPECT_EQ(s.NodeCount, 323);
    EXPECT_EQ(s.Nodes.column(161), (FourRowTable::Column{300, 270, 0, 0}));
    EXPECT_EQ(s.SegmentCount, 0);
    EXPECT_EQ(s.PendingEnd, 0);
    EXPECT_EQ(s.WinX, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(s.WinY, (std::array<std::int16_t, 4>{}));
    EXPECT_FALSE(s.Drag.has_value());
    EXPECT_EQ(form->ToolMode(), crDefault);
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(form->SpeedButton1->down());
    EXPECT_FALSE(form->SpeedButton2->down());
    EXPECT_EQ(canvas().penColor(), QColor(255, 0, 0));
    EXPECT_EQ(canvas().penWidth(), 3);
    EXPECT_EQ(canvas().brushColor(), QColor(255, 255, 255));

    toolkit::Canvas bare(QSize(600, 540));
    FieldState grid;
    DrawGrid(grid, bare);
    EXPECT_EQ(field(), bare.image());
}

TEST_F(MainWindow, HasItsCaptionFixedSizeAndPlace)
{
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral(
                  "Отсечение отрезка по двумерному прямоугольному окну с помощью алгоритма Кируса-Бека"));
    EXPECT_EQ(form->size(), QSize(785, 540));
    EXPECT_EQ(form->minimumSize(), QSize(785, 540));
    EXPECT_EQ(form->maximumSize(), QSize(785, 540));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 600, 540));
    EXPECT_EQ(form->Panel1->geometry(), QRect(600, 0, 185, 540));
    EXPECT_EQ(form->font().pixelSize(), 11);
}

struct ControlCase
{
    const char *name;
    std::function<QWidget *(TForm1 &)> control;
    QString caption, hint;
    QRect geometry;  // in the panel
    int tabPosition; // -1: takes no focus
};

class PanelControls : public MainWindowFixture, public ::testing::WithParamInterface<ControlCase>
{
};

TEST_P(PanelControls, HaveTheirCaptionHintPlaceAndTabOrder)
{
    const ControlCase &c = GetParam();
    QWidget *control = c.control(*form);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), form->Panel1);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        EXPECT_EQ(button->text(), c.caption);
    else
        EXPECT_EQ(qobject_cast<QLabel *>(control)->text(), c.caption);
    EXPECT_EQ(control->toolTip(), c.hint);
    if (c.geometry.size().isValid())
        EXPECT_EQ(control->geometry(), c.geometry);
    else
        EXPECT_EQ(control->pos(), c.geometry.topLeft());

    // Tab from the first push button as many times as the control's place in the order.
    if (c.tabPosition < 0) {
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    } else {
        form->Button2->setFocus();
        for (int i = 0; i < c.tabPosition; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
}

void PrintTo(const ControlCase &c, std::ostream *out)
{
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PanelControls,
    ::testing::Values(
        ControlCase{"Label1", [](TForm1 &f) { return f.Label1; }, "Действия:", "", QRect(66, 8, 0, -1), -1},
        ControlCase{"SpeedButton1", [](TForm1 &f) { return f.SpeedButton1; }, "Нарисовать отрезок",
                    "Нарисовать отрезок", QRect(32, 32, 129, 25), -1},
        ControlCase{"Button2", [](TForm1 &f) { return f.Button2; }, "Добавить отрезок",
                    "Добавить случайно сгенерированный отрезок", QRect(32, 64, 129, 25), 0},
        ControlCase{"SpeedButton2", [](TForm1 &f) { return f.SpeedButton2; }, "Нарисовать окно",
                    "Нарисовать окно для отсечения", QRect(32, 96, 129, 25), -1},
        ControlCase{"Button3", [](TForm1 &f) { return f.Button3; }, "Удалить линию",
                    "Удалить последнию линию", QRect(32, 128, 129, 25), 1},
        ControlCase{"Button4", [](TForm1 &f) { return f.Button4; }, "Очистить", "Удалить всё",
                    QRect(32, 160, 129, 25), 2},
        ControlCase{"Button5", [](TForm1 &f) { return f.Button5; }, "Отсечь отрезки",
                    "Отсечь отрезки с помощью алгоритма Кируса-Бека", QRect(32, 192, 129, 25), 3},
        ControlCase{"Button10", [](TForm1 &f) { return f.Button10; }, "О программе",
                    "Посмотреть сведения о программе", QRect(32, 224, 129, 25), 4},
        ControlCase{"Button7", [](TForm1 &f) { return f.Button7; }, "Выход", "Выйти из программы",
                    QRect(32, 256, 129, 25), 5},
        ControlCase{"Label2", [](TForm1 &f) { return f.Label2; }, "Координаты:", "", QRect(64, 392, 0, -1),
                    -1},
        ControlCase{"Button1", [](TForm1 &f) { return f.Button1; }, "Добавить",
                    "Нарисовать координаты на поле", QRect(8, 416, 81, 25), 6},
        ControlCase{"Button6", [](TForm1 &f) { return f.Button6; }, "Удалить", "Удалить координаты",
                    QRect(96, 416, 81, 25), 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindow, FocusStartsOnAddSegmentAndEnterOrSpaceRunIt)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Button2);
    random->values = {100, 100, 200, 200, 300, 300, 400, 400, 500, 500, 10, 10};
    QTest::keyClick(form->Button2, Qt::Key_Return);
    EXPECT_EQ(form->Scene.SegmentCount, 1);
    QTest::keyClick(form->Button2, Qt::Key_Space);
    EXPECT_EQ(form->Scene.SegmentCount, 2);
    QTest::keyClick(form->Button2, Qt::Key_Enter);
    EXPECT_EQ(form->Scene.SegmentCount, 3);
}

// Tool-button group: each step is a mouse action on one of the two buttons.
struct GroupStep
{
    enum Action { Click, ReleaseOutside, RightClick } action;
    int button; // 1: "Нарисовать отрезок", 2: "Нарисовать окно"
};

struct GroupCase
{
    const char *name;
    std::vector<GroupStep> steps;
    bool down1, down2;
    int toolMode;
};

class ToolButtonGroup : public MainWindowFixture, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(ToolButtonGroup, TogglesOnAReleaseOverTheButtonAndKeepsAtMostOneDown)
{
    const GroupCase &c = GetParam();
    for (const GroupStep &step : c.steps) {
        QWidget *button = step.button == 1 ? static_cast<QWidget *>(form->SpeedButton1) : form->SpeedButton2;
        switch (step.action) {
        case GroupStep::Click:
            leftClick(button);
            break;
        case GroupStep::RightClick:
            QTest::mouseClick(button, Qt::RightButton);
            break;
        case GroupStep::ReleaseOutside:
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
            break;
        }
    }
    EXPECT_EQ(form->SpeedButton1->down(), c.down1);
    EXPECT_EQ(form->SpeedButton2->down(), c.down2);
    EXPECT_EQ(form->ToolMode(), c.toolMode);
}

using A = GroupStep;
INSTANTIATE_TEST_SUITE_P(
    Sequences, ToolButtonGroup,
    ::testing::Values(
        GroupCase{"SegmentToolOn", {{A::Click, 1}}, true, false, crSegment},
        GroupCase{"WindowToolOn", {{A::Click, 2}}, false, true, crCross},
        GroupCase{"ClickAgainRaisesIt", {{A::Click, 2}, {A::Click, 2}}, false, false, crDefault},
        GroupCase{"OtherButtonComesUp", {{A::Click, 2}, {A::Click, 1}}, true, false, crSegment},
        GroupCase{"AndBack", {{A::Click, 1}, {A::Click, 2}}, false, true, crCross},
        GroupCase{"ReleaseOutsideChangesNothing", {{A::ReleaseOutside, 1}}, false, false, crDefault},
        GroupCase{
            "ReleaseOutsideKeepsTheToolOn", {{A::Click, 2}, {A::ReleaseOutside, 2}}, false, true, crCross},
        GroupCase{
            "RightButtonDoesNothing", {{A::RightClick, 1}, {A::RightClick, 2}}, false, false, crDefault},
        GroupCase{"ThreeClicks", {{A::Click, 1}, {A::Click, 2}, {A::Click, 1}}, true, false, crSegment}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindow, WindowToolMakesAndReleasesItsDragState)
{
    leftClick(form->SpeedButton2);
    ASSERT_TRUE(form->Scene.Drag.has_value());
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::CrossCursor);
    form->Scene.Drag->StartSet = true; // marks this DragState

    // The segment tool raises the window tool without its handler: the DragState stays.
    form->Scene.PendingEnd = 1;
    leftClick(form->SpeedButton1);
    ASSERT_TRUE(form->Scene.Drag.has_value());
    EXPECT_TRUE(form->Scene.Drag->StartSet);
    EXPECT_EQ(form->Scene.PendingEnd, 0);
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::BitmapCursor); // the registered target cursor

    // Switched on again, the window tool makes a fresh one; switched off, it releases it.
    leftClick(form->SpeedButton2);
    ASSERT_TRUE(form->Scene.Drag.has_value());
    EXPECT_FALSE(form->Scene.Drag->StartSet);
    form->Scene.PendingEnd = 1;
    leftClick(form->SpeedButton2);
    EXPECT_FALSE(form->Scene.Drag.has_value());
    EXPECT_EQ(form->Scene.PendingEnd, 1); // the window tool does not touch it
}

TEST_F(MainWindow, SegmentToolOffLeavesThePendingFlag)
{
    leftClick(form->SpeedButton1);
    clickField(100, 200);
    ASSERT_EQ(form->Scene.PendingEnd, 1);
    leftClick(form->SpeedButton1);
    EXPECT_EQ(form->ToolMode(), crDefault);
    EXPECT_EQ(form->Scene.PendingEnd, 1);
}

TEST_F(MainWindow, SegmentToolPlacesSegmentsWithAnyMouseButton)
{
    leftClick(form->SpeedButton1);
    clickField(45, 45, Qt::RightButton);
    clickField(100, 200, Qt::MiddleButton);
    // A double-click as the window system sends it: a click, then a second press that comes as a
    // double-click event. Each press places a point, so it makes a segment of length 0.
    clickField(160, 160);
    QTest::mouseDClick(form->Image1, Qt::LeftButton, {}, QPoint(160, 160));
    ASSERT_EQ(form->Scene.SegmentCount, 2);
    EXPECT_EQ(form->Scene.Segments.column(0), (FourRowTable::Column{30, 30, 90, 180}));
    EXPECT_EQ(form->Scene.Segments.column(1), (FourRowTable::Column{150, 150, 150, 150}));
    EXPECT_EQ(form->Scene.PendingEnd, 0);
}

TEST_F(MainWindow, WithNoToolTheFieldIgnoresTheMouse)
{
    const QImage before = field().copy();
    clickField(100, 100);
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(form->Image1, QPoint(300, 300));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(field(), before);
    EXPECT_EQ(form->Scene.SegmentCount, 0);
    EXPECT_EQ(form->Scene.WinX[0], 0);
}

TEST_F(MainWindow, WindowToolDragWithTheRealMouse)
{
    leftClick(form->SpeedButton2);
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(245, 185));
    QTest::mouseMove(form->Image1, QPoint(425, 335));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(425, 335));
    EXPECT_EQ(form->Scene.WinX, (std::array<std::int16_t, 4>{240, 240, 420, 420}));
    EXPECT_EQ(form->Scene.WinY, (std::array<std::int16_t, 4>{330, 180, 180, 330}));
    EXPECT_PIXEL(field(), 330, 181, kBlack); // the rubber band stays on the screen
}

TEST_F(MainWindow, DeletingFromAnEmptyListBeepsAndShowsTheErrorEachTime)
{
    for (int press = 1; press <= 2; ++press) {
        messageBoxes.closeNext();
        leftClick(form->Button3);
        const MessageBoxSpy::Seen box = messageBoxes.seen();
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, QStringLiteral("Больше линий нету"));
        EXPECT_EQ(box.title, QStringLiteral("Error"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        // Owned by the main window, the box is minimised with it, never alone in front of a
        // window that takes no input.
        EXPECT_EQ(box.owner, form.get());
        EXPECT_EQ(beeps, press);
        EXPECT_EQ(form->Scene.SegmentCount, 0);
    }
    random->values = {100, 100, 200, 200};
    leftClick(form->Button2);
    EXPECT_EQ(form->Scene.SegmentCount, 1);
}

TEST_F(MainWindow, AFullListBeepsOnAnotherSegment)
{
    ResizeSegments(form->Scene, kMaxSegments);
    random->values = {100, 100, 200, 200};
    leftClick(form->Button2);
    EXPECT_EQ(beeps, 1);
    leftClick(form->SpeedButton1);
    clickField(100, 100);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form->Scene.SegmentCount, kMaxSegments);
}

TEST_F(MainWindow, HintShowsAfterHalfASecondOfRestAndHidesLater)
{
    using toolkit::HintController;
    // The rest is timed precisely; the tool tip's own time may end up to 5 % early (a coarse timer).
    constexpr qint64 kShowAt = HintController::kShowDelayMs;
    constexpr qint64 kHideAt = HintController::kShowDelayMs + HintController::kShowTimeMs * 95 / 100;
    QWidget *button = form->Button3;
    QTest::mouseMove(button, QPoint(20, 10));
    QElapsedTimer rest;
    rest.start();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000)) << "the hint never showed";
    EXPECT_GE(rest.elapsed(), kShowAt);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Удалить последнию линию"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20000)) << "the hint never went";
    EXPECT_GE(rest.elapsed(), kHideAt);
}

TEST_F(MainWindow, HintWaitsWhileTheMouseMovesOnTheButton)
{
    using toolkit::HintController;
    // Back and forth inside "Удалить линию", six moves to a hint's delay, for two delays: the
    // mouse never rests a whole delay. A move that comes a whole delay after the one before (a
    // stalled machine) may rightly let the hint show, so only a hint within a delay counts.
    constexpr int kPaceMs = HintController::kShowDelayMs / 6;
    QWidget *button = form->Button3;
    for (int step = 0; step < 12; ++step) {
        QTest::mouseMove(button, QPoint(step % 2 ? 30 : 90, 12));
        QElapsedTimer sinceMove;
        sinceMove.start();
        QTest::qWait(kPaceMs); // the mouse's pace, not a wait for the program
        const bool shown = QToolTip::isVisible();
        ASSERT_FALSE(shown && sinceMove.elapsed() < HintController::kShowDelayMs)
            << "a hint " << sinceMove.elapsed() << " ms after a move, at step " << step;
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000)) << "the hint never showed";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Удалить последнию линию"));
}

// Holds back the pointer's moves, as the queue of a busy program does until it gets to them.
class UnreadMoves : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::MouseMove; }
};

TEST_F(MainWindow, HintWaitsAgainWhenThePointerMovedSinceTheLastMoveRead)
{
    // The program has read the move to (20, 10) on "Удалить линию"; the pointer has gone on to
    // (90, 10), but that move still waits unread when the rest runs out. The rest starts again
    // from there, and the hint shows once the pointer has stayed there a whole delay.
    QWidget *button = form->Button3;
    QTest::mouseMove(button, QPoint(20, 10));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    UnreadMoves unread;
    qApp->installEventFilter(&unread);
    QCursor::setPos(button->mapToGlobal(QPoint(90, 10)));

    auto *hints = form->findChild<toolkit::HintController *>();
    ASSERT_NE(hints, nullptr);
    auto *rest = hints->findChild<QTimer *>(QStringLiteral("hintRestTimer"));
    ASSERT_NE(rest, nullptr);
    // What each end of a rest left: a hint shown, and the rest started again.
    std::vector<std::pair<bool, bool>> restEnds;
    QObject::connect(rest, &QTimer::timeout, form.get(),
                     [&] { restEnds.emplace_back(QToolTip::isVisible(), rest->isActive()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return restEnds.size() == 2; }, 10000))
        << restEnds.size() << " rests ended";
    EXPECT_EQ(restEnds[0], std::make_pair(false, true)) << "the first rest ended with the pointer moved";
    EXPECT_EQ(restEnds[1], std::make_pair(true, false)) << "the second rest ended with the pointer still";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Удалить последнию линию"));
}

TEST_F(MainWindow, HintShowsOnlyWithTheMouseOnItsButton)
{
    // "О программе" learns of the mouse's return only when a modal window over the main window
    // closes; by then the mouse rests on the field, which has no hint.
    QTest::mouseMove(form->Image1, QPoint(300, 300));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->Button10, &enter);
    // A hint would show one delay after the enter; twice the delay covers a timer that fires late
    // on a loaded machine.
    EXPECT_FALSE(
        QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2 * toolkit::HintController::kShowDelayMs))
        << QToolTip::text().toStdString();
}

TEST_F(MainWindow, NamesTheProgramInTheTaskBarByTheApplicationTitle)
{
    const auto *app = qobject_cast<toolkit::Application *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    ASSERT_FALSE(app->title().isEmpty());
    EXPECT_EQ(form->windowIconText().toStdString(), app->title().toStdString());
}

TEST_F(MainWindow, LabelsAndTheFieldHaveNoHint)
{
    EXPECT_TRUE(form->Label1->toolTip().isEmpty());
    EXPECT_TRUE(form->Label2->toolTip().isEmpty());
    EXPECT_TRUE(form->Image1->toolTip().isEmpty());
    EXPECT_TRUE(form->Panel1->toolTip().isEmpty());
}

TEST_F(MainWindow, ExitClosesTheWindowAndReleasesBothTables)
{
    random->values = {100, 100, 200, 200};
    leftClick(form->Button2);
    leftClick(form->Button7);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Scene.NodeCount, 0);
    EXPECT_FALSE(form->Scene.Nodes.holdsStorage());
    EXPECT_EQ(form->Scene.SegmentCount, 0);
    EXPECT_FALSE(form->Scene.Segments.holdsStorage());
}

TEST_F(MainWindow, CloseBoxReleasesTheTablesToo)
{
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Scene.Nodes.holdsStorage());
    EXPECT_FALSE(form->Scene.Segments.holdsStorage());
}

} // namespace
