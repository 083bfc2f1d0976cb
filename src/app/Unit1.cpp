/*
 * Connects the main window's controls to handlers that work on one shared Scene and paint on the
 * canvas of Image1. The constructor creates the controls before it runs FormCreate, which needs
 * that canvas for the grid and the node table. The active tool is kept as the field's cursor
 * number: the speed buttons set it and the mouse handlers read it to decide where an event goes.
 * Button clicks and field mouse events pass through toolkit::runHandler on their way to a handler.
 */
#include "Unit1.h"

#include "about/avtr.h"
#include "clip/ClipPress.h"
#include "field/CoordinateLabels.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/RandomSource.h"
#include "scene/SceneDrawing.h"
#include "scene/SegmentTools.h"
#include "scene/ToolMode.h"
#include "scene/WindowTool.h"
#include "toolkit/Application.h"
#include "toolkit/Canvas.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Fonts.h"
#include "toolkit/Hints.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PushButton.h"
#include "toolkit/ToolButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

TForm1 *Form1 = nullptr;

void RegisterTargetCursor()
{
    if (const auto target = toolkit::loadCursor(QStringLiteral(":/resources/crworadtarget.xpm")))
        toolkit::CursorTable::registerCursor(crSegment, *target);
}

namespace {
const QString kCaption =
    QStringLiteral("Отсечение отрезка по двумерному прямоугольному окну с помощью алгоритма Кируса-Бека");
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_hints(new toolkit::HintController(this))
    , m_random(std::make_unique<ClockRandomSource>())
{
    Form1 = this;
    setWindowTitle(kCaption);
    // The task bar names the program by the application's title, which on X11 is the icon name.
    if (auto *app = qobject_cast<toolkit::Application *>(QCoreApplication::instance()))
        setWindowIconText(app->title());
    // Set before the controls exist, so that adjustSize measures the labels with the font they
    // inherit from here.
    setFont(toolkit::windowFont());
    setFixedSize(kClientWidth, kClientHeight);
    move(32, 41);
    CreateControls();
    FormCreate();
}

TForm1::~TForm1()
{
    // If a second window has taken over Form1 in the meantime, destroying this one must leave that
    // pointer alone.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CreateControls()
{
    Image1 = new toolkit::PictureControl(QSize(kFieldWidth, kClientHeight), this);
    Image1->move(0, 0);
    // The inner lambda holds this call's arguments by reference, so it is valid only until the
    // outer one returns.
    Image1->onMouseDown = [this](auto button, auto shift, int x, int y) {
        toolkit::runHandler([&] { Image1MouseDown(button, shift, x, y); });
    };
    Image1->onMouseMove = [this](auto shift, int x, int y) {
        toolkit::runHandler([&] { Image1MouseMove(shift, x, y); });
    };
    Image1->onMouseUp = [this](auto button, auto shift, int x, int y) {
        toolkit::runHandler([&] { Image1MouseUp(button, shift, x, y); });
    };

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(kFieldWidth, 0, kClientWidth - kFieldWidth, kClientHeight);

    Label1 = new QLabel(QStringLiteral("Действия:"), Panel1);
    Label1->move(66, 8);
    Label1->adjustSize();

    auto *group = new toolkit::ToolButtonGroup(this);
    SpeedButton1 = new toolkit::ToolButton(QStringLiteral("Нарисовать отрезок"), Panel1);
    SpeedButton1->setGeometry(32, 32, 129, 25);
    m_hints->attach(SpeedButton1, QStringLiteral("Нарисовать отрезок"));
    group->add(SpeedButton1);
    ConnectClick(SpeedButton1, &TForm1::SpeedButton1Click);

    Button2 = CreatePushButton(QStringLiteral("Добавить отрезок"),
                               QStringLiteral("Добавить случайно сгенерированный отрезок"),
                               QRect(32, 64, 129, 25), &TForm1::Button2Click);

    SpeedButton2 = new toolkit::ToolButton(QStringLiteral("Нарисовать окно"), Panel1);
    SpeedButton2->setGeometry(32, 96, 129, 25);
    m_hints->attach(SpeedButton2, QStringLiteral("Нарисовать окно для отсечения"));
    group->add(SpeedButton2);
    ConnectClick(SpeedButton2, &TForm1::SpeedButton2Click);

    Button3 = CreatePushButton(QStringLiteral("Удалить линию"), QStringLiteral("Удалить последнию линию"),
                               QRect(32, 128, 129, 25), &TForm1::Button3Click);
    Button4 = CreatePushButton(QStringLiteral("Очистить"), QStringLiteral("Удалить всё"),
                               QRect(32, 160, 129, 25), &TForm1::Button4Click);
    Button5 = CreatePushButton(QStringLiteral("Отсечь отрезки"),
                               QStringLiteral("Отсечь отрезки с помощью алгоритма Кируса-Бека"),
                               QRect(32, 192, 129, 25), &TForm1::Button5Click);
    Button10 =
        CreatePushButton(QStringLiteral("О программе"), QStringLiteral("Посмотреть сведения о программе"),
                         QRect(32, 224, 129, 25), &TForm1::Button10Click);
    Button7 = CreatePushButton(QStringLiteral("Выход"), QStringLiteral("Выйти из программы"),
                               QRect(32, 256, 129, 25), &TForm1::Button7Click);

    Label2 = new QLabel(QStringLiteral("Координаты:"), Panel1);
    Label2->move(64, 392);
    Label2->adjustSize();

    Button1 = CreatePushButton(QStringLiteral("Добавить"), QStringLiteral("Нарисовать координаты на поле"),
                               QRect(8, 416, 81, 25), &TForm1::Button1Click);
    Button6 = CreatePushButton(QStringLiteral("Удалить"), QStringLiteral("Удалить координаты"),
                               QRect(96, 416, 81, 25), &TForm1::Button6Click);

    // Tab order follows the panel's buttons from top to bottom; the focus starts on the first.
    QWidget *tabOrder[] = {Button2, Button3, Button4, Button5, Button10, Button7, Button1, Button6};
    // Starts at 1 because each step links a button to the one before it: eight buttons give seven
    // links, from Button2 to Button3 up to Button1 to Button6. The speed buttons are not in the
    // chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Button2->setFocus();
}

toolkit::PushButton *TForm1::CreatePushButton(const QString &caption, const QString &hint, QRect geometry,
                                              void (TForm1::*handler)())
{
    // Panel1 must exist by now: it is the parent, and geometry counts from its top left corner.
    auto *button = new toolkit::PushButton(caption, Panel1);
    button->setGeometry(geometry);
    m_hints->attach(button, hint);
    ConnectClick(button, handler);
    return button;
}

void TForm1::ConnectClick(QAbstractButton *button, void (TForm1::*handler)())
{
    // The handler pointer is captured by value because the connection outlives this call. Passing
    // this as the context makes Qt drop the connection when the window goes.
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { toolkit::runHandler([&] { (this->*handler)(); }); });
}

int TForm1::ToolMode() const
{
    // With crDefault no tool is active, and the mouse handlers let the event pass without effect.
    return Image1->cursorNumber();
}

void TForm1::FormCreate()
{
    DrawGrid(Scene, Image1->canvas());
    ResizeSegments(Scene, 0);
    // CornersToGrid looks up the window's corners among these nodes; with an empty table
    // ClipSegments would draw nothing.
    BuildNodeTable(Scene, Image1->canvas().size().width());
}

void TForm1::FormClose()
{
    Scene.Nodes.resize(0);
    // NodeCount bounds the loop over Nodes in NodeAt, so it has to fall together with the table,
    // or the loop would read columns that are gone.
    Scene.NodeCount = 0;
    ResizeSegments(Scene, 0);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Button7Click's close() and the title bar's close button both arrive here, so the tables are
    // emptied either way.
    FormClose();
    event->accept();
}

void TForm1::Button7Click()
{
    close();
}

void TForm1::SpeedButton1Click()
{
    if (SpeedButton1->down()) {
        Image1->setCursorNumber(crSegment);
        // Reset when the tool is picked up, so that nothing left from its last use carries over.
        Scene.PendingEnd = 0;
    } else {
        Image1->setCursorNumber(crDefault);
    }
}

void TForm1::SpeedButton2Click()
{
    if (SpeedButton2->down()) {
        Image1->setCursorNumber(crCross);
        // Replaces any earlier drag state with a fresh one, which lasts until the button comes up
        // again and reset() destroys it.
        Scene.Drag.emplace();
    } else {
        Image1->setCursorNumber(crDefault);
        Scene.Drag.reset();
    }
}

void TForm1::Button1Click()
{
    DrawCoordinateLabels(Scene, Image1->canvas());
}

void TForm1::Button2Click()
{
    if (!AddRandomSegment(Scene, Image1->canvas(), *m_random))
        toolkit::errorBeep();
}

void TForm1::Button3Click()
{
    if (!DeleteLastSegment(Scene, Image1->canvas())) {
        toolkit::errorBeep();
        toolkit::showErrorDialog(QStringLiteral("Больше линий нету"), this);
    }
}

void TForm1::Button4Click()
{
    ClearSegments(Scene, Image1->canvas());
}

void TForm1::Button5Click()
{
    // The scene is passed as const, so the visible parts exist only as paint on the canvas and
    // Scene keeps no record of them. If a window corner matches no node, the press does nothing
    // and gives no beep.
    ClipSegments(Scene, Image1->canvas());
}

void TForm1::Button6Click()
{
    RedrawScene(Scene, Image1->canvas());
}

void TForm1::SetRandomSource(std::unique_ptr<RandomSource> random)
{
    // Takes ownership and destroys the previous source. The new one must not be null, since
    // Button2Click dereferences it.
    m_random = std::move(random);
}

void TForm1::Button10Click()
{
    // Built at the first press only, then shown again as it is.
    if (!avt)
        avt = new Tavt(this);
    // Returns only once the about window is closed. Closing hides it without deleting it, so the
    // decoded picture and the position last until the next press. As its parent, this window
    // destroys it in the end, and ~Tavt then sets avt back to null.
    avt->exec();
}

// The field reports positions as signed 16-bit values; the mouse handlers take them as such.
void TForm1::Image1MouseDown(toolkit::MouseButton, toolkit::ShiftState, int X, int Y)
{
    // Small negative positions survive the cast, while larger values wrap: -5 stays -5, but 40000
    // becomes -25536.
    const auto x = static_cast<std::int16_t>(X);
    const auto y = static_cast<std::int16_t>(Y);
    if (ToolMode() == crCross)
        WindowToolMouseDown(Scene, Image1->canvas(), x, y);
    // Any button places a point with the segment tool.
    if (ToolMode() == crSegment && !SegmentToolClick(Scene, Image1->canvas(), x, y))
        toolkit::errorBeep();
}

void TForm1::Image1MouseMove(toolkit::ShiftState shift, int X, int Y)
{
    if (ToolMode() == crCross)
        WindowToolMouseMove(Scene, Image1->canvas(), shift, static_cast<std::int16_t>(X),
                            static_cast<std::int16_t>(Y));
}

void TForm1::Image1MouseUp(toolkit::MouseButton, toolkit::ShiftState, int X, int Y)
{
    // The button is not looked at, so releasing any of them reaches the window tool.
    if (ToolMode() == crCross)
        WindowToolMouseUp(Scene, static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y));
}
