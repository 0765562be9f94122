#pragma once

#include <QString>

class DialogBackend;
class Launcher;
class MessageBoxBackend;
class Registry;
class SystemQueries;

// What the windows need from the platform, handed to them at construction.
// Nothing here is owned: main() or a test keeps the objects alive.
struct PlatformServices
{
    QString appDir;         // the application folder: css_style.txt, lang.abc, help/ ...
    QString libraryDir;     // where the preview library lies
    QString configDir;      // the user's own lang.abc is looked for here first; empty: nowhere
    bool installed = false; // an installed copy: nothing is written into appDir
    DialogBackend *dialogs = nullptr;
    MessageBoxBackend *messages = nullptr;
    Launcher *launcher = nullptr;
    SystemQueries *system = nullptr; // the About window's System page
    Registry *registry = nullptr;    // where the system-information tool is found
};
