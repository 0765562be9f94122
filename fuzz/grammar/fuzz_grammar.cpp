// The value checker and the sheet's declaration reader over arbitrary text:
// the first two bytes pick a catalogue property, the rest is the value (and,
// read as a whole sheet, the sheet). No crash, no hang: the matcher's step
// budget bounds the work on any input.
#include "grammar/DeclarationChecker.h"
#include "grammar/Grammar.h"
#include "grammar/SheetDeclarations.h"
#include "grammar/ValueCheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto grammar = std::make_shared<const Grammar>(Grammar::read(QStringLiteral(GRAMMAR_FILE)));
    static const QStringList properties = grammar->propertyNames();
    if (properties.isEmpty())
        std::abort(); // the grammar file was not found: fuzzing would prove nothing
    if (size < 2 || size > 4096)
        return 0;
    const QString property = properties.at(((data[0] << 8) | data[1]) % properties.size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const ValueVerdict v = checkDeclaration(*grammar, property, text);
    if (v.state != ValueVerdict::Valid && v.reason.isEmpty())
        std::abort(); // a verdict against a value always says why

    const LineIndex lines(text);
    for (const SheetDeclaration &d : sheetDeclarations(text)) {
        if (d.propertyStart < 0 || d.valueStart > d.valueEnd || d.valueEnd > text.size())
            std::abort();
        const TextPosition at = lines.position(d.propertyStart);
        if (at.line < 1 || at.column < 1)
            std::abort();
    }
    DeclarationChecker checker(grammar);
    for (const DeclarationMark &m : checker.marks(text, DeclarationChecker::Text::Declarations))
        if (m.start < 0 || m.end < m.start || m.end > text.size())
            std::abort();
    return 0;
}
