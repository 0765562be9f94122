#pragma once

#include "Grammar.h"

#include <QString>

#include <functional>

// The sentences a verdict is told with, in the interface's language.
struct GrammarTexts
{
    QString expectedFound;    // %1 what was expected, %2 what was found
    QString expectedEnd;      // %1 what was found after a complete value
    QString expectedFoundEnd; // %1 what was expected where the value ended
    QString orWord;           // between the last two things expected
    QString quoted;           // %1 a piece of the value
    QString emptyValue;
    QString unknownProperty;
    QString vendorValue; // %1 the vendor-specific piece; followed by the reason
    QString tooComplex;
    QString substituted; // var(), env(), attr(): not judged

    QString syntaxLabel; // before a property's syntax in the description box

    static GrammarTexts czech();
    static GrammarTexts english();
    // The texts a language file gives under the identifiers 300 to 310, in
    // the order of the fields above; a missing one keeps the Czech text.
    static constexpr int FirstTextId = 300;
    static GrammarTexts translated(const std::function<QString(int)> &textOf);
};

struct ValueVerdict
{
    enum State { Valid, Invalid, NotJudged };
    State state = Valid;
    QString reason; // Invalid and NotJudged
    bool operator==(const ValueVerdict &) const = default;
};

// Checks a value (without "!important") against the property's grammar.
ValueVerdict checkValue(const Grammar &grammar, const QString &property, const QString &value,
                        const GrammarTexts &texts = GrammarTexts::czech());

// Checks a declaration's value as written in a sheet: a trailing
// "!important" belongs to the declaration and is set aside first.
ValueVerdict checkDeclaration(const Grammar &grammar, const QString &property, const QString &value,
                              const GrammarTexts &texts = GrammarTexts::czech());

// The value without a trailing "!important" (any case, blanks allowed).
QString withoutImportant(const QString &value);
