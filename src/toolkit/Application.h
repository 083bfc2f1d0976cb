// The application object: runs the event loop, and catches an error that escapes an event handler,
// shows it and goes on.
#pragma once

#include <QApplication>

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

} // namespace toolkit
