#include "AppFolders.h"

#include "FileExistence.h"

#include <QDir>

namespace {
// The installed folders relative to the program's folder; set from the install
// directories in CMake so that the rule and the install rules agree.
const QString kInstalledData = QStringLiteral(VESKARO_DATA_FROM_BIN);
const QString kInstalledLibrary = QStringLiteral(VESKARO_LIBRARY_FROM_BIN);
const QString kMarker = QStringLiteral("css_style.txt");

QString under(const QString &programDir, const QString &relative)
{
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(relative));
}
} // namespace

AppFolders findAppFolders(const QString &programDir)
{
    if (fileExists(appFilePath(programDir, kMarker)))
        return {AppFolders::Layout::BesideProgram, programDir, programDir};
    const QString data = under(programDir, kInstalledData);
    if (fileExists(appFilePath(data, kMarker)))
        return {AppFolders::Layout::Installed, data, under(programDir, kInstalledLibrary)};
    return {AppFolders::Layout::NotFound, programDir, programDir};
}

QString appFoldersNotFoundMessage(const QString &programDir)
{
    return QStringLiteral("veskaro: %1 is neither beside the program (%2) nor in %3; the catalogue stays empty.")
        .arg(kMarker, QDir::cleanPath(programDir), under(programDir, kInstalledData));
}
