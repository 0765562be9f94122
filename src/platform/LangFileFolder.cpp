/*
 * Checks configDir, then appDir, for lang.abc and returns the first folder holding it as an
 * ordinary, non-hidden file.
 */
#include "LangFileFolder.h"

#include "FileExistence.h"

#include <QString>

QString langFileFolder(const QString &configDir, const QString &appDir)
{
    for (const QString &folder : {configDir, appDir}) {
        if (!folder.isEmpty() && fileExists(appFilePath(folder, QStringLiteral("lang.abc"))))
            return folder;
    }
    return {};
}
