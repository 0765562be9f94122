#pragma once

#include "ComponentValue.h"
#include "Grammar.h"

#include <QStringList>

// What matching a value against a syntax found.
struct MatchResult
{
    enum State { Valid, Invalid, TooComplex };
    State state = Invalid;
    // Invalid: where matching got furthest and what it expected there.
    QStringList expected;     // "<length-percentage>", "auto", ",", ")"...
    bool expectedEnd = false; // a whole value came before what was found
    int foundStart = 0;       // offsets of what was found there in the value text
    int foundEnd = 0;
    bool foundEndOfValue = false;
    QChar foundCloser; // set when the end of a function or block was found
};

// Matches the component values of a value against a syntax, trying every way
// the syntax can split the value. The work is bounded: past the step budget
// the answer is TooComplex.
MatchResult matchValue(const Grammar &grammar, const SyntaxNode &syntax, const std::vector<ComponentValue> &value,
                       int valueEnd, int stepBudget = 200000);
