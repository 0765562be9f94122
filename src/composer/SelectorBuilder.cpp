/*
 * Helps build a selector: it lists the pseudo-classes that suit an element and appends an element
 * to a comma-separated selector list.
 */
#include "SelectorBuilder.h"

QStringList pseudoClassesFor(const QString &element)
{
    QStringList entries;
    if (element == QLatin1String("a")) {
        entries = {QStringLiteral(":active"), QStringLiteral(":focus"), QStringLiteral(":hover"),
                   QStringLiteral(":link"), QStringLiteral(":visited")};
    } else if (element == QLatin1String("p")) {
        entries = {QStringLiteral(":first-letter"), QStringLiteral(":first-line")};
    }
    // Every element gets these after an empty entry for no pseudo-class; "a" and "p" get theirs
    // first.
    entries << QString() << QStringLiteral(":after") << QStringLiteral(":before") << QStringLiteral(":first-child")
            << QStringLiteral(":lang");
    return entries;
}

QString appendElement(const QString &selector, const QString &comboText, const std::optional<QString> &chosenEntry)
{
    if (selector.isEmpty())
        return comboText;
    // A chosen entry wins over the combo text: "h1" with "p" chosen gives "h1,p".
    return selector + QLatin1Char(',') + chosenEntry.value_or(comboText);
}
