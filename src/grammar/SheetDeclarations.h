#pragma once

#include <QString>

#include <vector>

// One declaration of a style rule in a sheet; offsets are into the sheet text.
struct SheetDeclaration
{
    QString property;
    QString value; // as written, "!important" included, blanks trimmed
    int propertyStart = 0;
    int valueStart = 0;
    int valueEnd = 0;
};

// The declarations of every style rule, nested ones and those inside
// conditional group rules (@media, @supports, ...) included. At-rules that
// hold descriptors rather than properties (@font-face, @page, ...) are left out.
std::vector<SheetDeclaration> sheetDeclarations(const QString &text);

// The declarations of a bare declaration list, as in the body of a rule.
std::vector<SheetDeclaration> listDeclarations(const QString &text);

// 1-based line and column of an offset. CR, LF, CR LF and form feed each end
// a line; columns count characters, not UTF-16 units.
struct TextPosition
{
    int line = 1;
    int column = 1;
};
class LineIndex
{
public:
    explicit LineIndex(const QString &text);
    TextPosition position(int offset) const;

private:
    const QString &m_text;
    std::vector<int> m_lineStarts;
};
