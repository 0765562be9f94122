/*
 * Converts a style sheet's bytes into the editor's UTF-8 text and back, and records the encoding
 * and first line end in a SheetFormat so that a save writes the file the same way. decodeSheet
 * tries the following in order: a UTF-16 mark, NUL bytes, a UTF-8 mark, pure ASCII, strict UTF-8
 * and then windows-1250. Each step that accepts the bytes ends in firstLineEnd. encodeSheet undoes
 * the chosen encoding. When windows-1250 cannot hold the text, it falls back to UTF-8. asciiRunEnd
 * is the fast scan behind both isAscii and firstInvalidUtf8.
 */
#include "SheetCodec.h"

#include "platform/DataText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {

// Byte-order marks as they stand at the start of a file: decodeSheet matches them with startsWith,
// and encoding puts them back in front.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");

// Where the run of ASCII bytes from i ends, eight bytes at a time: sheets are
// mostly ASCII, and this scan is most of the time it takes to open a big one.
qsizetype asciiRunEnd(const unsigned char *s, qsizetype i, qsizetype size)
{
    // A byte of 0x80 or more has its top bit set, so any non-ASCII byte in the word makes the AND
    // non-zero; memcpy reads the eight bytes with no alignment needed.
    constexpr quint64 highBits = 0x8080808080808080ULL;
    for (quint64 word; i + 8 <= size; i += 8) {
        std::memcpy(&word, s + i, 8);
        if (word & highBits)
            break;
    }
    // The byte loop finds the exact byte inside the word that stopped the fast loop, or finishes
    // the tail. For example, "abcdefgh" followed by two bytes above 0x7F (size 10) passes the
    // first word, stops at i = 8 and returns 8.
    while (i < size && s[i] < 0x80)
        ++i;
    return i;
}

bool isAscii(const QByteArray &bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    // An empty array gives 0 == 0 and counts as ASCII, so an empty file opens as windows-1250.
    return asciiRunEnd(s, 0, bytes.size()) == bytes.size();
}

// An ASCII sheet that names UTF-8 as its encoding gets new characters in UTF-8.
bool declaresUtf8(const QByteArray &bytes)
{
    // The pattern is anchored at the very start, ignores case and takes either quote. Only the
    // first 64 bytes are looked at, and the Latin-1 view is exact because only ASCII bytes reach
    // this call.
    static const QRegularExpression charset(QStringLiteral(R"(^@charset\s+["']utf-8["'])"),
                                            QRegularExpression::CaseInsensitiveOption);
    return charset.match(QString::fromLatin1(bytes.left(64))).hasMatch();
}

