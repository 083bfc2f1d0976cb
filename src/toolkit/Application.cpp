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
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

void Application::showError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace toolkit
