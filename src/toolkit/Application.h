// The application object: runs the event loop, and catches an error that escapes an event handler,
// shows it and goes on.
#pragma once

#include <QApplication>

#include <functional>

namespace toolkit {

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // The program file's name up to its first dot, every letter after the first in lower case.
    static QString titleFromProgramPath(const QString &path);
    QString title() const { return m_title; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Message box with the error's text, the title as caption, the stop icon and "OK".
    void showError(const QString &text);

private:
    QString m_title;
};

// Runs an event handler of ours and shows an error that escapes it as the application does, then
// returns, so the event loop goes on. Catching it here, before it reaches Qt's own frames (which
// are not built to unwind), leaves nothing of Qt's half-done; notify() is only the last resort.
void runHandler(const std::function<void()> &handler);

} // namespace toolkit
