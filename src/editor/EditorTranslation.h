#pragma once

#include <QString>

class QCoreApplication;

// Installs QScintilla's own translation (its context menu) for an interface
// language such as "cs"; false when the system has none for it.
bool installEditorTranslation(QCoreApplication &app, const QString &language);
