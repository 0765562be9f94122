#include "app/RunMainWindow.h"
#include "grammar/CheckFiles.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // "--check FILE...": no window, so no display is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto files = checkModeFiles(arguments)) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QString grammar =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("css_grammar.txt"));
        return runCheckMode(*files, grammar, out, err);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veskaro"));

    RealPlatform platform(QCoreApplication::applicationDirPath());
    return runMainWindow(platform.services());
}
