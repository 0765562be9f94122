#include "PreviewPage.h"

#include <QStringList>

namespace {

// Typed text in an attribute value or between tags: markup characters become
// references, so the text shows as typed and cannot end its attribute or open
// a tag.
QString htmlText(const QString &text)
{
    // Qt leaves the apostrophe alone; an attribute may be quoted with it.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// The rule inside the style element: only "</" can end that element early, and
// "<\/" means the same in CSS (an escaped "/" in a string, url or name).
QString styleText(QString css)
{
    return css.replace(QLatin1String("</"), QLatin1String("<\\/"));
}

bool endsTagName(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'/' || c == u'>';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One selector piece where a tag name stands. A piece that begins with a
// letter is the element up to the first blank, "/" or ">" (the rest would be
// read as attributes); any other piece makes the "<" plain text, so it is
// written as text, its first character as a reference when it would start a
// comment or an end tag.
QString tagName(const QString &piece)
{
    if (!piece.isEmpty() && isAsciiLetter(piece.front())) {
        qsizetype end = 0;
        while (end < piece.size() && !endsTagName(piece.at(end)))
            ++end;
        return piece.left(end);
    }
    QString text = htmlText(piece);
    if (text.startsWith(u'!') || text.startsWith(u'/') || text.startsWith(u'?'))
        text.replace(0, 1, QStringLiteral("&#%1;").arg(int(text.front().unicode())));
    return text;
}

QString elementBlock(const QString &piece, const QString &k)
{
    const QString x = tagName(piece);
    return QLatin1String("\n<p style=\"padding-bottom: 5pt;\"><") + x + QLatin1String(" class=\"") + k +
           QLatin1String("\"> Text '") + k + QLatin1String("' <br> <a href=\"#up\" class=\"") + k +
           QString::fromUtf8("\">Hypertextový odkaz</a> </") + x +
           QLatin1String("> <br> <table border=\"1\" class=\"") + k + QLatin1String("\"><tr class=\"") + k +
           QLatin1String("\"><td class=\"") + k + QString::fromUtf8("\"> Obsah buňky v tabulce </td> <th class=\"") +
           k + QString::fromUtf8("\"> Obsah hlavičkové buňky v tabulce </th></tr></table> </p>\n");
}

QString spanBlock(const QString &k)
{
    return QLatin1String("\n<p style=\"padding-bottom: 5pt;\"><span class=\"") + k + QLatin1String("\"> Text '") + k +
           QLatin1String("' </span></p><p><a href=\"#up\" class=\"") + k +
           QString::fromUtf8("\">Hypertextový odkaz</a></p>\n");
}

} // namespace

QString pageClass(const QString &className, const QString &selector)
{
    if (!className.isEmpty())
        return className;
    if (selector.isEmpty())
        return QStringLiteral("test1");
    return {};
}

QString previewPage(const PreviewInput &input)
{
    const QString k = pageClass(input.className, input.selector);
    QString rule = input.selector;
    if (!k.isEmpty())
        rule += QLatin1Char('.') + k;
    rule += input.pseudoClass + QLatin1String(" {\n") + input.declarations;
    if (input.property)
        rule += *input.property + QLatin1Char(' ');
    rule += valuePart(input.value) + QLatin1String(";\n}\n");

    QString page = QStringLiteral("<html><head><title>test</title></head><style type=\"text/css\"><!-- \n");
    page += styleText(rule);
    page += QLatin1String("//-></style><body><a name=\"up\">");
    const QString kText = htmlText(k);
    if (input.selector.isEmpty()) {
        page += spanBlock(kText);
    } else {
        // Each piece once, in order; a trailing "," adds nothing.
        const QStringList pieces = input.selector.split(QLatin1Char(','));
        for (const QString &x : pieces) {
            if (!x.trimmed().isEmpty())
                page += elementBlock(x, kText);
        }
    }
    return page + QLatin1String("</body></html>");
}
