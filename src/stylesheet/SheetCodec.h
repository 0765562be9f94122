#pragma once

#include <QByteArray>
#include <QString>

// How a style sheet's bytes stand on disk, kept so that saving writes them back
// the same way.
struct SheetFormat
{
    enum class Encoding { Windows1250, Utf8, Utf8Bom, Utf16Le, Utf16Be };
    enum class LineEnd { CrLf, Lf, Cr };

    Encoding encoding = Encoding::Windows1250;
    LineEnd lineEnd = LineEnd::CrLf; // what new lines get: the sheet's first line end

    bool operator==(const SheetFormat &) const = default;
};

// The sheet's text as the editor holds it: UTF-8 bytes with every line's own
// line end, exactly as in the file (no conversion either way).
struct DecodedSheet
{
    QByteArray text;
    SheetFormat format;
};

struct SheetDecode
{
    enum class Status {
        Ok,
        NotText,    // NUL bytes outside UTF-16, or no encoding we read takes the bytes
        InvalidUtf8 // a UTF-8 byte-order mark, then bytes that are not UTF-8
    };
    Status status = Status::Ok;
    DecodedSheet sheet;
    qsizetype line = 0; // InvalidUtf8: the first line (from 1) holding a bad byte
};

// Finds the encoding: a UTF-16 or UTF-8 byte-order mark; else ASCII (UTF-8
// when it opens with @charset "UTF-8", else windows-1250); else valid UTF-8;
// else windows-1250. What is accepted encodes back to the very same bytes.
SheetDecode decodeSheet(const QByteArray &bytes);

struct EncodedSheet
{
    QByteArray bytes;
    SheetFormat format; // as written: windows-1250 becomes UTF-8 when it cannot store a character
};

// The bytes of the editor's text (UTF-8) in the given format. No character is
// ever replaced: text that windows-1250 cannot store is written as UTF-8.
EncodedSheet encodeSheet(const QByteArray &text, SheetFormat format);

// The first line end of a text, CR LF when it has none.
SheetFormat::LineEnd firstLineEnd(const QByteArray &text);

// The characters of a line end.
QByteArray lineEndBytes(SheetFormat::LineEnd lineEnd);

// Text built with "\n" (or any mix of line ends) with each line end made the
// given one, ready to append to a sheet.
QString withLineEnds(const QString &text, SheetFormat::LineEnd lineEnd);

// Where the first byte that is not strict UTF-8 stands (overlong forms,
// surrogates and cut-off sequences included); -1 when all are valid.
qsizetype firstInvalidUtf8(const char *data, qsizetype size);
