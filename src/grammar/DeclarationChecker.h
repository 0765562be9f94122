#pragma once

#include "Grammar.h"
#include "ValueCheck.h"

#include <QHash>

#include <memory>
#include <vector>

// An invalid declaration in a text: the range to mark (its value, or its
// property name when the property is unknown or the value empty) and why.
struct DeclarationMark
{
    int start = 0;
    int end = 0;
    QString reason;
    bool operator==(const DeclarationMark &) const = default;
};

// Finds the invalid declarations of a sheet or of a bare declaration list,
// remembering each verdict so that after an edit only the declarations that
// changed are checked again.
class DeclarationChecker
{
public:
    explicit DeclarationChecker(std::shared_ptr<const Grammar> grammar, GrammarTexts texts = GrammarTexts::czech());

    enum class Text { Sheet, Declarations };
    std::vector<DeclarationMark> marks(const QString &text, Text kind);

    int checksDone() const { return m_checks; } // verdicts computed, not taken from memory

private:
    std::shared_ptr<const Grammar> m_grammar;
    GrammarTexts m_texts;
    QHash<QString, ValueVerdict> m_verdicts; // property, NUL, value
    int m_checks = 0;
};
