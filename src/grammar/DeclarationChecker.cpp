/*
 * Marks invalid declarations for the editor: marks() splits the text as a sheet or as a bare
 * declaration list, checks each declaration not seen before, keeps every verdict in m_verdicts,
 * and turns each Invalid verdict into a range to mark.
 */
#include "DeclarationChecker.h"

#include "SheetDeclarations.h"

DeclarationChecker::DeclarationChecker(std::shared_ptr<const Grammar> grammar, GrammarTexts texts)
    : m_grammar(std::move(grammar))
    , m_texts(std::move(texts))
{}

std::vector<DeclarationMark> DeclarationChecker::marks(const QString &text, Text kind)
{
    std::vector<DeclarationMark> out;
    if (!m_grammar || m_grammar->propertyNames().isEmpty())
        return out;
    // Past 20000 entries the memory is cleared all at once, which bounds its size; the
    // declarations that follow are simply checked again.
    if (m_verdicts.size() > 20000)
        m_verdicts.clear();
    const auto declarations = kind == Text::Declarations ? listDeclarations(text) : sheetDeclarations(text);
    for (const SheetDeclaration &d : declarations) {
        // The NUL between the two parts keeps property "a" with value "bc" apart from property
        // "ab" with value "c".
        const QString key = d.property + QChar(0) + d.value;
        auto it = m_verdicts.constFind(key);
        if (it == m_verdicts.cend()) {
            ++m_checks;
            it = m_verdicts.insert(key, checkDeclaration(*m_grammar, d.property, d.value, m_texts));
        }
        if (it->state != ValueVerdict::Invalid)
            continue;
        const bool onName = d.value.isEmpty() || !m_grammar->hasProperty(d.property);
        DeclarationMark m;
        m.start = onName ? d.propertyStart : d.valueStart;
        m.end = onName ? d.propertyStart + int(d.property.size()) : d.valueEnd;
        m.reason = it->reason;
        out.push_back(m);
    }
    return out;
}
