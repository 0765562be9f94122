#include "Declaration.h"

QString valuePart(const ValueInput &value)
{
    QString part;
    if (!value.text.isEmpty())
        part += value.isUrl ? QLatin1String("url('") + value.text + QLatin1String("')") : value.text;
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
    return line + QLatin1String(";\n");
}

QString emptyDeclaration(const QString &propertyName)
{
    return propertyName + QLatin1String(" ;");
}
