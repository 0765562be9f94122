/*
 * Loads QScintilla's translation for a language from Qt's translations directory and installs it
 * on the application.
 */
#include "EditorTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installEditorTranslation(QCoreApplication &app, const QString &language)
{
    auto *translator = new QTranslator(&app);
    // Debian puts it beside Qt's own translations.
    if (!translator->load(QStringLiteral("qscintilla_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that found no file is deleted, not left parented to the app.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
