/*
 * Opens and saves style-sheet files and returns each outcome as a value. readSheetFile first tells
 * a missing path from one that exists, then one the system cannot read from one that decodeSheet
 * rejects. System failures carry a reason built by systemReason. writeSheetFile encodes through
 * encodeSheet and writes with saveBytes.
 */
#include "SheetFile.h"

#include "savefile/SaveBytes.h"
#include "savefile/SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

SheetRead readSheetFile(const QString &path)
{
    SheetRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = SheetRead::Status::Missing;
        return result;
    }
    // From here on, every early return is Unreadable unless decoding succeeds later on.
    result.status = SheetRead::Status::Unreadable;
    if (info.isDir()) {
        // A directory exists but is not a file, so it is reported with the system's reason for a
        // directory.
        result.error = systemReason(EISDIR);
        return result;
    }
    QFile file(path);
    // errno is cleared so that a non-zero value afterwards comes from this open; if none was set,
    // Qt's error text serves as the reason.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = errno ? systemReason(errno) : systemReason(0, file.errorString());
        return result;
    }
    errno = 0;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = errno ? systemReason(errno) : systemReason(0, file.errorString());
        return result;
    }
    const SheetDecode decoded = decodeSheet(bytes);
    switch (decoded.status) {
    case SheetDecode::Status::Ok:
        result.status = SheetRead::Status::Ok;
        result.sheet = decoded.sheet;
        break;
    case SheetDecode::Status::NotText: result.status = SheetRead::Status::NotText; break;
    case SheetDecode::Status::InvalidUtf8:
        result.status = SheetRead::Status::InvalidUtf8;
        result.line = decoded.line;
        break;
    }
    return result;
}

SheetWrite writeSheetFile(const QString &path, const QByteArray &text, SheetFormat format)
{
    SheetWrite result;
    const EncodedSheet encoded = encodeSheet(text, format);
    const SaveResult saved = saveBytes(path, encoded.bytes);
    result.ok = saved.ok;
    result.error = saved.reason;
    if (saved.ok)
        result.format = encoded.format;
    return result;
}
