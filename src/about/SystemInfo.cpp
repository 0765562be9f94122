/*
 * Turns build numbers, operating-system version data, memory amounts and screen metrics into the
 * label texts of the About window's Program and System pages. Most results begin with a blank. The
 * functions share no state and may be called in any order.
 */
#include "SystemInfo.h"

#include <QLocale>

#include <algorithm>

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral(" %1.%2.%3").arg(major).arg(minor).arg(revision);
}

std::optional<QString> osNameText(quint32 platformId, quint32 major, quint32 minor)
{
    switch (platformId) {
    case 0: return QStringLiteral("Operační Systém: Windows 3.1");
    case 1:
        if (major == 4 && minor == 0)
            return QStringLiteral(" Windows 95");
        if (major == 4 && minor == 10)
            return QStringLiteral(" Windows 98");
        if (major == 4 && minor == 90)
            return QStringLiteral(" Windows ME");
        return std::nullopt;
    case 2:
        if (major == 3)
            return QStringLiteral(" Windows NT 3.1");
        if (major == 4)
            return QStringLiteral(" Windows NT 4.0");
        if (major == 5 && minor == 0)
            return QStringLiteral(" Windows 2000");
        if (major == 5 && minor == 1)
            return QStringLiteral(" Windows XP");
        if (major == 5 && minor == 2)
            return QStringLiteral(" Windows 2003");
        return std::nullopt;
    default: return QStringLiteral(" neznámý");
    }
}

QString osVersionText(const OsVersionInfo &version)
{
    // The service-pack text may carry a NUL followed by leftover characters, so it is cut at the
    // first NUL; when there is none, indexOf gives -1 and the whole text is kept.
    const qsizetype end = version.servicePack.indexOf(QChar(u'\0'));
    return QStringLiteral(" %1.%2.%3 ").arg(version.major).arg(version.minor).arg(version.build) +
           (end < 0 ? version.servicePack : version.servicePack.left(end));
}

QString memoryText(quint64 bytes, const QLocale &locale)
{
    // Integer division drops the remainder: 1023 bytes give 0 and so " kB" alone, and 5,000,000
    // bytes give 4882, which an English locale writes as "4,882".
    const quint64 kibibytes = bytes / 1024;
    QLocale grouping = locale;
    // Clearing OmitGroupSeparator makes the separators appear even when the given locale was set
    // to leave them out.
    grouping.setNumberOptions(grouping.numberOptions() & ~QLocale::OmitGroupSeparator);
    // The "###,###,###" pattern writes no digit for zero.
    const QString digits = kibibytes == 0 ? QString() : grouping.toString(kibibytes);
    return QLatin1Char(' ') + digits + QStringLiteral(" kB");
}

QString ScreenResolution(const ScreenMetrics &screen)
{
    const auto pixels = [](double twips, double twipsPerPixel) {
        // Both values are rounded to whole numbers before dividing, and the divisor is at least 1.
        // For example, 28800 twips at 15 twips per pixel give 1920, while 0.4 twips per pixel
        // rounds to 0 and is raised to 1.
        return qRound64(twips) / std::max<qint64>(1, qRound64(twipsPerPixel));
    };
    return QStringLiteral(" %1 x %2")
        .arg(pixels(screen.widthTwips, screen.twipsPerPixelX))
        .arg(pixels(screen.heightTwips, screen.twipsPerPixelY));
}
