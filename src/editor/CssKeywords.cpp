/*
 * Builds the colouring's word lists. Catalogue property names are sorted into CSS1, CSS2, CSS3 and
 * vendor lists by each entry's level key. Fixed pseudo-class and pseudo-element tables are merged
 * with whatever the selector row offers. Each list is then deduplicated, sorted and joined with
 * single blanks into UTF-8.
 */
#include "CssKeywords.h"

#include "composer/SelectorBuilder.h"

#include <QSet>
#include <QStringList>

namespace {

const char *const kPseudoClasses[] = {
    "active", "any-link", "autofill", "blank", "checked", "current", "default", "defined", "dir", "disabled", "empty",
    "enabled", "first", "first-child", "first-of-type", "focus", "focus-visible", "focus-within", "fullscreen",
    "future", "has", "host", "host-context", "hover", "in-range", "indeterminate", "invalid", "is", "lang",
    "last-child", "last-of-type", "left", "link", "local-link", "modal", "not", "nth-child", "nth-col",
    "nth-last-child", "nth-last-col", "nth-last-of-type", "nth-of-type", "only-child", "only-of-type", "optional",
    "out-of-range", "past", "paused", "picture-in-picture", "placeholder-shown", "playing", "popover-open", "read-only",
    "read-write", "required", "right", "root", "scope", "target", "target-within", "user-invalid", "user-valid",
    "valid", "visited", "where",
    // Pseudo-elements that CSS 2 wrote with one colon.
    "after", "before", "first-letter", "first-line"};

const char *const kPseudoElements[] = {
    "after",      "backdrop",       "before",     "cue",    "cue-region", "file-selector-button", "first-letter",
    "first-line", "grammar-error",  "highlight",  "marker", "part",       "placeholder",          "selection",
    "slotted",    "spelling-error", "target-text"};

// Takes the list by value, so deduplication and sorting touch only this copy; an empty list yields
// an empty array.
QByteArray joined(QStringList words)
{
    words.removeDuplicates();
    words.sort();
    return words.join(QLatin1Char(' ')).toUtf8();
}

} // namespace

CssKeywords cssKeywords(const QList<StyleEntry> &catalogue)
{
    QStringList css1, css2, css3, vendor;
    for (const StyleEntry &entry : catalogue) {
        QString name = entry.Name.trimmed().toLower();
        // A name stored as "color:" becomes "color", as the styler reads a property name only up
        // to its colon.
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        if (name.isEmpty())
            continue;
        // A name starting with a hyphen goes to the vendor list whatever its level.
        if (name.startsWith(QLatin1Char('-'))) {
            vendor << name;
            continue;
        }
        // The level is upper-cased first, so "css2" counts as CSS2; any other key, an empty one
        // included, files the name under CSS3.
        const QString level = entry.IconKey.toUpper();
        (level == QLatin1String("CSS1") ? css1 : level == QLatin1String("CSS2") ? css2 : css3) << name;
    }

    QStringList pseudoClasses, pseudoElements;
    for (const char *name : kPseudoClasses)
        pseudoClasses << QLatin1String(name);
    for (const char *name : kPseudoElements)
        pseudoElements << QLatin1String(name);
    // Whatever the selector row offers is known too.
    for (const QString &element : {QStringLiteral("a"), QStringLiteral("p"), QString()}) {
        // Only entries starting with a colon count: the colon is dropped and the rest lower-cased,
        // so ":Hover" adds "hover"; the empty entry and bare element names are skipped.
        for (const QString &entry : pseudoClassesFor(element)) {
            if (entry.startsWith(QLatin1Char(':')))
                pseudoClasses << entry.mid(1).toLower();
        }
    }
    // The aggregate is filled in field order, so these six lists must stay in CssKeywords'
    // declaration order.
    return {joined(css1), joined(css2), joined(css3), joined(vendor), joined(pseudoClasses), joined(pseudoElements)};
}
