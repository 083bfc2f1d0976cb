#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace toolkit {

namespace {

std::function<void()> &beepPlayer()
{
    static std::function<void()> player;
    return player;
}

// A message box that takes its final size when it is shown, and is then centred on the screen.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void showErrorDialog(const QString &text)
{
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.exec();
}

void errorBeep()
{
    if (beepPlayer())
        beepPlayer()();
    else
        QApplication::beep();
}

void setBeepPlayer(std::function<void()> player)
{
    beepPlayer() = std::move(player);
}

} // namespace toolkit
