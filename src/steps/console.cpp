// cyrusbeck-steps.com, on Windows: the console's way to cyrusbeck-steps.exe. The .exe is a window
// program, so that the Start menu opens no console with it, and a window program has no console of
// its own: typed at a prompt, it would print nothing and the prompt would not wait for it. A console
// runs a .com before the .exe of the same name; this one starts the .exe beside it with the same
// arguments and the console's own input and outputs, waits for it, and ends with its status, so
// that --help, --worksheet and their refusals print where they were typed and %ERRORLEVEL% is the
// program's. (Attaching the .exe to its parent's console instead would print after the next prompt,
// with the status lost.)
#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>

int main(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyrusbeck-steps.exe"));

    QProcess steps;
    steps.setProcessChannelMode(QProcess::ForwardedChannels);
    steps.setInputChannelMode(QProcess::ForwardedInputChannel);
    steps.start(program, arguments);
    if (!steps.waitForStarted(-1)) {
        std::fprintf(stderr, "cyrusbeck-steps: cannot start %s: %s\n",
                     QDir::toNativeSeparators(program).toLocal8Bit().constData(),
                     steps.errorString().toLocal8Bit().constData());
        return 1;
    }
    steps.waitForFinished(-1);
    return steps.exitStatus() == QProcess::NormalExit ? steps.exitCode() : 1;
}
