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

} // namespace

void showErrorDialog(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box.move(frame.topLeft());
    }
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
