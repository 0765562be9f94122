/*
 * Installs Qt's translation catalogues for the interface language and removes them when the object
 * is destroyed. Each catalogue gets its own translator. Only the translators that both load and
 * install are kept, so the destructor removes exactly the ones it installed.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QtTranslations::QtTranslations(const QString &language, const QString &folder)
{
    const QLocale locale(language);
    for (const char *catalogue : {"qtbase", "qscintilla"}) {
        auto translator = std::make_unique<QTranslator>();
        // The locale form also tries the lower-case file names ("pt_br").
        if (!translator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), folder))
            continue;
        // A translator that fails to install is destroyed with its unique_ptr at the end of this
        // pass.
        if (!QCoreApplication::installTranslator(translator.get()))
            continue;
        // The name list and the translator list are appended together, so they stay in the same
        // order.
        m_loaded.append(QLatin1String(catalogue));
        m_translators.push_back(std::move(translator));
    }
}

QtTranslations::~QtTranslations()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

QStringList QtTranslations::loaded() const
{
    return m_loaded;
}

QString QtTranslations::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
