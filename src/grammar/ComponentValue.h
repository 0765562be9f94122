#pragma once

#include "CssTokenizer.h"

#include <vector>

// A component value: a preserved token, a function with its arguments, or a
// simple block. Whitespace is dropped; the values around it stay apart.
struct ComponentValue
{
    enum Kind { Token, Function, Block };

    Kind kind = Token;
    CssToken token; // Token: the token; Function: its function token; Block: its opening token
    std::vector<ComponentValue> children;
    int start = 0;    // offset of the first character
    int end = 0;      // offset after the last character
    int innerEnd = 0; // Function, Block: offset of the closing token (or the end of the text)
    bool spaceBefore = false;
    bool spaceAfter = false;
};

struct ComponentList
{
    std::vector<ComponentValue> values;
    bool tooDeep = false; // nesting beyond the limit: the value is not judged
};

// Groups the tokens of text into component values. Unclosed functions and
// blocks close at the end; a stray closing token stays a token.
ComponentList parseComponentValues(const QString &text);
