/*
 * Colors CSS in a QTextDocument one line at a time, giving selectors, properties, values, comments
 * and at-rules each their own format. Qt calls highlightBlock for each block. What is still open
 * at a line's end (a comment, a value, the brace depth) is packed into the block state, so the
 * next line resumes from it, and Qt re-highlights the lines below when that state changes.
 */
#include "CssHighlighter.h"

namespace {

// The state carried from one line to the next.
constexpr int kInComment = 1;
constexpr int kInValue = 2;
// Example: inside a value at depth 2 the state is 2 << 2 | 2 = 10.
constexpr int kDepthShift = 2; // brace depth in the remaining bits

} // namespace

CssHighlighter::CssHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    m_selector.setForeground(QColor(0x1f, 0x4f, 0x9a));
    m_selector.setFontWeight(QFont::Bold);
    m_property.setForeground(QColor(0x8b, 0x1a, 0x4a));
    m_value.setForeground(QColor(0x1c, 0x6b, 0x2e));
    m_comment.setForeground(QColor(0x80, 0x80, 0x80));
    m_comment.setFontItalic(true);
    m_atRule.setForeground(QColor(0x80, 0x3f, 0xa0));
    m_atRule.setFontWeight(QFont::Bold);
}

QTextCharFormat CssHighlighter::format(Token token) const
{
    switch (token) {
    case Token::Selector: return m_selector;
    case Token::Property: return m_property;
    case Token::Value: return m_value;
    case Token::Comment: return m_comment;
    case Token::AtRule: return m_atRule;
    }
    return {};
}

void CssHighlighter::highlightBlock(const QString &text)
{
    // The first block has state -1, read as no comment, no value and depth zero.
    const int previous = previousBlockState() < 0 ? 0 : previousBlockState();
    bool inComment = previous & kInComment;
    bool inValue = previous & kInValue;
    int depth = previous >> kDepthShift;

    const auto nextOf = [&](qsizetype from, const char *stops) {
        qsizetype i = from;
        // toLatin1 gives 0 for characters outside Latin-1, which no stop list holds, so such
        // characters never end a run; with no stop found the result is the line's length.
        while (i < text.size() && !QByteArray(stops).contains(text.at(i).toLatin1()))
            ++i;
        return i;
    };

    qsizetype i = 0;
    while (i < text.size()) {
        if (inComment) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i);
            const qsizetype stop = end < 0 ? text.size() : end + 2;
            setFormat(int(i), int(stop - i), m_comment);
            inComment = end < 0;
            i = stop;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') && text.mid(i, 2) == QLatin1String("/*")) {
            inComment = true;
            // i stays put: the next pass takes the comment branch and colors from the opening
            // marker itself.
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('{')) {
            ++depth;
            inValue = false;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // A stray closing brace never drives the depth below zero.
            depth = depth > 0 ? depth - 1 : 0;
            inValue = false;
            ++i;
            continue;
        }
        if (c == QLatin1Char(';')) {
            inValue = false;
            ++i;
            continue;
        }
        if (inValue) {
            const qsizetype stop = nextOf(i, ";}/");
            setFormat(int(i), int(stop - i), m_value);
            // stop equals i only for a slash that opens no comment; stepping past it keeps the
            // loop moving.
            i = stop == i ? i + 1 : stop;
            continue;
        }
        if (c == QLatin1Char('@')) {
            // An at-rule's name runs to a semicolon, an opening brace or a blank; what follows is
            // read as a selector at depth 0.
            const qsizetype stop = nextOf(i, ";{ ");
            setFormat(int(i), int(stop - i), m_atRule);
            i = stop;
            continue;
        }
        // A name inside a block is a property unless a "{" follows it first
        // (a nested rule, as inside @media).
        const qsizetype stop = nextOf(i, ":;{}/");
        // At depth 0 everything is a selector. Example: inside @media, p { meets the brace first
        // and stays a selector, while color: red stops at the colon and becomes a property.
        const bool selector = depth == 0 || (stop < text.size() && text.at(stop) == QLatin1Char('{'));
        if (selector) {
            // Runs to the brace or a slash only, so the colon in a:hover stays in the selector.
            const qsizetype end = nextOf(i, "{/");
            setFormat(int(i), int(end - i), m_selector);
            i = end == i ? i + 1 : end;
        } else {
            setFormat(int(i), int(stop - i), m_property);
            if (stop < text.size() && text.at(stop) == QLatin1Char(':')) {
                inValue = true;
                // The rest up to a semicolon, closing brace or slash is colored as a value on the
                // next pass.
                i = stop + 1;
            } else {
                // stop is a semicolon, a closing brace, a slash or the line's end, each handled on
                // the next pass; max steps past a slash at i.
                i = std::max(stop, i + 1);
            }
        }
    }
    // Example: inside a comment at depth 1 the state is 1 | 1 << 2 = 5.
    setCurrentBlockState((inComment ? kInComment : 0) | (inValue ? kInValue : 0) | (depth << kDepthShift));
}
