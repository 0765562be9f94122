/*
 * Tests for an ordinary, non-hidden file with QFileInfo, and joins a folder and a name, adding a
 * slash only when the folder lacks a trailing one.
 */
#include "FileExistence.h"

#include <QFileInfo>
#include <QString>

bool fileExists(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

QString appFilePath(const QString &appDir, const QString &name)
{
    if (appDir.endsWith(QLatin1Char('/')))
        return appDir + name;
    return appDir + QLatin1Char('/') + name;
}