// The line (from 1) that holds a position; CR LF, LF and CR each end a line.
qsizetype lineOf(const QByteArray &text, qsizetype position)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < position; ++i) {
        if (text.at(i) == '\n' || (text.at(i) == '\r' && (i + 1 >= text.size() || text.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

SheetDecode notText()
{
    SheetDecode result;
    result.status = SheetDecode::Status::NotText;
    return result;
}

QByteArray encodeUtf16(const QString &text, SheetFormat::Encoding encoding)
{
    const bool le = encoding == SheetFormat::Encoding::Utf16Le;
    QStringEncoder encoder(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    // The mark comes first, then the code units in the same byte order.
    return (le ? kUtf16LeBom : kUtf16BeBom) + QByteArray(encoder(text));
}

SheetDecode decodeUtf16(const QByteArray &bytes, SheetFormat::Encoding encoding)
{
    // An odd byte count cannot be a whole number of UTF-16 code units.
    if (bytes.size() % 2 != 0)
        return notText();
    // The mark is taken off here; a second one is a character of the text.
    QStringDecoder decoder(encoding == SheetFormat::Encoding::Utf16Le ? QStringDecoder::Utf16LE
                                                                      : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // sliced(2) skips the mark that decodeSheet found with startsWith.
    const QString text = decoder(QByteArrayView(bytes).sliced(2));
    // A NUL character is refused just as NUL bytes are refused in 8-bit files.
    if (decoder.hasError() || text.contains(QChar(0)))
        return notText();
    SheetDecode result;
    result.sheet.text = text.toUtf8();
    result.sheet.format.encoding = encoding;
    // The line end is read from the UTF-8 copy; it holds the same characters in the same order.
    result.sheet.format.lineEnd = firstLineEnd(result.sheet.text);
    // Lone surrogates have no UTF-8 form: such a file is not text we can keep.
    if (encodeUtf16(QString::fromUtf8(result.sheet.text), encoding) != bytes)
        return notText();
    // The round trip above guarantees that saving in this format gives back the very bytes that
    // were read.
    return result;
}

} // namespace

// Validates without decoding. Lead bytes 80–C1 and F5–FF are refused at once, and E0, ED, F0 and
// F4 narrow the allowed range of the second byte. For example, E0 80 80 fails because 80 is below
// A0.
qsizetype firstInvalidUtf8(const char *data, qsizetype size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            i = asciiRunEnd(s, i, size);
            continue;
        }
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return i;
        }
        if (i + extra >= size)
            return i; // cut off at the end
        if (s[i + 1] < low || s[i + 1] > high)
            return i;
        // Only the second byte has a narrowed range; the others need just the 10xxxxxx pattern.
        for (int k = 2; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += extra + 1;
    }
    // -1 only when every byte was consumed as part of a valid sequence.
    return -1;
}

SheetFormat::LineEnd firstLineEnd(const QByteArray &text)
{
    const qsizetype cr = text.indexOf('\r');
    const qsizetype lf = text.indexOf('\n');
    // Text with no line end gets CR LF for the lines added to it.
    if (cr < 0 && lf < 0)
        return SheetFormat::LineEnd::CrLf;
    // An LF before any CR means LF line ends; a CR LF pair always has its CR first, so it goes on
    // to the next test.
    if (cr < 0 || (lf >= 0 && lf < cr))
        return SheetFormat::LineEnd::Lf;
    // A CR in the last byte, or one not followed by LF, means CR line ends. For example, "a\r\nb"
    // has cr = 1 followed by '\n', so it is CR LF.
    return cr + 1 < text.size() && text.at(cr + 1) == '\n' ? SheetFormat::LineEnd::CrLf : SheetFormat::LineEnd::Cr;
}

QByteArray lineEndBytes(SheetFormat::LineEnd lineEnd)
{
    switch (lineEnd) {
    case SheetFormat::LineEnd::CrLf: return QByteArrayLiteral("\r\n");
    case SheetFormat::LineEnd::Lf: return QByteArrayLiteral("\n");
    case SheetFormat::LineEnd::Cr: return QByteArrayLiteral("\r");
    }
    return {};
}

QString withLineEnds(const QString &text, SheetFormat::LineEnd lineEnd)
{
    const QString end = QString::fromLatin1(lineEndBytes(lineEnd));
    QString result;
    // An extra eighth leaves room for the growth when single-character ends become CR LF.
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            // A CR LF pair is consumed as one line end; a lone CR and a lone LF each give one. For
            // example, "a\r\nb\nc" with Cr gives "a\rb\rc".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += end;
        } else if (c == QLatin1Char('\n')) {
            result += end;
        } else {
            result += c;
        }
    }
    return result;
}

SheetDecode decodeSheet(const QByteArray &bytes)
{
    // UTF-16 is tested before the NUL check, because ASCII text in UTF-16 is full of NUL bytes.
    if (bytes.startsWith(kUtf16LeBom))
        return decodeUtf16(bytes, SheetFormat::Encoding::Utf16Le);
    if (bytes.startsWith(kUtf16BeBom))
        return decodeUtf16(bytes, SheetFormat::Encoding::Utf16Be);
    if (bytes.contains('\0'))
        return notText();

    SheetDecode result;
    SheetFormat &format = result.sheet.format;
    if (bytes.startsWith(kUtf8Bom)) {
        // The stored text leaves the mark out; encodeSheet puts it back for Utf8Bom.
        const QByteArray text = bytes.sliced(kUtf8Bom.size());
        const qsizetype bad = firstInvalidUtf8(text.constData(), text.size());
        if (bad >= 0) {
            // Never a silent replacement: the user is told where the file goes wrong.
            result.status = SheetDecode::Status::InvalidUtf8;
            // The line counts from the text after the mark; the mark holds no line end, so it is
            // the file's line too.
            result.line = lineOf(text, bad);
            return result;
        }
        format.encoding = SheetFormat::Encoding::Utf8Bom;
        result.sheet.text = text;
    } else if (isAscii(bytes)) {
        // Pure ASCII has the same bytes in UTF-8 and windows-1250, so the choice only decides how
        // characters added later are saved.
        format.encoding = declaresUtf8(bytes) ? SheetFormat::Encoding::Utf8 : SheetFormat::Encoding::Windows1250;
        result.sheet.text = bytes;
    } else if (firstInvalidUtf8(bytes.constData(), bytes.size()) < 0) {
        format.encoding = SheetFormat::Encoding::Utf8;
        result.sheet.text = bytes;
    } else {
        // The last resort: bytes that are neither ASCII nor valid UTF-8 are read as windows-1250.
        const QString text = decodeWindows1250(bytes);
        if (text.contains(QChar::ReplacementCharacter))
            return notText(); // a byte that windows-1250 leaves undefined
        format.encoding = SheetFormat::Encoding::Windows1250;
        result.sheet.text = text.toUtf8();
    }
    // Each accepting branch reaches this line, so every Ok result carries the first line end of
    // its stored text.
    format.lineEnd = firstLineEnd(result.sheet.text);
    return result;
}

EncodedSheet encodeSheet(const QByteArray &text, SheetFormat format)
{
    switch (format.encoding) {
    case SheetFormat::Encoding::Utf8: return {text, format};
    case SheetFormat::Encoding::Utf8Bom: return {kUtf8Bom + text, format};
    case SheetFormat::Encoding::Utf16Le:
    case SheetFormat::Encoding::Utf16Be: return {encodeUtf16(QString::fromUtf8(text), format.encoding), format};
    case SheetFormat::Encoding::Windows1250: break;
    }
    // ASCII bytes are the same in windows-1250, so no conversion is needed.
    if (isAscii(text))
        return {text, format};
    bool ok = false;
    const QByteArray bytes = encodeWindows1250(QString::fromUtf8(text), &ok);
    if (ok)
        return {bytes, format};
    // The returned format records the switch, so the caller learns that the file on disk is now
    // UTF-8.
    format.encoding = SheetFormat::Encoding::Utf8;
    return {text, format};
}
