#pragma once

#include <QString>

#include <vector>

// One token of CSS Syntax Level 3. Offsets are into the text given to
// tokenizeCss, so a token's source text is text.mid(start, end - start).
struct CssToken
{
    enum Type {
        Ident,
        Function,
        AtKeyword,
        Hash,
        String,
        BadString,
        Url,
        BadUrl,
        Delim,
        Number,
        Percentage,
        Dimension,
        Whitespace,
        CDO,
        CDC,
        Colon,
        Semicolon,
        Comma,
        OpenSquare,
        CloseSquare,
        OpenParen,
        CloseParen,
        OpenCurly,
        CloseCurly,
    };

    Type type = Delim;
    QString value;         // name of an ident, function, at-keyword or hash; string or url text; unit of a dimension
    double number = 0;     // numeric tokens
    bool isInteger = true; // numeric tokens: written without "." or exponent
    bool hashIsId = false; // hash: would start an identifier
    QChar delim;           // delim tokens
    int start = 0;
    int end = 0;
};

// Tokenizes text. Comments produce no token; a NUL or a lone surrogate reads
// as U+FFFD. Line ends are whitespace like any other.
std::vector<CssToken> tokenizeCss(const QString &text);
