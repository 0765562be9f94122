/*
 * Fills the PlatformServices record and points its interfaces at the backends RealPlatform holds
 * as members, so the record is valid only while that object lives.
 */
#include "RealPlatform.h"

#include "AppFolders.h"

#include <QStandardPaths>

RealPlatform::RealPlatform(const QString &appDir)
    : RealPlatform(AppFolders{AppFolders::Layout::BesideProgram, appDir, appDir})
{
    // The delegated constructor set the user's configuration folder; clearing it leaves this
    // layout with no personal files.
    m_services.configDir.clear();
}

RealPlatform::RealPlatform(const AppFolders &folders)
{
    m_services.appDir = folders.data;
    m_services.libraryDir = folders.library;
    m_services.configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/veskaro");
    m_services.installed = folders.layout == AppFolders::Layout::Installed;
    m_services.dialogs = &m_dialogs;
    m_services.messages = &m_messages;
    m_services.launcher = &m_launcher;
    m_services.system = &m_system;
    m_services.registry = &m_registry;
}
