// The style-sheet decoder and encoder over any bytes. What the decoder takes
// must encode back to the very same bytes (a sheet saved unchanged is the file
// it was); what it refuses it refuses whole. Appending text in the sheet's line
// end keeps every byte before it.
#include "stylesheet/SheetCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SheetDecode decoded = decodeSheet(bytes);
    if (decoded.status != SheetDecode::Status::Ok) {
        if (!decoded.sheet.text.isEmpty())
            abort();
        if ((decoded.status == SheetDecode::Status::InvalidUtf8) != (decoded.line > 0))
            abort();
        return 0;
    }
    const DecodedSheet &sheet = decoded.sheet;
    // The editor's text is UTF-8, always.
    if (firstInvalidUtf8(sheet.text.constData(), sheet.text.size()) >= 0)
        abort();
    const EncodedSheet same = encodeSheet(sheet.text, sheet.format);
    if (same.bytes != bytes || !(same.format == sheet.format))
        abort();
    if (sheet.format.lineEnd != firstLineEnd(sheet.text))
        abort();

    // An appended rule: the old bytes stay a prefix unless the encoding had to change.
    const QByteArray added = withLineEnds(QString::fromUtf8("\np::after { content: \"\u00A0\u010D\"; }\n"),
                                          sheet.format.lineEnd)
                                 .toUtf8();
    const EncodedSheet appended = encodeSheet(sheet.text + added, sheet.format);
    if (appended.format.encoding == sheet.format.encoding && !appended.bytes.startsWith(bytes))
        abort();
    const SheetDecode again = decodeSheet(appended.bytes);
    if (again.status != SheetDecode::Status::Ok || again.sheet.text != sheet.text + added)
        abort();
    return 0;
}
