/*
 * Turns the argument list into a CommandLine value without needing a QApplication.
 * parseCommandLine builds a QCommandLineParser with its own help and version options, a check
 * option and a file positional. It then settles on one action, checked in a fixed order: a parse
 * error, help, version, check, and otherwise opening windows. Help, version and errors only fill
 * the output text. Check keeps the file names as typed, while the window case makes each one
 * absolute against currentDir.
 */
#include "CommandLine.h"

#include "buildinfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {
// Printed after the options: where the program finds its files.
const char kFilesHelp[] = R"(
Files:
  The catalogue, help and language files are looked for beside the program
  (a build folder), else in ../share/veskaro relative to the program (an
  install under any prefix). A personal language file is taken from
  ~/.config/veskaro/lang.abc ($XDG_CONFIG_HOME/veskaro) before lang.abc in
  that data folder. The preview page is written into the data folder beside
  the program, or into ~/.cache/Veskaro for an installed or read-only copy.
)";

// Takes the file name part of arguments[0], so "/usr/bin/veskaro" gives "veskaro". An empty list
// or a path ending in a slash gives an empty name, and the fixed name is used instead.
QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    return name.isEmpty() ? QStringLiteral("veskaro") : name;
}
} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QString &currentDir)
{
    const QString name = programName(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Veskaro: CSS style sheets written by choosing rather than typing."));
    // Own help and version options: Qt's add them with --help-all, which needs an application object.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the declarations of each file against the CSS grammar, print one line per invalid "
                       "declaration (FILE:LINE:COLUMN: PROPERTY: REASON) and exit: 0 all valid, 1 some invalid, "
                       "2 a file unreadable. Opens no window."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(check);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A style sheet to open, as Open does; a name that does not exist yet starts a new sheet to be "
                       "saved under it. Each further file opens in a window of its own."),
        QStringLiteral("[file...]"));

    CommandLine result;
    // A parse failure such as an unknown option ends with status 2, the same status check uses for
    // an unreadable file. %1 puts the program name in both places the message names it.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Fail;
        result.exitStatus = 2;
        result.output = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, parser.errorText());
        return result;
    }
    // The options are tested in this order, so "--help --check" prints help and checks nothing,
    // and --version also wins over --check.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        // Without an application object the parser does not know the program's name.
        result.output =
            parser.helpText().replace(QStringLiteral("<executable_name>"), name) + QLatin1String(kFilesHelp);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        // Each arg fills the lowest remaining placeholder, so the text is the program name
        // followed by the three version parts joined by dots.
        result.output = QStringLiteral("%1 %2.%3.%4\n")
                            .arg(name)
                            .arg(BuildInfo::versionMajor)
                            .arg(BuildInfo::versionMinor)
                            .arg(BuildInfo::versionPatch);
        return result;
    }
    if (parser.isSet(check)) {
        result.action = CommandLine::Action::Check;
        result.files = parser.positionalArguments(); // reported as the user wrote them
        return result;
    }
    // absoluteFilePath joins a relative name to currentDir and cleanPath removes the dot parts:
    // from /home/u, "../x.css" becomes /home/u/../x.css and then /home/x.css. Absolute names keep
    // their own path. With no files the list stays empty and the action stays OpenWindow.
    const QDir base(currentDir);
    for (const QString &file : parser.positionalArguments())
        result.files << QDir::cleanPath(base.absoluteFilePath(file));
    return result;
}
