/*
 * Answers the registry calls for the system-information tool on Linux: openKey gives one fixed
 * handle, and only for that tool's key under the local machine, and queryValue on that handle for
 * "PATH" returns the first candidate program found on the search path.
 */
#include "LinuxRegistry.h"

#include <QStandardPaths>

namespace {

constexpr Registry::Handle kToolKey = 1;

} // namespace

LinuxRegistry::LinuxRegistry(QStringList searchPath)
    : m_searchPath(std::move(searchPath))
{}

QStringList LinuxRegistry::candidatePrograms()
{
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor")};
}

std::optional<Registry::Handle> LinuxRegistry::openKey(quint32 root, const QString &keyName, quint32)
{
    if (root == LocalMachine && keyName == QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))
        return kToolKey;
    return std::nullopt;
}

std::optional<Registry::Value> LinuxRegistry::queryValue(Handle key, const QString &valueName)
{
    if (key != kToolKey || valueName != QLatin1String("PATH"))
        return std::nullopt;
    for (const QString &program : candidatePrograms()) {
        const QString path = QStandardPaths::findExecutable(program, m_searchPath);
        if (!path.isEmpty())
            return Value{TypeString, path.toLocal8Bit() + '\0'};
    }
    return std::nullopt;
}

void LinuxRegistry::closeKey(Handle)
{}
