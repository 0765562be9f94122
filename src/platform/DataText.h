#pragma once

#include <QByteArray>
#include <QString>

// The program's own data files (catalogue, language file) are windows-1250;
// one that starts with a UTF-8 byte-order mark is UTF-8. In such a file a
// byte-order mark at the start of a line (a second one at the start of the
// file, or one where files were joined) is dropped: every reader of data
// files sees the same line starts.
QString decodeDataFile(const QByteArray &bytes);

// ok is set to false when a character has no windows-1250 form.
QByteArray encodeWindows1250(const QString &text, bool *ok = nullptr);
QString decodeWindows1250(const QByteArray &bytes);
