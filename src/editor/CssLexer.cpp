#include "CssLexer.h"

#include <QPalette>

namespace {

struct StyleColour
{
    int style;
    QRgb light; // on a light background
    QRgb dark;  // on a dark one
    bool bold = false;
    bool italic = false;
};

// Every colour keeps a contrast of at least 4.5:1 to white (light) or to
// #1e1e1e (dark).
const StyleColour kStyles[] = {
    {QsciLexerCSS::Tag, 0x1a4a8f, 0x8cb8ff, true},
    {QsciLexerCSS::ClassSelector, 0x6b3597, 0xd3a6ff, true},
    {QsciLexerCSS::IDSelector, 0x6b3597, 0xd3a6ff, true},
    {QsciLexerCSS::Attribute, 0x6b3597, 0xd3a6ff},
    {QsciLexerCSS::PseudoClass, 0x0b6b6b, 0x6fd6d6},
    {QsciLexerCSS::PseudoElement, 0x0b6b6b, 0x6fd6d6},
    {QsciLexerCSS::ExtendedPseudoClass, 0x0b6b6b, 0x6fd6d6},
    {QsciLexerCSS::ExtendedPseudoElement, 0x0b6b6b, 0x6fd6d6},
    {QsciLexerCSS::UnknownPseudoClass, 0xb3261e, 0xff8a80, false, true},
    {QsciLexerCSS::CSS1Property, 0x7d1a48, 0xff9ccf},
    {QsciLexerCSS::CSS2Property, 0x7d1a48, 0xff9ccf},
    {QsciLexerCSS::CSS3Property, 0x7d1a48, 0xff9ccf},
    {QsciLexerCSS::ExtendedCSSProperty, 0x7d1a48, 0xff9ccf},
    // Not in the catalogue (custom properties too): set apart, not marked as an error.
    {QsciLexerCSS::UnknownProperty, 0x8a4b00, 0xffb86c, false, true},
    {QsciLexerCSS::Value, 0x1c6230, 0x8fdc9f},
    {QsciLexerCSS::DoubleQuotedString, 0x1c6230, 0x8fdc9f},
    {QsciLexerCSS::SingleQuotedString, 0x1c6230, 0x8fdc9f},
    {QsciLexerCSS::Comment, 0x666666, 0xa0a0a0, false, true},
    {QsciLexerCSS::Important, 0xa01010, 0xff8a80, true},
    {QsciLexerCSS::AtRule, 0x6b3597, 0xd3a6ff, true},
    {QsciLexerCSS::MediaRule, 0x6b3597, 0xd3a6ff, true},
    {QsciLexerCSS::Variable, 0x00607a, 0x7fd4ef},
};

const QByteArray &listFor(const CssKeywords &k, int set)
{
    static const QByteArray none;
    switch (set) {
    case 1: return k.css1Properties;
    case 2: return k.pseudoClasses;
    case 3: return k.css2Properties;
    case 4: return k.css3Properties;
    case 5: return k.pseudoElements;
    case 6: return k.vendorProperties;
    default: return none;
    }
}

} // namespace

CssLexer::CssLexer(QObject *parent)
    : QsciLexerCSS(parent)
{}

void CssLexer::setKeywords(const CssKeywords &keywords)
{
    m_keywords = keywords;
}

const char *CssLexer::keywords(int set) const
{
    const QByteArray &list = listFor(m_keywords, set);
    return set >= 1 && set <= 6 ? list.constData() : QsciLexerCSS::keywords(set);
}

void CssLexer::applyPalette(const QPalette &palette, const QFont &font, bool styleFonts)
{
    const QColor paper = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = paper.lightness() < 128;
    setDefaultPaper(paper);
    setDefaultColor(text);
    setDefaultFont(font);
    setPaper(paper, -1);
    setColor(text, -1);
    setFont(font, -1);
    for (const StyleColour &s : kStyles) {
        setColor(QColor::fromRgb(dark ? s.dark : s.light), s.style);
        QFont styled = font;
        if (styleFonts) {
            styled.setBold(s.bold);
            styled.setItalic(s.italic);
        }
        setFont(styled, s.style);
    }
}
