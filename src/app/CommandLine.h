#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, decided before any window exists.
struct CommandLine
{
    enum class Action {
        OpenWindow,   // start the window, opening files[0] if given
        Check,        // check the declarations of files (as given) without a window
        PrintVersion, // print output on standard output and end with exitStatus
        PrintHelp,    // likewise
        Fail,         // print output on standard error and end with exitStatus
    };
    Action action = Action::OpenWindow;
    QStringList files;  // the style sheets named, in their order; made absolute for the window
    QString output;     // the text to print when the program ends at once
    int exitStatus = 0; // the status it ends with then
};

// arguments[0] is the program's name as started; relative file names are
// taken from currentDir. Qt's own options (-platform, -style ...) are not
// known here: set QT_QPA_PLATFORM and the like in the environment instead.
CommandLine parseCommandLine(const QStringList &arguments, const QString &currentDir);
