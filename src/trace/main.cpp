// cyrusbeck-trace: the worked solution of the clipping pass for segments and a window given in grid
// units, printed with the very numbers the program computes.
#include "TraceInput.h"
#include "TraceRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cyrusbeck-trace"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYRUSBECK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the worked Cyrus-Beck solution of each segment against the window: the corners and\n"
        "inner normals, W, D·N, W·N and t of every edge, t_enter and t_leave, and the visible part in\n"
        "grid units and in pixels of the program's field. All input is in grid units.\n"
        "With no --segment, segments are read from standard input, one per line.\n"
        "Numbers are whole, separated by commas or spaces. Exit status 2 if any input was refused."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption windowOption(QStringLiteral("window"),
                                          QStringLiteral("The window by its sides: left,bottom,right,top."),
                                          QStringLiteral("L,B,R,T"));
    const QCommandLineOption segmentOption(
        QStringLiteral("segment"), QStringLiteral("A segment by its ends: x1,y1,x2,y2 (may be repeated)."),
        QStringLiteral("x1,y1,x2,y2"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("One JSON object per segment, one per line."));
    parser.addOption(windowOption);
    parser.addOption(segmentOption);
    parser.addOption(jsonOption);

    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "cyrusbeck-trace: " << parser.errorText().toStdString() << std::endl;
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        std::cerr << "cyrusbeck-trace: unexpected argument: "
                  << parser.positionalArguments().first().toStdString() << std::endl;
        return 2;
    }
    if (!parser.isSet(windowOption)) {
        std::cerr << "cyrusbeck-trace: the window is missing: --window=left,bottom,right,top" << std::endl;
        return 2;
    }
    const WindowOrError window = ParseWindow(parser.value(windowOption).toStdString());
    if (const InputError *error = std::get_if<InputError>(&window)) {
        std::cerr << RefusalLine("--window", *error) << std::endl;
        return 2;
    }

    TraceRun run(std::get<TraceWindow>(window), parser.isSet(jsonOption), std::cout, std::cerr);
    const QStringList segments = parser.values(segmentOption);
    if (!segments.isEmpty()) {
        for (int i = 0; i < segments.size(); ++i)
            run.Answer(segments[i].toStdString(), "--segment " + std::to_string(i + 1));
    } else {
        std::string line;
        for (int number = 1; std::getline(std::cin, line); ++number)
            if (!IsBlankLine(line))
                run.Answer(line, "line " + std::to_string(number));
    }
    return run.Status();
}
