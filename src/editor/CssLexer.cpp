/*
 * Connects CssStyler to the QScintilla editor. styleText widens the requested range to whole lines
 * and resumes from the state stored on the line before. It then styles each line, stores each
 * line's end state for the next call, and sends every style in one message. applyPalette sets
 * colours and fonts for every style and its twin, picking light or dark colours from the palette's
 * base colour. On lines longer than kLongLine bytes, every other character takes its style's twin.
 */
#include "CssLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QPalette>

namespace {

// One style's look: a colour for each kind of background, plus bold and italic, which applyPalette
// uses only when styleFonts is set.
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
    {CssStyle::Tag, 0x1a4a8f, 0x8cb8ff, true},
    {CssStyle::ClassSelector, 0x6b3597, 0xd3a6ff, true},
    {CssStyle::IDSelector, 0x6b3597, 0xd3a6ff, true},
    {CssStyle::Attribute, 0x6b3597, 0xd3a6ff},
    {CssStyle::PseudoClass, 0x0b6b6b, 0x6fd6d6},
    {CssStyle::PseudoElement, 0x0b6b6b, 0x6fd6d6},
    {CssStyle::ExtendedPseudoClass, 0x0b6b6b, 0x6fd6d6},
    {CssStyle::ExtendedPseudoElement, 0x0b6b6b, 0x6fd6d6},
    {CssStyle::UnknownPseudoClass, 0xb3261e, 0xff8a80, false, true},
    {CssStyle::CSS1Property, 0x7d1a48, 0xff9ccf},
    {CssStyle::CSS2Property, 0x7d1a48, 0xff9ccf},
    {CssStyle::CSS3Property, 0x7d1a48, 0xff9ccf},
    {CssStyle::ExtendedCSSProperty, 0x7d1a48, 0xff9ccf},
    // Not in the catalogue (custom properties too): set apart, not marked as an error.
    {CssStyle::UnknownProperty, 0x8a4b00, 0xffb86c, false, true},
    {CssStyle::Value, 0x1c6230, 0x8fdc9f},
    {CssStyle::DoubleQuotedString, 0x1c6230, 0x8fdc9f},
    {CssStyle::SingleQuotedString, 0x1c6230, 0x8fdc9f},
    {CssStyle::Comment, 0x666666, 0xa0a0a0, false, true},
    {CssStyle::Important, 0xa01010, 0xff8a80, true},
    {CssStyle::AtRule, 0x6b3597, 0xd3a6ff, true},
    {CssStyle::MediaRule, 0x6b3597, 0xd3a6ff, true},
    {CssStyle::Variable, 0x00607a, 0x7fd4ef},
};

// Every other character takes the twin of its style; the bytes of one
// UTF-8 character keep one style, or the editor would split the character.
void twinEveryOtherCharacter(const char *text, char *styles, long length)
{
    // Starts true so the first character's lead byte flips it to false and keeps its base style;
    // the second takes the twin, so "ab" gets s and s + 64. A byte of form 10xxxxxx is a UTF-8
    // continuation byte and never flips it, so both bytes of "é" share one style.
    bool twin = true;
    for (long i = 0; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            twin = !twin;
        // Base styles are below Count (24), so a twin is at most 87 and still fits a char.
        if (twin)
            styles[i] = char(styles[i] + CssLexer::kTwinOffset);
    }
}

} // namespace

CssLexer::CssLexer(QObject *parent)
    : QsciLexerCustom(parent)
{}

const char *CssLexer::language() const
{
    return "CSS";
}

QString CssLexer::description(int style) const
{
    // Every style the colouring uses, twins included, must have a name for
    // the editor to take its colour and font.
    const int base = style >= kTwinOffset ? style - kTwinOffset : style;
    // With kTwinOffset 64, style 65 maps to base 1 and gets a name, while 24 to 63, negatives and
    // 88 upward get none.
    if (base < 0 || base >= CssStyle::Count)
        return {};
    // The name carries the style number itself, so a twin is named apart from its base, for
    // example "CSS 65" beside "CSS 1".
    return QStringLiteral("CSS %1").arg(style);
}

