#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// Qt's own texts (the file, colour and question dialogs, the sheet editor's
// menu) in the interface language, installed for as long as this object lives.
class QtTranslations
{
public:
    // language: a code such as "cs" or "pt_BR". Files that do not exist are
    // passed over: English, Qt's own language, needs none.
    explicit QtTranslations(const QString &language, const QString &folder = defaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // The catalogues installed, by name ("qtbase", "qscintilla").
    QStringList loaded() const;

    // Where Debian's qt6-translations-l10n and libqscintilla2-qt6-l10n put theirs.
    static QString defaultFolder();

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QStringList m_loaded;
};
