#include "app/CommandLine.h"
#include "app/RunMainWindow.h"
#include "grammar/CheckFiles.h"
#include "platform/AppFolders.h"
#include "platform/FileExistence.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <cstdio>

namespace {
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// "--check FILE...": no window, so no display is needed.
int runCheck(char *argv[], const QStringList &files)
{
    int qtArgc = 1;
    QCoreApplication core(qtArgc, argv);
    const AppFolders folders = findAppFolders(QCoreApplication::applicationDirPath());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCheckMode(files, appFilePath(folders.data, QStringLiteral("css_grammar.txt")), out, err);
}
} // namespace

int main(int argc, char *argv[])
{
    // Read before any application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parseCommandLine(arguments, QDir::currentPath());
    switch (command.action) {
    case CommandLine::Action::PrintHelp:
    case CommandLine::Action::PrintVersion: print(stdout, command.output); return command.exitStatus;
    case CommandLine::Action::Fail: print(stderr, command.output); return command.exitStatus;
    case CommandLine::Action::Check: return runCheck(argv, command.files);
    case CommandLine::Action::OpenWindow: break;
    }

    // The arguments have been read: Qt sees only the program's name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Veskaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.veskaro.Veskaro"));

    const AppFolders folders = findAppFolders(QCoreApplication::applicationDirPath());
    if (folders.layout == AppFolders::Layout::NotFound)
        print(stderr, appFoldersNotFoundMessage(QCoreApplication::applicationDirPath()) + QLatin1Char('\n'));

    // One style sheet a window: each further file gets a copy of the program of its own.
    for (const QString &file : command.files.mid(1)) {
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {file}))
            print(stderr, QStringLiteral("veskaro: cannot start a window for %1\n").arg(file));
    }

    RealPlatform platform(folders);
    return runMainWindow(platform.services(), command.files.value(0));
}
