/*
 * Reads one registry value as text and uses it to find the system-information program. GetKeyValue
 * opens the key, queries the value and then closes the key through a scope guard on every path
 * that follows a successful open. sysInfoProgram calls GetKeyValue at most twice: first for the
 * "PATH" entry, then for the folder entry, which it joins with MSINFO32.EXE and checks with the
 * caller's fileExists.
 */
#include "GetKeyValue.h"

#include "platform/FileExistence.h"
#include "platform/Registry.h"

namespace {

constexpr quint32 kAccessMask = 0x2003F;
constexpr qsizetype kBufferSize = 1024;

} // namespace

KeyValueResult GetKeyValue(Registry &registry, quint32 keyRoot, const QString &keyName, const QString &subKeyRef,
                           QString &keyVal)
{
    const std::optional<Registry::Handle> key = registry.openKey(keyRoot, keyName, kAccessMask);
    // A failed open returns before the guard exists, so a key that was never opened is never
    // closed.
    if (!key) {
        keyVal.clear();
        return KeyValueResult::NotRead;
    }
    // The guard's destructor runs on every return below, including the early NotRead and Error
    // returns.
    struct Closer
    {
        Registry &registry;
        Registry::Handle key;
        ~Closer() { registry.closeKey(key); }
    } closer{registry, *key};

    const std::optional<Registry::Value> value = registry.queryValue(*key, subKeyRef);
    // A value longer than the buffer counts as absent: 1024 bytes are read, 1025 give NotRead.
    if (!value || value->data.size() > kBufferSize) {
        keyVal.clear();
        return KeyValueResult::NotRead;
    }
    const qsizetype size = value->data.size();
    if (size == 0)
        return KeyValueResult::Error;

    // The buffer is NUL beyond the written bytes; a final NUL is not kept.
    const QByteArray &written = value->data;
    // Only one final NUL is dropped: "ab\0\0" keeps "ab\0".
    const QByteArray kept = written.at(size - 1) == '\0' ? written.left(size - 1) : written;

    switch (value->type) {
    case 1: // a string
        keyVal = QString::fromLocal8Bit(kept);
        break;
    case 4: { // a 32-bit number, its bytes lowest first
        QString digits = QStringLiteral("&h");
        // The bytes are taken last to first, two uppercase digits each: 78 56 34 12 becomes
        // "&h12345678", and 0x0A becomes "0A".
        for (qsizetype i = kept.size() - 1; i >= 0; --i)
            digits += QStringLiteral("%1").arg(quint8(kept.at(i)), 2, 16, QLatin1Char('0')).toUpper();
        keyVal = digits;
        break;
    }
    // Other types still report Read but leave keyVal as it was.
    default: break;
    }
    return KeyValueResult::Read;
}

std::optional<QString> sysInfoProgram(Registry &registry, const std::function<bool(const QString &)> &fileExists)
{
    QString keyVal;
    KeyValueResult result =
        GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), keyVal);
    // Error stops the search at once; the folder lookup is tried only after NotRead.
    if (result == KeyValueResult::Error)
        return std::nullopt;
    QString path;
    if (result == KeyValueResult::Read) {
        path = keyVal;
    } else {
        result =
            GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                        QStringLiteral("MSINFO"), keyVal);
        if (result != KeyValueResult::Read)
            return std::nullopt;
        const QString candidate = appFilePath(keyVal, QStringLiteral("MSINFO32.EXE"));
        if (!fileExists(candidate))
            return std::nullopt;
        path = candidate;
    }
    // Read can still leave the path empty, for instance with string data "\0" or a type that is
    // not read.
    if (path.isEmpty()) // an empty path cannot be started
        return std::nullopt;
    return path;
}
