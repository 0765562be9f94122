// Writes one help page per catalogue property, so the help never drifts from
// the catalogue. Usage: veskaro_helpgen css_style.txt output-folder [css_grammar.txt]
#include "catalogue/CatalogueReader.h"
#include "catalogue/ValueKind.h"
#include "grammar/ExampleValues.h"
#include "grammar/Grammar.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <cstdio>

namespace {

// Used for every piece of catalogue or grammar text placed into HTML; help.values is already HTML
// and is inserted without escaping.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

struct ValueHelp
{
    QString values;  // HTML
    QString example; // the value in the example declaration
};

// The example value is always filled, so every page's example declaration has a value even without
// a grammar.
ValueHelp valueHelp(const QString &values)
{
    switch (valueKindOf(values)) {
    case ValueKind::Color:
        return {QStringLiteral("<p>Barva zapsaná jako <code>#</code> a šest šestnáctkových číslic; "
                               "program ji nabídne z dialogu barev.</p>"),
                QStringLiteral("#FF8000")};
    case ValueKind::Url:
        return {QStringLiteral("<p>Adresa souboru ve tvaru <code>url('...')</code>; program ji nabídne "
                               "z dialogu pro výběr souboru.</p>"),
                QStringLiteral("url('obrazek.png')")};
    case ValueKind::Keywords: {
        QString list = QStringLiteral("<p>Klíčová slova:</p>\n<ul>\n");
        const QStringList keywords = keywordsOf(values);
        for (const QString &keyword : keywords)
            list += QStringLiteral("<li><code>%1</code></li>\n").arg(escaped(keyword));
        list += QStringLiteral("</ul>");
        // The first keyword is trimmed because keywordsOf may leave surrounding spaces; with no
        // keywords, the example falls back to "inherit".
        return {list, keywords.isEmpty() ? QStringLiteral("inherit") : keywords.first().trimmed()};
    }
    case ValueKind::Text:
        return {QStringLiteral("<p>Hodnota se píše jako text (délka, číslo nebo jiný zápis, jak jej vlastnost "
                               "přijímá). Každá vlastnost přijímá také <code>inherit</code>.</p>"),
                QStringLiteral("inherit")};
    // This falls through to the generic paragraph after the switch, as does any value outside the
    // enum.
    case ValueKind::None: break;
    }
    return {QStringLiteral("<p>Katalog pro tuto vlastnost hodnoty neuvádí. Každá vlastnost přijímá "
                           "<code>inherit</code>.</p>"),
            QStringLiteral("inherit")};
}

// The property's syntax and a few values the checker accepts; the first
// example also goes into the example declaration.
void addGrammar(ValueHelp &help, const Grammar &grammar, const QString &property, ValueKind kind)
{
    const QString syntax = grammar.propertySyntaxText(property);
    // An empty syntax, whether the property is absent from the grammar or no grammar file was
    // given, leaves the help as valueHelp made it.
    if (syntax.isEmpty())
        return;
    const QStringList examples = exampleValues(grammar, property);
    QString html = QStringLiteral("<p>Syntaxe:</p>\n<pre>%1</pre>\n").arg(escaped(syntax));
    if (!examples.isEmpty()) {
        html += QStringLiteral("<p>Například:</p>\n<ul>\n");
        for (const QString &e : examples)
            html += QStringLiteral("<li><code>%1</code></li>\n").arg(escaped(e));
        html += QStringLiteral("</ul>\n");
    }
    html += QStringLiteral("<p>Každá vlastnost přijímá také <code>inherit</code>, <code>initial</code>, "
                           "<code>unset</code>, <code>revert</code> a <code>revert-layer</code>.</p>");
    // For text or unknown kinds, the grammar's paragraph replaces the generic one and the first
    // example replaces "inherit". Colour, URL and keyword help keep their own example and get the
    // grammar part appended.
    if (kind == ValueKind::Text || kind == ValueKind::None) {
        help.values = html;
        if (!examples.isEmpty())
            help.example = examples.first();
    } else {
        help.values += QLatin1Char('\n') + html;
    }
}

QString page(const StyleEntry &entry, const QString &property, const Grammar &grammar)
{
    ValueHelp help = valueHelp(entry.Values);
    addGrammar(help, grammar, property, valueKindOf(entry.Values));
    // entry.Name keeps its colon, so a name "width:" with the example "auto" gives "width: auto;".
    const QString declaration = entry.Name + QLatin1Char(' ') + help.example + QLatin1Char(';');
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1 – Veskaro</title>\n</head>\n<body>\n<h1>%1</h1>\n"
                          "<p>Úroveň: <strong>%2</strong></p>\n<h2>Popis</h2>\n<p>%3</p>\n"
                          "<h2>Hodnoty</h2>\n%4\n<h2>Příklad</h2>\n<pre>h1 {\n  %5\n}</pre>\n"
                          "<p>Podrobnosti: <a href=\"https://developer.mozilla.org/docs/Web/CSS/%6\">"
                          "MDN Web Docs: %1</a></p>\n</body>\n</html>\n")
        .arg(escaped(property), escaped(entry.IconKey), escaped(entry.Description), help.values, escaped(declaration),
             QString::fromLatin1(QUrl::toPercentEncoding(property)));
}

} // namespace

int main(int argc, char *argv[])
{
    // Usage errors exit with 2, and read or write failures with 1.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s css_style.txt output-folder [css_grammar.txt]\n", argv[0]);
        return 2;
    }
    // Without a third argument a default Grammar is used, and ok() is only checked when a file was
    // named.
    const Grammar grammar = argc == 4 ? Grammar::read(QString::fromLocal8Bit(argv[3])) : Grammar();
    if (argc == 4 && !grammar.ok()) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    QFile catalogue(QString::fromLocal8Bit(argv[1]));
    if (!catalogue.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // mkpath(".") creates the output folder and any missing parents.
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    int written = 0;
    for (const StyleEntry &entry : readCatalogue(catalogue.readAll())) {
        // Strips the catalogue's trailing colon, so "width:" becomes "width".
        const QString property = entry.Name.endsWith(QLatin1Char(':')) ? entry.Name.chopped(1) : entry.Name;
        if (property.isEmpty() || property.contains(QLatin1Char('/')) || property.startsWith(QLatin1Char('.')))
            continue; // not a name that can be a file of its own
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed write leaves an existing page as it was.
        QSaveFile file(out.filePath(property + QStringLiteral(".htm")));
        // The first failure ends the run; pages committed before it stay on disk.
        if (!file.open(QIODevice::WriteOnly) || file.write(page(entry, property, grammar).toUtf8()) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        ++written;
    }
    std::printf("helpgen: %d pages in %s\n", written, argv[2]);
    return 0;
}
