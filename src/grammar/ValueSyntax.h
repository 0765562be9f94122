#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A parsed value definition: keywords, <types>, <'properties'>, functions,
// literal tokens, groups joined by juxtaposition, &&, || or |, and
// multipliers (?, *, +, #, {A,B}).
struct SyntaxNode
{
    enum Kind {
        Keyword,  // name: the keyword as written
        Type,     // name: "length", "rgb()"; optional range
        Property, // name: the property
        Function, // name: lower case, no "("; children[0]: the arguments (a Group)
        Block,    // name: "[", "(" or "{"; children[0]: the contents (a Group)
        Literal,  // name: the token text, "/" or "+"
        Comma,
        Group,      // combinator over children; nonEmpty for "[ ... ]!"
        Multiplier, // children[0] repeated min..max times (max -1: no limit); comma for #
    };
    enum Combinator { Juxtapose, AllAnyOrder, OneOrMoreAnyOrder, OneOf };

    Kind kind = Group;
    QString name;
    Combinator combinator = Juxtapose;
    bool nonEmpty = false;
    int min = 1;
    int max = 1;
    bool comma = false;
    std::optional<double> rangeMin; // Type: [min,max]; empty for ∞
    std::optional<double> rangeMax;
    bool hasRange = false;
    std::vector<std::unique_ptr<SyntaxNode>> children;
};

struct ParsedSyntax
{
    std::unique_ptr<SyntaxNode> root; // null on error
    QString error;
};

ParsedSyntax parseValueSyntax(const QString &text);

// The syntax written back in its usual form, for the help pages and the
// description box.
QString syntaxText(const SyntaxNode &node);
