// The preview page over any typed texts: the input holds the selector, class,
// pseudo-class, declarations, property, text value and keyword as UTF-8,
// separated by byte 0x01; a last byte after them sets the file-value flag.
// Whatever is typed, each text stays in its place in the page.
#include "PageStructure.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewPage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\x01');
    const auto field = [&](qsizetype i) { return QString::fromUtf8(fields.value(i)); };
    PreviewInput input;
    input.selector = field(0);
    input.className = field(1);
    input.pseudoClass = field(2);
    input.declarations = field(3);
    if (fields.size() > 4)
        input.property = field(4);
    input.value = ValueInput{field(5), field(6), !fields.value(7).isEmpty() && (fields.value(7).at(0) & 1)};

    const QString page = previewPage(input);
    const QString fault = previewPageFault(input, page);
    if (!fault.isEmpty()) {
        fprintf(stderr, "%s\n%s\n", qPrintable(fault), qPrintable(page));
        abort();
    }
    (void)previewFileBytes(page);
    return 0;
}
