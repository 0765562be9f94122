#include "PreviewPage.h"

#include <QStringList>

namespace {

QString elementBlock(const QString &x, const QString &k)
{
    return QLatin1String("\n<p style=\"padding-bottom: 5pt;\"><") + x + QLatin1String(" class=\"") + k
        + QLatin1String("\"> Text '") + k + QLatin1String("' <br> <a href=\"#up\" class=\"") + k
        + QString::fromUtf8("\">Hypertextový odkaz</a> </") + x + QLatin1String("> <br> <table border=\"1\" class=\"")
        + k + QLatin1String("\"><tr class=\"") + k + QLatin1String("\"><td class=\"") + k
        + QString::fromUtf8("\"> Obsah buňky v tabulce </td> <th class=\"") + k
        + QString::fromUtf8("\"> Obsah hlavičkové buňky v tabulce </th></tr></table> </p>\n");
}

QString spanBlock(const QString &k)
{
    return QLatin1String("\n<p style=\"padding-bottom: 5pt;\"><span class=\"") + k + QLatin1String("\"> Text '") + k
        + QLatin1String("' </span></p><p><a href=\"#up\" class=\"") + k
        + QString::fromUtf8("\">Hypertextový odkaz</a></p>\n");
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
    QString page = QStringLiteral("<html><head><title>test</title></head><style type=\"text/css\"><!-- \n");
    page += input.selector;
    if (!k.isEmpty())
        page += QLatin1Char('.') + k;
    page += input.pseudoClass + QLatin1String(" {\n") + input.declarations;
    if (input.property)
        page += *input.property + QLatin1Char(' ');
    page += valuePart(input.value) + QLatin1String(";\n}\n");
    page += QLatin1String("//-></style><body><a name=\"up\">");
    if (input.selector.isEmpty()) {
        page += spanBlock(k);
    } else {
        // Each piece once, in order; a trailing "," adds nothing.
        const QStringList pieces = input.selector.split(QLatin1Char(','));
        for (const QString &x : pieces) {
            if (!x.trimmed().isEmpty())
                page += elementBlock(x, k);
        }
    }
    return page + QLatin1String("</body></html>");
}
