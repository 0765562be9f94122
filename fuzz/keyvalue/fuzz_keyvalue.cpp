// GetKeyValue over any value: the first byte picks the type (string, number or
// another), the rest is the value's bytes as stored.
#include "about/GetKeyValue.h"
#include "platform/Registry.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A registry that answers every query with the one value set by the fuzzer, and counts open keys
// so the test can check that each open is matched by a close.
class OneValue : public Registry
{
public:
    Value value;
    int open = 0;

    std::optional<Handle> openKey(quint32, const QString &, quint32) override
    {
        ++open;
        return Handle(1);
    }
    std::optional<Value> queryValue(Handle, const QString &) override { return value; }
    void closeKey(Handle) override { --open; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks one of four types; 3 and 0 are types GetKeyValue does not read, so they
    // reach the branch that leaves keyVal unchanged.
    static constexpr quint32 types[] = {Registry::TypeString, Registry::TypeDword, 3, 0};
    OneValue registry;
    registry.value.type = types[data[0] % 4];
    registry.value.data = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QString before = QStringLiteral("before");
    QString keyVal = before;
    const KeyValueResult result =
        GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("key"), QStringLiteral("value"), keyVal);
    if (registry.open != 0)
        abort(); // the key is always closed
    const qsizetype stored = registry.value.data.size();
    switch (result) {
    case KeyValueResult::Error:
        // Error comes only from empty data, and keyVal must still be "before".
        if (stored != 0 || keyVal != before)
            abort();
        break;
    case KeyValueResult::NotRead:
        // Because openKey and queryValue here always succeed, NotRead can only mean data over 1024
        // bytes.
        if (stored <= 1024 || !keyVal.isEmpty())
            abort();
        break;
    case KeyValueResult::Read:
        if (stored == 0 || stored > 1024)
            abort();
        if (registry.value.type == Registry::TypeDword) {
            // Example: data 78 56 34 12 00 keeps 4 bytes, giving "&h12345678", 10 characters,
            // which equals 2 + 2*4.
            const qsizetype kept = registry.value.data.endsWith('\0') ? stored - 1 : stored;
            if (keyVal.size() != 2 + 2 * kept || !keyVal.startsWith(QLatin1String("&h")))
                abort();
        }
        break;
    }
    return 0;
}
