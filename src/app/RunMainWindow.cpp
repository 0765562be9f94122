#include "RunMainWindow.h"

#include "frmMainCss.h"

#include <QApplication>
#include <QScreen>

int runMainWindow(const PlatformServices &platform)
{
    frmMainCss window(platform);
    if (window.startUpFailed())
        return 1;
    // Without a window manager "maximised" means nothing; fill the screen anyway.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
