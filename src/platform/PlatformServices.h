#pragma once

#include <QString>

class DialogBackend;
class Launcher;
class MessageBoxBackend;

// What the windows need from the platform, handed to them at construction.
// Nothing here is owned: main() or a test keeps the objects alive.
struct PlatformServices
{
    QString appDir; // the application folder: css_style.txt, lang.abc, help/ ...
    DialogBackend *dialogs = nullptr;
    MessageBoxBackend *messages = nullptr;
    Launcher *launcher = nullptr;
};
