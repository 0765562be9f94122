#pragma once

#include "DesktopLauncher.h"
#include "LinuxRegistry.h"
#include "LinuxSystemQueries.h"
#include "PlatformServices.h"
#include "QtDialogBackend.h"
#include "QtMessageBox.h"

struct AppFolders;

// The platform services of a real run, owned by main().
class RealPlatform
{
public:
    // A real run: the folders found from the program's place, and the user's configuration folder.
    explicit RealPlatform(const AppFolders &folders);
    // Everything in one folder and no personal files (benchmarks).
    explicit RealPlatform(const QString &appDir);
    const PlatformServices &services() const { return m_services; }

private:
    QtDialogBackend m_dialogs;
    QtMessageBox m_messages;
    DesktopLauncher m_launcher;
    LinuxSystemQueries m_system;
    LinuxRegistry m_registry;
    PlatformServices m_services;
};
