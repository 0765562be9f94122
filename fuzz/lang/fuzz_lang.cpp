// The language file over any bytes: the first two bytes pick an identifier,
// the rest is the file. The file read once must answer as a fresh read does.
#include "lang/LangFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int id = int(qint16(quint16(data[0]) | quint16(data[1]) << 8));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const LangFile file = LangFile::parse(bytes);
    const LangText fresh = LoadLangText(id, bytes);
    if (file.error().has_value() != fresh.error.has_value())
        abort();
    if (!fresh.error && file.text(id) != fresh.text)
        abort();
    if (fresh.error)
        (void)fresh.error->text();
    langIdentifier(QString::fromLatin1(bytes.left(16)));
    leadingIdentifier(QString::fromLatin1(bytes.left(16)));
    return 0;
}
