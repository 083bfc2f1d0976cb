#include "WholeFile.h"

#include "steps/words/StepsTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

// Hands every byte on to the file, writing again what the system took only in part, and remembers
// the first write it could not finish, with the system's reason. A short write that the writer
// itself lets pass (Qt's PDF writer stops writing at one and reports nothing) still fails the file.
class WholeWrites : public QIODevice
{
public:
    explicit WholeWrites(QIODevice &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly);
    }

    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failed)
            return -1;
        for (qint64 done = 0; done < length;) {
            const qint64 written = m_file.write(data + done, length - done);
            if (written <= 0) {
                m_failed = true;
                return -1;
            }
            done += written;
        }
        return length;
    }

private:
    QIODevice &m_file;
    bool m_failed = false;
};

// One file on its way: open beside its name, then written and flushed, then committed.
class PendingFile
{
public:
    explicit PendingFile(const QString &path)
        : m_target(path)
        , m_file(path)
    {}

    // The reason it cannot be opened, or an empty string.
    QString open()
    {
        // A device or a pipe would be replaced by an ordinary file under its name (a temporary file
        // is renamed over it): it is refused instead. A folder keeps Qt's own reason.
        if (m_target.exists() && !m_target.isFile() && !m_target.isDir())
            return StepsTranslation::tr("it is a device or a pipe, not an ordinary file");
        if (m_file.open(QIODevice::WriteOnly))
            return QString();
        // Where the file itself may be written, what failed is making the temporary file beside
        // it; the system's reason alone ("No such file or directory" for /proc/version) would not
        // say so.
        const QString folder = m_target.absolutePath();
        if (m_target.isDir() || !QFileInfo(folder).isDir() || (m_target.exists() && !m_target.isWritable()))
            return m_file.errorString();
        return StepsTranslation::tr("no new file can be made in %1 (%2)")
            .arg(QDir::toNativeSeparators(folder), m_file.errorString());
    }

    // Every byte out and flushed: the reason it could not be, or an empty string.
    QString write(const std::function<bool(QIODevice &)> &write)
    {
        WholeWrites whole(m_file);
        const bool written = write(whole) && !whole.failed();
        // The last buffered bytes go out with flush(); Qt 6.4's commit() can miss that flush's
        // failure and put a truncated file under the name, so it is asked first.
        if (written && m_file.flush())
            return QString();
        // A write the system took only in part has no reason of its own; writing the rest again
        // gives the system's (a full disk, a size limit).
        const QString unknown = QFile().errorString();
        if (m_file.errorString() == unknown)
            m_file.flush();
        QString reason = m_file.errorString();
        if (reason.isEmpty() || reason == unknown)
            reason = StepsTranslation::tr("the file could not be written in full");
        return reason;
    }

    QString commit() { return m_file.commit() ? QString() : m_file.errorString(); }

private:
    QFileInfo m_target;
    QSaveFile m_file; // cancelled, its temporary file removed, unless committed
};

} // namespace

QString WriteWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const std::optional<WriteFailure> failure = WriteWholeFiles({{path, write}});
    return failure ? failure->reason : QString();
}

std::optional<WriteFailure> WriteWholeFiles(const std::vector<FileWrite> &files)
{
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (const FileWrite &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.path));
        if (const QString reason = pending.back()->open(); !reason.isEmpty())
            return WriteFailure{file.path, reason};
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (const QString reason = pending[i]->write(files[i].write); !reason.isEmpty())
            return WriteFailure{files[i].path, reason};
    // Each is whole beside its name; a name lost at the last step (a rename refused) takes back
    // the files already committed, so that none is left without the others.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const QString reason = pending[i]->commit(); !reason.isEmpty()) {
            for (std::size_t k = 0; k < i; ++k)
                QFile::remove(files[k].path);
            return WriteFailure{files[i].path, reason};
        }
    }
    return std::nullopt;
}
