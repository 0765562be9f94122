#pragma once

#include <QStringList>

// Where the preview engine's library may be, best first: beside the program
// (the build folder) and in the library folder of an installed copy, both
// relative to the folder the program runs from.
QStringList previewLibraryCandidates(const QString &programDir);
