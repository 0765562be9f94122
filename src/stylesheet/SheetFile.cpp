#include "SheetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

SheetRead readSheetFile(const QString &path)
{
    SheetRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = SheetRead::Status::Missing;
        return result;
    }
    QFile file(path);
    if (info.isDir()) {
        result.status = SheetRead::Status::Unreadable;
        result.error = QStringLiteral("Is a directory");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = SheetRead::Status::Unreadable;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = SheetRead::Status::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.sheet = decodeSheet(bytes);
    return result;
}

SheetWrite writeSheetFile(const QString &path, const QString &text, SheetFormat format)
{
    SheetWrite result;
    const EncodedSheet encoded = encodeSheet(text, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) != encoded.bytes.size() || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    result.format = encoded.format;
    return result;
}
