#pragma once

#include <QString>

struct PlatformServices;

// Builds the main window and runs the event loop until it closes; returns the
// program's exit status. A language file that cannot be used at start-up has
// been reported to the user then, and ends the program with status 1 before
// the window is shown. A sheetPath that is not empty is opened once the window
// shows, as Open does. Needs a QApplication.
int runMainWindow(const PlatformServices &platform, const QString &sheetPath = QString());
