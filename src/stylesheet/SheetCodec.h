#pragma once

#include <QByteArray>
#include <QString>

// How a style sheet's bytes stand on disk, kept so that saving writes them back
// the same way.
struct SheetFormat
{
    enum class Encoding { Windows1250, Utf8, Utf8Bom };
    enum class LineEnd { CrLf, Lf, Cr };

    Encoding encoding = Encoding::Windows1250;
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const SheetFormat &) const = default;
};

struct DecodedSheet
{
    QString text; // lines separated by "\n"
    SheetFormat format;
};

// Finds the encoding (a UTF-8 byte-order mark, else valid UTF-8 with non-ASCII
// bytes, else windows-1250) and the line end (the first one in the file; CR LF
// when there is none).
DecodedSheet decodeSheet(const QByteArray &bytes);

struct EncodedSheet
{
    QByteArray bytes;
    SheetFormat format; // as written: windows-1250 becomes UTF-8 when it cannot store a character
};

// The bytes of the text in the given format. No character is ever replaced:
// text that windows-1250 cannot store is written as UTF-8 instead.
EncodedSheet encodeSheet(const QString &text, SheetFormat format);
