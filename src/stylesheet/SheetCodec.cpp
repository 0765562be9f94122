#include "SheetCodec.h"

#include "platform/DataText.h"

#include <QStringDecoder>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

SheetFormat::LineEnd firstLineEnd(const QByteArray &bytes)
{
    const qsizetype cr = bytes.indexOf('\r');
    const qsizetype lf = bytes.indexOf('\n');
    if (cr < 0 && lf < 0)
        return SheetFormat::LineEnd::CrLf;
    if (cr < 0 || (lf >= 0 && lf < cr))
        return SheetFormat::LineEnd::Lf;
    return cr + 1 < bytes.size() && bytes.at(cr + 1) == '\n' ? SheetFormat::LineEnd::CrLf : SheetFormat::LineEnd::Cr;
}

bool hasNonAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

// Both conversions are single passes: a style sheet can be many megabytes.
QString toMemoryLineEnds(const QString &text, SheetFormat::LineEnd lineEnd)
{
    if (lineEnd == SheetFormat::LineEnd::Lf)
        return text;
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    const QChar *in = text.constData();
    const QChar *end = in + text.size();
    while (in != end) {
        if (*in == QLatin1Char('\r')) {
            *out++ = QLatin1Char('\n');
            if (lineEnd == SheetFormat::LineEnd::CrLf && in + 1 != end && in[1] == QLatin1Char('\n'))
                ++in;
        } else {
            *out++ = *in;
        }
        ++in;
    }
    result.truncate(out - result.constData());
    return result;
}

QString toFileLineEnds(const QString &text, SheetFormat::LineEnd lineEnd)
{
    if (lineEnd == SheetFormat::LineEnd::Lf)
        return text;
    const qsizetype lines = lineEnd == SheetFormat::LineEnd::CrLf ? text.count(QLatin1Char('\n')) : 0;
    QString result(text.size() + lines, Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            *out++ = QLatin1Char('\r');
            if (lineEnd == SheetFormat::LineEnd::CrLf)
                *out++ = QLatin1Char('\n');
        } else {
            *out++ = c;
        }
    }
    return result;
}

} // namespace

DecodedSheet decodeSheet(const QByteArray &bytes)
{
    DecodedSheet sheet;
    sheet.format.lineEnd = firstLineEnd(bytes);
    if (bytes.startsWith(kBom)) {
        sheet.format.encoding = SheetFormat::Encoding::Utf8Bom;
        sheet.text = QString::fromUtf8(bytes.constData() + kBom.size(), bytes.size() - kBom.size());
    } else if (hasNonAscii(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError()) {
            sheet.format.encoding = SheetFormat::Encoding::Utf8;
            sheet.text = text;
        } else {
            sheet.text = decodeWindows1250(bytes);
        }
    } else {
        sheet.text = QString::fromLatin1(bytes);
    }
    sheet.text = toMemoryLineEnds(sheet.text, sheet.format.lineEnd);
    return sheet;
}

EncodedSheet encodeSheet(const QString &text, SheetFormat format)
{
    const QString fileText = toFileLineEnds(text, format.lineEnd);
    if (format.encoding == SheetFormat::Encoding::Windows1250) {
        bool ok = false;
        QByteArray bytes = encodeWindows1250(fileText, &ok);
        if (ok)
            return {bytes, format};
        format.encoding = SheetFormat::Encoding::Utf8;
    }
    QByteArray bytes = fileText.toUtf8();
    if (format.encoding == SheetFormat::Encoding::Utf8Bom)
        bytes.prepend(kBom);
    return {bytes, format};
}