int CssLexer::styleBitsNeeded() const
{
    // Eight bits allow style numbers up to 255, enough for the twins, which reach 64 + 23 = 87.
    return 8;
}

const char *CssLexer::wordCharacters() const
{
    // Dots, colons and "#" are not word characters, so ".box" selects as "box" on a double click.
    return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
}

void CssLexer::setWords(const CssWords &words)
{
    // Nothing is restyled here; text already coloured keeps its styles until styleText runs over
    // it again.
    m_words = words;
}

void CssLexer::styleText(int start, int end)
{
    QsciScintilla *sheet = editor();
    // No editor, or an empty or inverted range, leaves every style as it was.
    if (!sheet || end <= start)
        return;
    const auto send = [sheet](unsigned int message, unsigned long w = 0, long l = 0) {
        return sheet->SendScintilla(message, w, l);
    };
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    const long firstLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    // end is exclusive, so the last requested position is end - 1.
    const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const long lineCount = send(QsciScintillaBase::SCI_GETLINECOUNT);
    // A line past the last one starts at the document's length, so the final line's range still
    // ends at the text's end.
    const auto lineStart = [&](long line) {
        return line >= lineCount ? length
                                 : send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    };
    // Styling runs up to the start of the line after the last requested one, so every line is
    // styled whole, line end included.
    const long to = lineStart(lastLine + 1);
    // SCI_GETRANGEPOINTER points straight into the editor's buffer for from..to; with no pointer,
    // nothing is styled.
    const auto *text = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    if (!text)
        return;

    CssStylerState state;
    // The first line starts from a default state; any other line resumes from the packed state
    // this loop stored on the previous line.
    if (firstLine > 0)
        state = CssStylerState::unpack(int(send(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1)));
    // Every byte starts as Default, and styleCss then writes a style for each byte of its line.
    QByteArray styles(to - from, CssStyle::Default);
    for (long line = firstLine; line <= lastLine; ++line) {
        const long begin = lineStart(line) - from;
        const long stop = lineStart(line + 1) - from;
        char *lineStyles = styles.data() + begin;
        styleCss(QByteArrayView(text + begin, stop - begin), m_words, state, lineStyles);
        // Twinning must follow styleCss, as it adds the offset to the styles just written; the
        // length counts bytes, line end included.
        if (stop - begin > kLongLine)
            twinEveryOtherCharacter(text + begin, lineStyles, stop - begin);
        // Storing each line's end state lets a later call that starts at the next line resume
        // exactly here.
        send(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line), state.pack());
    }
    // startStyling and SCI_SETSTYLINGEX write all to - from styles from "from" in a single
    // message.
    startStyling(int(from));
    sheet->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()),
                         styles.constData());
}

void CssLexer::applyPalette(const QPalette &palette, const QFont &font, bool styleFonts)
{
    const QColor paper = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Lightness runs 0 to 255; below 128 the background counts as dark, so a base of #1e1e1e picks
    // the dark colours.
    const bool dark = paper.lightness() < 128;
    setDefaultPaper(paper);
    setDefaultColor(text);
    setDefaultFont(font);
    // Style -1 sets every style, so styles missing from kStyles, such as Default and Operator,
    // take the palette's text colour and the given font.
    setPaper(paper, -1);
    setColor(text, -1);
    setFont(font, -1);
    for (const StyleColour &s : kStyles) {
        QFont styled = font;
        // Without styleFonts every style keeps the plain font, so no bold or italic face is
        // loaded.
        if (styleFonts) {
            styled.setBold(s.bold);
            styled.setItalic(s.italic);
        }
        // A style and its twin get the same colour and font, so twinned characters look unchanged.
        for (const int style : {s.style, s.style + kTwinOffset}) {
            setColor(QColor::fromRgb(dark ? s.dark : s.light), style);
            setFont(styled, style);
        }
    }
}
