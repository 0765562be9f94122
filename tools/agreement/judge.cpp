// Reads "PROPERTY<TAB>VALUE" lines on stdin and writes one verdict a line:
// "valid", "invalid<TAB>REASON" or "not-judged<TAB>REASON". The grammar file
// is the first argument. Used by the agreement run (agree.js).
#include "grammar/Grammar.h"
#include "grammar/ValueCheck.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const Grammar grammar = Grammar::read(QString::fromLocal8Bit(argv[1]));
    if (!grammar.ok())
        return 2;
    QTextStream in(stdin);
    QTextStream out(stdout);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        const qsizetype tab = line.indexOf(u'\t');
        const ValueVerdict v = checkDeclaration(grammar, line.left(tab), line.mid(tab + 1), GrammarTexts::english());
        switch (v.state) {
        case ValueVerdict::Valid: out << "valid\n"; break;
        case ValueVerdict::Invalid: out << "invalid\t" << v.reason << '\n'; break;
        case ValueVerdict::NotJudged: out << "not-judged\t" << v.reason << '\n'; break;
        }
    }
    return 0;
}
