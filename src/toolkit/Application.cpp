/*
 * Keeps the program running when an event handler throws. runHandler and notify both catch the
 * exception and pass it to report, which shows it in a message box or, without an Application
 * object, logs it.
 */
#include "Application.h"

#include "Fonts.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace toolkit {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_title(titleFromProgramPath(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
{
    installFontSubstitutes();
}

QString Application::titleFromProgramPath(const QString &path)
{
    // "MyTool.v2.exe" gives "MyTool" and so the title "Mytool". A name that starts with a dot
    // gives an empty title.
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

namespace {

QString describe(const std::exception_ptr &error)
{
    try {
        // An exception_ptr cannot be looked into, so the error is thrown again to learn its type.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void report(const std::exception_ptr &error)
{
    // The cast gives null both when no application object exists and when it is of another class.
    if (auto *app = qobject_cast<Application *>(QCoreApplication::instance()))
        app->showError(describe(error));
    else
        qWarning("%s", qUtf8Printable(describe(error)));
}

} // namespace

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        report(std::current_exception());
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(std::current_exception());
    }
    // After an error the event counts as not handled.
    return false;
}

void Application::showError(const QString &text)
{
    // Owned by the active window, as the error dialog is.
    QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok, activeWindow());
    box.exec();
}

} // namespace toolkit
