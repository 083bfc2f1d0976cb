#include "avtr.h"

#include "AboutPicture.h"
#include "AboutPlacement.h"
#include "toolkit/Fonts.h"
#include "toolkit/MouseInput.h"
#include "toolkit/PictureBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QtDebug>

Tavt *avt = nullptr;

Tavt::Tavt(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("О программе"));
    setWindowModality(Qt::ApplicationModal);
    setFont(toolkit::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFixedSize(kClientWidth, kClientHeight);
    CreateControls();
}

Tavt::~Tavt()
{
    if (avt == this)
        avt = nullptr;
}

void Tavt::CreateControls()
{
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->move(120, 40);
    Label1->adjustSize();

    Image1 = new toolkit::PictureBox(this);
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image1->onClick = [this] { Image1Click(); };
    Image1->onMouseDown = [this](auto button, auto shift, int x, int y) {
        Image1MouseDown(button, shift, x, y);
    };
    const JpegDecodeResult picture = loadAboutPicture();
    if (picture.ok())
        Image1->setPicture(picture.image);
    else
        qWarning("The about window shows no picture: %s", qUtf8Printable(picture.error));

    Label2 = new QLabel(QStringLiteral("http://cyrus-beck.example.org "), this);
    QFont bold = font();
    bold.setBold(true);
    Label2->setFont(bold);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(blue);
    Label2->setAutoFillBackground(true); // opaque: the window colour behind the text
    Label2->move(8, 280);
    Label2->adjustSize();
}

void Tavt::setVisible(bool visible)
{
    // Placed once, by the main window as it is at the first showing; later showings keep the
    // place, wherever the main window has gone. Moving also stops QDialog centring it itself.
    if (visible && !m_placed && parentWidget()) {
        move(aboutWindowPosition(parentWidget()->frameGeometry(), size()));
        m_placed = true;
    }
    QDialog::setVisible(visible);
}

void Tavt::keyPressEvent(QKeyEvent *event)
{
    // Only the mouse closes the window; QDialog would close it on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A press comes here when the control that took the first press ignores it: the web address keeps
// the mouse from its press until every button is up. Where the picture lies under the pointer,
// the press is still one on the picture.
void Tavt::mousePressEvent(QMouseEvent *event)
{
    PressOverPicture(event, 0);
}

void Tavt::mouseDoubleClickEvent(QMouseEvent *event)
{
    PressOverPicture(event, toolkit::ssDouble);
}

void Tavt::PressOverPicture(QMouseEvent *event, toolkit::ShiftState extra)
{
    const QPoint pos = event->position().toPoint();
    const auto button = toolkit::mouseButtonOf(event->button());
    if (!button || childAt(pos) != Image1)
        return;
    const QPoint onPicture = Image1->mapFrom(this, pos);
    Image1MouseDown(*button, toolkit::shiftStateOf(event->modifiers(), event->buttons()) | extra,
                    onPicture.x(), onPicture.y());
}

void Tavt::Image1Click()
{
    close();
}

void Tavt::Image1MouseDown(toolkit::MouseButton, toolkit::ShiftState shift, int, int)
{
    if (shift & toolkit::ssRight)
        close();
}
