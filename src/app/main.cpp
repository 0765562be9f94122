#include "app/frmMainCss.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veskaro"));

    RealPlatform platform(QCoreApplication::applicationDirPath());
    frmMainCss window(platform.services());
    // Without a window manager "maximised" means nothing; fill the screen anyway.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
