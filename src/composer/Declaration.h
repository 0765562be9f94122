#pragma once

#include <QString>

#include <optional>

// What the value editors hold when a declaration is written or previewed.
struct ValueInput
{
    QString text;       // txtValue
    QString keyword;    // the text of cboValue2
    bool isUrl = false; // the file button is shown: the text goes inside url('...')
};

// The text as the content of a CSS string in single quotes: "\\", "'" and the
// line ends escaped, so the string means exactly the text.
QString cssStringContent(const QString &text);

// The text value (inside url('...') for a file value, written as a CSS string)
// followed by the keyword.
QString valuePart(const ValueInput &value);

// One declaration line: "name: value;" and a line end. The name (with its
// colon) and its blank are left out when no property is chosen; nothing is
// trimmed, and only a file value is quoted.
QString declarationLine(const std::optional<QString> &propertyName, const ValueInput &value, bool important);

// What a double click on a property writes: its name, a blank and ";".
QString emptyDeclaration(const QString &propertyName);
