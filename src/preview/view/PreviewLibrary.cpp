#include "PreviewLibrary.h"

#include <QDir>

QStringList previewLibraryCandidates(const QString &programDir)
{
    const QDir dir(programDir);
    const QString file = QStringLiteral(VESKARO_PREVIEW_FILE);
    return {dir.filePath(file), QDir::cleanPath(dir.filePath(QStringLiteral(VESKARO_PREVIEW_RELATIVE_DIR "/") + file))};
}
