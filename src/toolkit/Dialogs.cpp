#include "Dialogs.h"

#include "WindowsCalls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

namespace toolkit {

namespace {

std::function<void()> &beepPlayer()
{
    static std::function<void()> player;
    return player;
}

// The margins a window manager's frame adds around a window, as far as they are known yet.
QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// A classic error box: owned by the window it reports for, buttons without icons, and the whole
// box, frame included, centred on the screen. The window manager frames the box only after it is
// shown, so the box takes its owner's frame as the measure of its own.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // takes the final size
        for (QAbstractButton *button : buttons())
            button->setIcon(QIcon()); // the style may have given "OK" a tick
        const QScreen *screen = this->screen();
        if (!screen)
            return;
        const QMargins frame = parentWidget() ? frameMarginsOf(parentWidget()) : QMargins();
        QRect outer = QRect(QPoint(), size()).marginsAdded(frame);
        outer.moveCenter(screen->geometry().center());
        // Placed by its client area, which the window manager keeps where it is asked to be.
        setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
    }
};

} // namespace

void showErrorDialog(const QString &text, QWidget *owner)
{
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, owner);
    box.exec();
}

void errorBeep()
{
    if (beepPlayer()) {
        beepPlayer()();
        return;
    }
#ifdef _WIN32
    windows::PlayStopSound(); // Qt's beep is the default sound, not the stop icon's
#else
    QApplication::beep();
#endif
}

void setBeepPlayer(std::function<void()> player)
{
    beepPlayer() = std::move(player);
}

} // namespace toolkit
