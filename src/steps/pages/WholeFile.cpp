#include "WholeFile.h"

#include "steps/words/StepsTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

QString WriteWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // A device or a pipe would be replaced by an ordinary file under its name (a temporary file is
    // renamed over it): it is refused instead. A folder keeps Qt's own reason.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return StepsTranslation::tr("it is a device or a pipe, not an ordinary file");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // Where the file itself may be written, what failed is making the temporary file beside
        // it; the system's reason alone ("No such file or directory" for /proc/version) would
        // not say so.
        const QString folder = target.absolutePath();
        if (target.isDir() || !QFileInfo(folder).isDir() || (target.exists() && !target.isWritable()))
            return file.errorString();
        return StepsTranslation::tr("no new file can be made in %1 (%2)")
            .arg(QDir::toNativeSeparators(folder), file.errorString());
    }
    WholeWrites whole(file);
    const bool written = write(whole) && !whole.failed();
    // The last buffered bytes go out with flush(); Qt 6.4's commit() can miss that flush's failure
    // and put a truncated file under the name, so it is asked first.
    const bool flushed = written && file.flush();
    if (flushed)
        return file.commit() ? QString() : file.errorString();
    // A write the system took only in part has no reason of its own; writing the rest again gives
    // the system's (a full disk, a size limit).
    const QString unknown = QFile().errorString();
    if (file.errorString() == unknown)
        file.flush();
    QString reason = file.errorString();
    if (reason.isEmpty() || reason == unknown)
        reason = StepsTranslation::tr("the file could not be written in full");
    file.cancelWriting();
    return reason;
}
