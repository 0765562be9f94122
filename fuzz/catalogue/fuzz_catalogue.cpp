// The catalogue reader over any bytes: no fault, and every field as the reader
// promises it (text in memory has "\n" line ends only).
#include "catalogue/CatalogueReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const StyleEntry &entry : readCatalogue(bytes)) {
        for (const QString *field : {&entry.Name, &entry.IconKey, &entry.Values, &entry.Description}) {
            if (field->contains(QLatin1Char('\r')))
                abort();
        }
    }
    return 0;
}
