#pragma once

#include "CssKeywords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>

// The colouring of a style sheet: one style number for each byte of its
// UTF-8 text. The numbers are those of QScintilla's CSS lexer, which this
// replaces, so that its colours and names keep their meaning.
namespace CssStyle {
enum : char {
    Default = 0,
    Tag = 1,
    ClassSelector = 2,
    PseudoClass = 3,
    UnknownPseudoClass = 4,
    Operator = 5,
    CSS1Property = 6,
    UnknownProperty = 7,
    Value = 8,
    Comment = 9,
    IDSelector = 10,
    Important = 11,
    AtRule = 12,
    DoubleQuotedString = 13,
    SingleQuotedString = 14,
    CSS2Property = 15,
    Attribute = 16,
    CSS3Property = 17,
    PseudoElement = 18,
    ExtendedCSSProperty = 19,
    ExtendedPseudoClass = 20,
    ExtendedPseudoElement = 21,
    MediaRule = 22,
    Variable = 23,
    Count = 24
};
}

// The words the colouring knows, ready to look up (names in lower case).
class CssWords
{
public:
    CssWords() = default;
    explicit CssWords(const CssKeywords &keywords);

    char propertyStyle(QByteArrayView name) const; // UnknownProperty when not known
    bool isPseudoClass(QByteArrayView name) const { return m_pseudoClasses.contains(lookupKey(name)); }
    bool isPseudoElement(QByteArrayView name) const { return m_pseudoElements.contains(lookupKey(name)); }

private:
    static QByteArray lookupKey(QByteArrayView name);

    QHash<QByteArray, char> m_properties;
    QSet<QByteArray> m_pseudoClasses;
    QSet<QByteArray> m_pseudoElements;
};

// Where the colouring stands between two lines: in a comment, in a selector,
// a declaration or a value, and the kinds of the blocks open around it. It
// packs into the int the editor keeps for every line.
struct CssStylerState
{
    enum class Mode : quint8 { Selector, Attribute, AtPrelude, Property, Value };
    static constexpr int kMaxKnownDepth = 20; // deeper blocks count as declaration blocks

    Mode mode = Mode::Selector;
    bool comment = false;
    bool preludeIsMedia = false;    // the at-rule being read is @media
    bool preludeHoldsRules = false; // its block holds rules, not declarations
    int depth = 0;                  // open blocks
    quint32 ruleBlocks = 0;         // bit n: block n holds rules

    int pack() const;
    static CssStylerState unpack(int packed);
    bool operator==(const CssStylerState &) const = default;
};

// Colours text that starts at a line start, going on from state: writes one
// style a byte into styles and leaves state as it stands after the text.
void styleCss(QByteArrayView text, const CssWords &words, CssStylerState &state, char *styles);
