#include "RunMainWindow.h"

#include "frmMainCss.h"

#include <QApplication>

int runMainWindow(const PlatformServices &platform)
{
    frmMainCss window(platform);
    if (window.startUpFailed())
        return 1;
    window.showMaximized();
    return QApplication::exec();
}
