#include "app/RunMainWindow.h"
#include "platform/RealPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veskaro"));

    RealPlatform platform(QCoreApplication::applicationDirPath());
    return runMainWindow(platform.services());
}
