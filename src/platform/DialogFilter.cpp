/*
 * Walks the filter's parts as description and pattern pairs, building one Qt name filter per pair.
 */
#include "DialogFilter.h"

QStringList qtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A trailing description without patterns is dropped: "Text|*.txt|All" gives only "Text
    // (*.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        patterns.removeAll(QString());
        // A pair whose patterns are all blank, such as "Any|;", matches everything.
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        result.append(parts.at(i) + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return result;
}
