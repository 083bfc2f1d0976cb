// Every file the step view writes is written whole or not at all: into a temporary file beside it,
// which takes the file's name only once every byte is out. On any failure (a full disk, a write
// error, a size limit) the name keeps what it held before, or stays free. A name that is a device
// or a pipe is refused and left as it is.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

// Told after each page of a long write how many of how many are done; false stops the write, and
// the file is left unwritten as after any failure.
using PageProgress = std::function<bool(int done, int total)>;

// write fills the device and says whether it could. The reason it failed, or an empty string once
// the file stands whole under its name.
QString WriteWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write);

// Several files that belong together (a worksheet and its key): every one written whole, or none
// of them left under its name. The first that failed and why, or nothing.
struct FileWrite
{
    QString path;
    std::function<bool(QIODevice &)> write;
};
struct WriteFailure
{
    QString path, reason;
};
std::optional<WriteFailure> WriteWholeFiles(const std::vector<FileWrite> &files);
