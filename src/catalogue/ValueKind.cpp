/*
 * Sorts a catalogue entry's Values string into the value editor it takes, and splits a keyword
 * list into the keywords offered.
 */
#include "ValueKind.h"

ValueKind valueKindOf(const QString &values)
{
    if (values.isEmpty())
        return ValueKind::None;
    if (values == QLatin1String("text"))
        return ValueKind::Text;
    if (values == QLatin1String("color"))
        return ValueKind::Color;
    if (values == QLatin1String("url"))
        return ValueKind::Url;
    // Any other non-empty text, such as "left;right;", counts as a keyword list.
    return ValueKind::Keywords;
}

QStringList keywordsOf(const QString &values)
{
    QStringList pieces = values.split(QLatin1Char(';'));
    pieces.removeLast(); // the text after the final ";" is never offered
    QStringList keywords;
    for (const QString &piece : std::as_const(pieces)) {
        if (!piece.trimmed().isEmpty())
            keywords.append(piece);
    }
    return keywords;
}
