#pragma once

#include "SheetCodec.h"

#include <QString>

// Opening and saving a style sheet. Errors come back as values with the
// system's reason; nothing here talks to the user.
struct SheetRead
{
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Ok;
    DecodedSheet sheet;
    QString error;
};

SheetRead readSheetFile(const QString &path);

struct SheetWrite
{
    bool ok = false;
    SheetFormat format; // what was written
    QString error;
};

// Writes the whole text through a temporary file, so a failed write leaves the
// old file whole.
SheetWrite writeSheetFile(const QString &path, const QString &text, SheetFormat format);
