/*
 * Runs the command-line check of style sheets. runCheckMode first rejects a grammar that cannot be
 * read or has no properties, and an empty file list; checkFiles then turns each file's bytes into
 * text and asks checkSheetText for one line per declaration the checker calls Invalid. The exit
 * status only rises: a file that will not open sets 2, and invalid declarations set 1 only while
 * the status is still 0.
 */
#include "CheckFiles.h"

#include "SheetDeclarations.h"
#include "platform/DataText.h"
#include "stylesheet/SheetCodec.h"

#include <QFile>

namespace {

// The sheet's text with its own line ends: a CR or a form feed must still
// end a line when lines are counted.
QString sheetText(const QByteArray &bytes)
{
    // Any status other than Ok falls back to reading the raw bytes through decodeWindows1250, so
    // the file is still checked rather than skipped.
    const SheetDecode decoded = decodeSheet(bytes);
    if (decoded.status == SheetDecode::Status::Ok)
        return QString::fromUtf8(decoded.sheet.text); // the editor's text: every line end kept
    return decodeWindows1250(bytes);
}

} // namespace

QStringList checkSheetText(const QString &text, const Grammar &grammar, const GrammarTexts &texts)
{
    QStringList lines;
    // The index is built once over the whole text and maps every declaration's offset to a line
    // and column.
    const LineIndex index(text);
    for (const SheetDeclaration &d : sheetDeclarations(text)) {
        const ValueVerdict v = checkDeclaration(grammar, d.property, d.value, texts);
        // Only Invalid verdicts are reported; declarations in any other state are passed over
        // without a line.
        if (v.state != ValueVerdict::Invalid)
            continue;
        // The position is taken from the property's start, so the reported column points at the
        // name, not at the value.
        const TextPosition at = index.position(d.propertyStart);
        lines << QStringLiteral("%1:%2: %3: %4").arg(at.line).arg(at.column).arg(d.property, v.reason);
    }
    return lines;
}

int checkFiles(const QStringList &files, const Grammar &grammar, QTextStream &out, QTextStream &err,
               const GrammarTexts &texts)
{
    int status = 0;
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            err << path << ": " << f.errorString() << '\n';
            status = 2;
            continue;
        }
        const QString text = sheetText(f.readAll());
        for (const QString &line : checkSheetText(text, grammar, texts)) {
            out << path << ':' << line << '\n';
            // A later unreadable file still raises 1 to 2, but 1 never lowers a 2.
            if (status == 0)
                status = 1;
        }
    }
    out.flush();
    err.flush();
    return status;
}

int runCheckMode(const QStringList &files, const QString &grammarPath, QTextStream &out, QTextStream &err)
{
    const Grammar grammar = Grammar::read(grammarPath);
    // A grammar file that opens but yields no property counts as unreadable too.
    if (!grammar.ok() || grammar.propertyNames().isEmpty()) {
        err << grammarPath << ": " << QStringLiteral("nelze přečíst gramatiku CSS") << '\n';
        err.flush();
        return 2;
    }
    // The grammar is checked first, so a bad grammar is reported even when no file is given.
    if (files.isEmpty()) {
        err << QStringLiteral("--check: chybí soubor") << '\n';
        err.flush();
        return 2;
    }
    return checkFiles(files, grammar, out, err);
}
