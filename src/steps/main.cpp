// cyrusbeck-steps: the clipping pass of one segment drawn step by step beside its table, every
// number and pixel from the very pass the program draws with.
#include "StepsCommandLine.h"
#include "StepsWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Prints what the command line asked for; false when the output could not be written.
bool Print(std::FILE *stream, const std::string &text)
{
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
}

int Finish(const StepsExit &exit)
{
    Print(stderr, exit.err);
    if (!exit.out.empty() && !Print(stdout, exit.out)) {
        Print(stderr, "cyrusbeck-steps: cannot write the output\n");
        return 1;
    }
    return exit.status;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and a refused command line are answered before any display is needed.
    const std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    bool qtOptions = false; // Qt's own (-platform, -style, ...) are the application's to take
    for (const std::string &a : raw)
        qtOptions = qtOptions || (a.size() > 1 && a[0] == '-' && a[1] != '-' && a != "-h" && a != "-v");
    if (!qtOptions) {
        const auto parsed = ParseStepsCommandLine(raw);
        if (const StepsExit *exit = std::get_if<StepsExit>(&parsed))
            return Finish(*exit);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cyrusbeck-steps"));
    QApplication::setApplicationVersion(QStringLiteral(CYRUSBECK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("cyrusbeck-steps"));
    QTranslator own, qt;
    if (own.load(QLocale(), QStringLiteral("cyrusbeck-steps"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&own);
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);

    std::vector<std::string> arguments;
    for (const QString &a : QApplication::arguments().mid(1))
        arguments.push_back(a.toStdString());
    const auto parsed = ParseStepsCommandLine(arguments);
    if (const StepsExit *exit = std::get_if<StepsExit>(&parsed))
        return Finish(*exit);
    const StepsStart &start = std::get<StepsStart>(parsed);

    StepsWindow window(start.window, start.segments);
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/cyrusbeck-steps-48.png")));
    window.show();
    return app.exec();
}
