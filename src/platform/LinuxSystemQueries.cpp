#include "LinuxSystemQueries.h"

#include "LinuxSystemFacts.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

OsVersionInfo LinuxSystemQueries::version()
{
    return linuxVersion();
}

QString LinuxSystemQueries::userName()
{
    return linuxUserName();
}

QString LinuxSystemQueries::computerName()
{
    return linuxComputerName();
}

ScreenMetrics LinuxSystemQueries::screen()
{
    ScreenMetrics metrics;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return metrics;
    // Whole twips per pixel, as the toolkit that measured in twips had them.
    const auto twipsPerPixel = [](double dotsPerInch) {
        return dotsPerInch > 0 ? std::max(1.0, double(qRound(1440.0 / dotsPerInch))) : 15.0;
    };
    metrics.twipsPerPixelX = twipsPerPixel(screen->logicalDotsPerInchX());
    metrics.twipsPerPixelY = twipsPerPixel(screen->logicalDotsPerInchY());
    // The screen's own pixels: on a scaled screen Qt's sizes are in pixels divided by the scale.
    const QSizeF physical = QSizeF(screen->size()) * screen->devicePixelRatio();
    metrics.widthTwips = qRound(physical.width()) * metrics.twipsPerPixelX;
    metrics.heightTwips = qRound(physical.height()) * metrics.twipsPerPixelY;
    return metrics;
}

MemoryStatus LinuxSystemQueries::memory()
{
    return linuxMemory();
}
