#include "RunMainWindow.h"

#include "frmMainCss.h"
#include "lang/InterfaceLanguage.h"
#include "lang/QtTranslations.h"
#include "platform/LangFileFolder.h"

#include <QApplication>
#include <QScreen>

int runMainWindow(const PlatformServices &platform, const QString &sheetPath)
{
    // Qt's and the sheet editor's own texts (dialogs, its context menu) in the interface language.
    const QtTranslations qtTexts(interfaceLanguage(langFileFolder(platform.configDir, platform.appDir)));
    frmMainCss window(platform);
    if (window.startUpFailed())
        return 1;
    // Without a window manager "maximised" means nothing; fill the screen anyway.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // After showing, so that a message about the file stands over the window.
    if (!sheetPath.isEmpty())
        window.openSheet(sheetPath);
    return QApplication::exec();
}
