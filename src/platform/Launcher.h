#pragma once

#include <QString>

class QUrl;

// The desktop's "open" action and the start of a program by its path. Neither
// goes through a shell command line. Replaced by a recording double in tests.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Hands a document or address to the application registered for it,
    // without waiting for it.
    virtual bool openUrl(const QUrl &url) = 0;

    // Starts the program at this path with no arguments, without waiting.
    virtual bool startProgram(const QString &path) = 0;
};
