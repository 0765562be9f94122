#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// A read-only view of a registry of keys and typed values, the way the
// system-information tool is located. Replaced by a table in tests.
class Registry
{
public:
    using Handle = quint64;

    static constexpr quint32 LocalMachine = 0x80000002u;
    static constexpr quint32 TypeString = 1;
    static constexpr quint32 TypeDword = 4;

    struct Value
    {
        quint32 type = 0;
        QByteArray data; // the bytes as stored, a string's NUL included when stored
    };

    virtual ~Registry() = default;

    // A handle for the key, or nothing when it cannot be opened.
    virtual std::optional<Handle> openKey(quint32 root, const QString &keyName, quint32 accessMask) = 0;
    // The whole value, or nothing when the key has no such value.
    virtual std::optional<Value> queryValue(Handle key, const QString &valueName) = 0;
    virtual void closeKey(Handle key) = 0;
};
