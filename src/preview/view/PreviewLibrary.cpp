/*
 * Joins the library folder with the file name given by VESKARO_PREVIEW_FILE.
 */
#include "PreviewLibrary.h"

#include <QDir>

QString previewLibraryPath(const QString &libraryDir)
{
    return QDir(libraryDir).filePath(QStringLiteral(VESKARO_PREVIEW_FILE));
}
