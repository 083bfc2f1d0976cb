// cyrusbeck-steps: the clipping pass of one segment drawn step by step beside its table, every
// number and pixel from the very pass the program draws with.
#include "reading/Version.h"
#include "steps/core/QtArguments.h"
#include "steps/core/StepsCommandLine.h"
#include "steps/pages/Worksheet.h"
#include "steps/ui/StepsWindow.h"
#include "steps/ui/Translations.h"
#include "toolkit/CommandLine.h"
#include "toolkit/DisplayStart.h"
#include "toolkit/FileSizeLimit.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <optional>
#include <random>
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

// A worksheet is painted with no window and none of the window system's options.
int WriteWorksheetAndExit(const StepsStart &start, const char *program)
{
    toolkit::PaintWithoutADisplay();
    int argc = 1;
    char *argv[] = {const_cast<char *>(program), nullptr};
    QApplication app(argc, argv);
    const StepsTranslations translations;
    const KeyPlace key = start.noKey ? KeyPlace::LeftOut
                         : start.key ? KeyPlace::OwnFile
                                     : KeyPlace::AfterTheSheets;
    const WorksheetRequest request{start.seed ? *start.seed : std::random_device()(),
                                   start.sheet,
                                   start.level,
                                   start.variants,
                                   key,
                                   start.shape};
    // A name whose bytes are not in the system's encoding would be written under another name.
    const auto fileName = [](const char *option, const std::string &bytes) -> std::optional<QString> {
        if (std::optional<QString> path = toolkit::FileNameArgument(bytes))
            return path;
        std::fprintf(stderr, "cyrusbeck-steps: %s: the file name is not valid in this system's encoding\n",
                     option);
        return std::nullopt;
    };
    const std::optional<QString> path = fileName("--worksheet", *start.worksheet);
    const std::optional<QString> keyPath = start.key ? fileName("--key", *start.key) : QString();
    if (!path || !keyPath)
        return 2;
    if (const std::optional<WriteFailure> failure = WriteWorksheet(*path, request, *keyPath)) {
        std::fprintf(stderr, "cyrusbeck-steps: cannot write %s: %s\n",
                     QFile::encodeName(failure->path).constData(), failure->reason.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    toolkit::ReportFileSizeLimitAsAWriteError();
    // --help, --version and a refused command line are answered before any display is needed.
    const std::vector<std::string> arguments = WithoutQtOptions(toolkit::ProgramArguments(argc, argv));
    const auto parsed = ParseStepsCommandLine(arguments);
    if (const StepsExit *exit = std::get_if<StepsExit>(&parsed))
        return Finish(*exit);
    const StepsStart &start = std::get<StepsStart>(parsed);
    if (start.worksheet)
        return WriteWorksheetAndExit(start, argc > 0 ? argv[0] : "cyrusbeck-steps");

    std::optional<toolkit::DisplayStart> opening(std::in_place, "cyrusbeck-steps");
    QApplication app(argc, argv);
    opening.reset();

    QApplication::setApplicationName(QStringLiteral("cyrusbeck-steps"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion()));
    QApplication::setDesktopFileName(QStringLiteral("cyrusbeck-steps"));
    const StepsTranslations translations;

    StepsWindow window(start.window, start.segments);
    // Problems at random: the seed's first shown, or one of a seed of its own.
    if (start.seed || start.kind || start.level != ProblemLevel::Plain
        || start.shape != WindowShape::Rectangle) {
        window.setProblemSource(start.seed ? *start.seed : std::random_device()(), start.kind,
                                start.seed ? 1 : 0, start.level, start.shape);
        if (!start.seed)
            window.newProblem();
    }
    if (start.practice)
        window.setPractising(true);
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/cyrusbeck-steps-48.png")));
    window.show();
    return app.exec();
}
