#pragma once

#include <QByteArray>
#include <QString>

struct SaveResult
{
    bool ok = false;
    int errorNumber = 0; // the system's errno of the step that failed
    QString reason;      // for the user: see systemReason()
};

// Writes bytes to a file so that a failure of any kind (full disk, quota, a
// short write, a failed flush) leaves the old file whole: through a temporary
// file beside it that replaces the file only once every byte is on disk. A
// file the user may write in a folder that refuses new files is written in
// place (keeping its permissions); a device is always written in place.
SaveResult saveBytes(const QString &path, const QByteArray &bytes);
