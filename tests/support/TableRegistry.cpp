/*
 * Serves registry lookups from an in-memory table. openKey logs each requested mask and succeeds
 * only for known keys under LocalMachine, returning a 1-based index into the list of opened names.
 * closeKey only lowers the open count.
 */
#include "TableRegistry.h"

std::optional<Registry::Handle> TableRegistry::openKey(quint32 root, const QString &keyName, quint32 accessMask)
{
    accessMasks.append(accessMask);
    if (root != LocalMachine || !keys.contains(keyName))
        return std::nullopt;
    m_handles.append(keyName);
    ++openKeys;
    return Handle(m_handles.size());
}

std::optional<Registry::Value> TableRegistry::queryValue(Handle key, const QString &valueName)
{
    // An unknown handle yields an empty name and so an empty value map, which makes the query
    // fail.
    const QMap<QString, Value> values = keys.value(m_handles.value(qsizetype(key) - 1));
    if (!values.contains(valueName))
        return std::nullopt;
    return values.value(valueName);
}

void TableRegistry::closeKey(Handle)
{
    --openKeys;
}
