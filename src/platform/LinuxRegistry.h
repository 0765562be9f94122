#pragma once

#include "Registry.h"

#include <QStringList>

// The Linux stand-in for the two registry entries that locate the
// system-information tool: the first ("PATH") names the first of a short list
// of such programs found on the search path; the second is never there.
class LinuxRegistry : public Registry
{
public:
    // searchPath empty: the folders of the PATH environment variable.
    explicit LinuxRegistry(QStringList searchPath = {});

    static QStringList candidatePrograms();

    std::optional<Handle> openKey(quint32 root, const QString &keyName, quint32 accessMask) override;
    std::optional<Value> queryValue(Handle key, const QString &valueName) override;
    void closeKey(Handle key) override;

private:
    QStringList m_searchPath;
};
