/*
 * Builds declaration text for the composer: a file name is escaped as a single-quoted CSS string,
 * the value parts are joined, and a full or empty declaration line is written.
 */
#include "Declaration.h"

QString cssStringContent(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\'': out += QLatin1String("\\'"); break;
        // A line end cannot stand in a string; the blank ends the hex escape.
        case u'\n': out += QLatin1String("\\a "); break;
        case u'\r': out += QLatin1String("\\d "); break;
        case u'\f': out += QLatin1String("\\c "); break;
        default: out += c;
        }
    }
    return out;
}

QString valuePart(const ValueInput &value)
{
    QString part;
    if (!value.text.isEmpty())
        part += value.isUrl ? QLatin1String("url('") + cssStringContent(value.text) + QLatin1String("')") : value.text;
    // The keyword follows the text with no blank between them.
    part += value.keyword;
    return part;
}

QString declarationLine(const std::optional<QString> &propertyName, const ValueInput &value, bool important)
{
    QString line;
    if (propertyName)
        line = *propertyName + QLatin1Char(' ');
    line += valuePart(value);
    if (important)
        line += QLatin1String("!important");
    // For "color:", text "red" and important, the line is "color: red!important;" and a line end.
    return line + QLatin1String(";\n");
}

QString emptyDeclaration(const QString &propertyName)
{
    return propertyName + QLatin1String(" ;");
}
