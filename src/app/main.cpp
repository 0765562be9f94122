#include "app/frmMainCss.h"
#include "platform/RealPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veskaro"));

    RealPlatform platform(QCoreApplication::applicationDirPath());
    frmMainCss window(platform.services());
    window.showMaximized();
    return QApplication::exec();
}
