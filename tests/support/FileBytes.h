#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes as they stand on disk; "unreadable" when it cannot be read,
// so that a missing file never equals an expected empty one.
QByteArray readAll(const QString &path);
// Writes the bytes as given, with no save-file or encoding in between.
bool writeRaw(const QString &path, const QByteArray &bytes);
