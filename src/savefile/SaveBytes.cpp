#include "SaveBytes.h"

#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

SaveResult failure(int errorNumber, const QString &qtText)
{
    SaveResult result;
    result.errorNumber = errorNumber;
    result.reason = errorNumber ? systemReason(errorNumber) : systemReason(0, qtText);
    return result;
}

// Every write goes straight to the system (the device is unbuffered), so a
// short or failed write is seen here and not lost in a later flush.
bool writeAll(QFileDevice &file, const QByteArray &bytes, int *errorNumber)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            *errorNumber = errno ? errno : EIO;
            return false;
        }
        done += n;
    }
    // Space a file system promised but could not give shows up only here.
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *errorNumber = errno;
        return false;
    }
    return true;
}

SaveResult saveInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int openError = errno;
        return failure(openError, file.errorString());
    }
    int errorNumber = 0;
    if (!writeAll(file, bytes, &errorNumber))
        return failure(errorNumber, file.errorString());
    errno = 0;
    file.close();
    const int closeError = errno;
    if (file.error() != QFileDevice::NoError)
        return failure(closeError, file.errorString());
    return {true, 0, {}};
}

} // namespace

SaveResult saveBytes(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return saveInPlace(path, bytes); // a device: there is nothing to rename over it

    QSaveFile file(path);
    // Qt takes this way only when the folder refuses the temporary file (EACCES).
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int openError = errno; // before anything else can change it
        return failure(info.isDir() ? EISDIR : openError, file.errorString());
    }
    int errorNumber = 0;
    if (!writeAll(file, bytes, &errorNumber)) {
        file.cancelWriting();
        return failure(errorNumber, file.errorString());
    }
    errno = 0;
    if (!file.commit()) {
        const int commitError = errno;
        return failure(commitError, file.errorString());
    }
    return {true, 0, {}};
}
