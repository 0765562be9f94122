#pragma once

#include <QString>

// The preview engine's library file in the folder the program keeps its
// libraries in (beside the program in the build folder, lib/veskaro installed).
QString previewLibraryPath(const QString &libraryDir);
