/*
 * Collects the arguments as byte strings and converts one to a file name.
 */
#include "CommandLine.h"

#include "WindowsCalls.h"

#include <QByteArray>
#include <QFile>

namespace toolkit {

std::vector<std::string> ProgramArguments(int argc, char **argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return windows::WideArguments();
#else
    // With argc 0 the range is empty instead of starting past its end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
}

std::optional<QString> FileNameArgument(const std::string &bytes)
{
#ifdef _WIN32
    return QString::fromStdString(bytes);
#else
    const QByteArray name(bytes.c_str());
    const QString path = QFile::decodeName(name);
    // Undecodable bytes come back changed and would name another file, hence nullopt.
    if (QFile::encodeName(path) != name)
        return std::nullopt;
    return path;
#endif
}

} // namespace toolkit
