#pragma once

#include "platform/Registry.h"

#include <QList>
#include <QMap>
#include <QStringList>

// A registry given as a table of keys and values below LocalMachine; records
// the access masks asked for and how many keys are open.
class TableRegistry : public Registry
{
public:
    QMap<QString, QMap<QString, Value>> keys;
    QList<quint32> accessMasks;
    int openKeys = 0;

    std::optional<Handle> openKey(quint32 root, const QString &keyName, quint32 accessMask) override;
    std::optional<Value> queryValue(Handle key, const QString &valueName) override;
    void closeKey(Handle key) override;

private:
    QStringList m_handles;
};
