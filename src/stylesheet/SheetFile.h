#pragma once

#include "SheetCodec.h"

#include <QString>

// Opening and saving a style sheet. Errors come back as values with the
// system's reason in Czech; nothing here talks to the user.
struct SheetRead
{
    enum class Status {
        Ok,
        Missing,     // no file by that name: a new sheet may be saved there
        Unreadable,  // the system refused to read it (error says why)
        NotText,     // a picture, a program, a file in an encoding we do not read
        InvalidUtf8, // a UTF-8 mark and then bytes that are not UTF-8 (at line)
    };
    Status status = Status::Ok;
    DecodedSheet sheet;
    QString error;
    qsizetype line = 0;
};

SheetRead readSheetFile(const QString &path);

struct SheetWrite
{
    bool ok = false;
    SheetFormat format; // what was written
    QString error;
};

// Writes the editor's text (UTF-8) in the sheet's format; a failed write
// leaves the old file whole (see saveBytes).
SheetWrite writeSheetFile(const QString &path, const QByteArray &text, SheetFormat format);
