// The licence text over any bytes, rich text or plain.
#include "about/LicenceText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)licenceText(bytes);
    (void)rtfToPlainText(bytes);
    return 0;
}
