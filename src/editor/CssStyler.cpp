/*
 * Styles CSS byte by byte in one pass over a line. Styler keeps a position and dispatches on the
 * mode held in the shared CssStylerState; each handler styles one token and may move the mode on.
 * Comments are checked before the mode and carry across lines through state.comment. Each opened
 * block records in ruleBlocks whether it holds rules or declarations, and closing one returns to
 * the enclosing block's mode. CssWords turns the keyword lists into hash lookups, and pack and
 * unpack fold the state into the editor's per-line int.
 */
#include "CssStyler.h"

#include <cstring>

namespace {

using Mode = CssStylerState::Mode;

// A backslash starts an escape and every byte from 0x80 up counts, so a multi-byte UTF-8 character
// stays inside a name; digits may not start one.
bool isIdentStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '\\' || c >= 0x80;
}

bool isIdentChar(unsigned char c)
{
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// At-rules whose block holds rules rather than declarations.
bool holdsRules(QByteArrayView name)
{
    static const char *const kNames[] = {"media",          "supports",      "container",     "layer",
                                         "document",       "-moz-document", "keyframes",     "-webkit-keyframes",
                                         "-moz-keyframes", "scope",         "starting-style"};
    // Comparison ignores case, so "@MEDIA" counts; any other at-rule, such as @font-face or @page,
    // opens a declaration block.
    for (const char *known : kNames) {
        if (name.compare(QByteArrayView(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Styler borrows the text, words, state and output and writes the state through directly, so the
// caller's state is already advanced when run returns. Every handler must advance m_i by at least
// one byte, or run would never end.
class Styler
{
public:
    Styler(QByteArrayView text, const CssWords &words, CssStylerState &state, char *styles)
        : m_s(reinterpret_cast<const unsigned char *>(text.data()))
        , m_n(text.size())
        , m_words(words)
        , m_state(state)
        , m_styles(styles)
    {}

    void run()
    {
        // Comments and blanks are handled before the mode, so they get the same style in every
        // mode and never change it.
        while (m_i < m_n) {
            if (m_state.comment) {
                comment();
                continue;
            }
            if (at('/') && peek(1) == '*') {
                m_state.comment = true;
                fill(2, CssStyle::Comment);
                continue;
            }
            if (isBlank(m_s[m_i])) {
                fill(1, CssStyle::Default);
                continue;
            }
            switch (m_state.mode) {
            case Mode::Selector: selector(); break;
            case Mode::Attribute: attribute(); break;
            case Mode::AtPrelude: atPrelude(); break;
            case Mode::Property: property(); break;
            case Mode::Value: value(); break;
            }
        }
    }

private:
    // Past the end, peek gives 0, which matches none of the characters the handlers test, so a
    // lookahead at the line's end fails.
    unsigned char peek(qsizetype ahead) const { return m_i + ahead < m_n ? m_s[m_i + ahead] : 0; }
    // Needs m_i < m_n, which the loop in run guarantees.
    bool at(char c) const { return m_s[m_i] == static_cast<unsigned char>(c); }

    void fill(qsizetype length, char style)
    {
        // Clamping keeps every style run inside the text, whatever length a handler asks for.
        length = std::min(length, m_n - m_i);
        std::memset(m_styles + m_i, style, size_t(length));
        m_i += length;
    }

    // A backslash at j takes the byte after it, unless that ends the line:
    // the colouring goes line by line and must not run into the next one.
    bool escapes(qsizetype j) const
    {
        return m_s[j] == '\\' && j + 1 < m_n && m_s[j + 1] != '\n' && m_s[j + 1] != '\r';
    }

    // The length of the identifier starting at from (escapes included).
    qsizetype identLength(qsizetype from) const
    {
        qsizetype j = from;
        while (j < m_n && isIdentChar(m_s[j]))
            j += escapes(j) ? 2 : 1;
        return j - from;
    }

    QByteArrayView view(qsizetype from, qsizetype length) const
    {
        // The view points into the line's text without a copy.
        return QByteArrayView(reinterpret_cast<const char *>(m_s) + from, length);
    }

    void comment()
    {
        qsizetype j = m_i;
        while (j + 1 < m_n && !(m_s[j] == '*' && m_s[j + 1] == '/'))
            ++j;
        if (j + 1 < m_n) {
            m_state.comment = false;
            fill(j + 2 - m_i, CssStyle::Comment);
        } else {
            fill(m_n - m_i, CssStyle::Comment);
        }
    }

    // A quoted string, to its closing quote or the end of the line.
    void string()
    {
        const unsigned char quote = m_s[m_i];
        qsizetype j = m_i + 1;
        while (j < m_n && m_s[j] != quote && m_s[j] != '\n' && m_s[j] != '\r')
            j += escapes(j) ? 2 : 1;
        // A closing quote is included when found; otherwise the string stops at the line's end and
        // no state carries it on.
        if (j < m_n && m_s[j] == quote)
            ++j;
        fill(j - m_i, quote == '"' ? CssStyle::DoubleQuotedString : CssStyle::SingleQuotedString);
    }

    void openBlock(bool rules)
    {
        fill(1, CssStyle::Operator);
        // Only the first kMaxKnownDepth (20) levels record their kind; opening a rule block at
        // depth 0 sets bit 0, then depth becomes 1.
        if (m_state.depth < CssStylerState::kMaxKnownDepth && rules)
            m_state.ruleBlocks |= 1u << m_state.depth;
        else if (m_state.depth < CssStylerState::kMaxKnownDepth)
            m_state.ruleBlocks &= ~(1u << m_state.depth);
        // Depth is capped at 31 to fit the five bits pack gives it.
        m_state.depth = std::min(m_state.depth + 1, 31);
        m_state.mode = rules ? Mode::Selector : Mode::Property;
    }

    void closeBlock()
    {
        fill(1, CssStyle::Operator);
        // A stray "}" at the top level leaves depth at 0, so it never goes negative.
        if (m_state.depth > 0)
            --m_state.depth;
        enterBlockMode();
    }

    void atKeyword()
    {
        // A lone "@" has a name of length 0 and still takes one byte.
        const qsizetype length = identLength(m_i + 1);
        const QByteArrayView name = view(m_i + 1, length);
        // Both flags come from the name alone: "@media screen" sets both, while "@import" sets
        // neither.
        m_state.preludeIsMedia = name.compare(QByteArrayView("media"), Qt::CaseInsensitive) == 0;
        m_state.preludeHoldsRules = holdsRules(name);
        m_state.mode = Mode::AtPrelude;
        fill(1 + length, m_state.preludeIsMedia ? CssStyle::MediaRule : CssStyle::AtRule);
    }

    // ":name" or "::name" in a selector.
    void pseudo()
    {
        // "::" marks a pseudo-element and ":" a pseudo-class; a colon with no name after it, as in
        // "a: b", is only an Operator.
        const qsizetype colons = peek(1) == ':' ? 2 : 1;
        const qsizetype length = identLength(m_i + colons);
        if (length == 0) {
            fill(colons, CssStyle::Operator);
            return;
        }
        const QByteArrayView name = view(m_i + colons, length);
        char style;
        // A leading hyphen means extended with no lookup; an unknown "::" name also takes
        // UnknownPseudoClass, as CssStyle has no style for an unknown pseudo-element.
        if (name.startsWith('-'))
            style = colons == 2 ? CssStyle::ExtendedPseudoElement : CssStyle::ExtendedPseudoClass;
        else if (colons == 2)
            style = m_words.isPseudoElement(name) ? CssStyle::PseudoElement : CssStyle::UnknownPseudoClass;
        else
            style = m_words.isPseudoClass(name) ? CssStyle::PseudoClass : CssStyle::UnknownPseudoClass;
        fill(colons + length, style);
    }

    void selector()
    {
        const unsigned char c = m_s[m_i];
        if (c == '@') {
            atKeyword();
        } else if (c == '{') {
            // In a selector, "{" always opens a declaration block; only an at-rule's prelude can
            // open a block of rules.
            openBlock(false);
        } else if (c == '}') {
            closeBlock();
        } else if (c == '[') {
            fill(1, CssStyle::Operator);
            m_state.mode = Mode::Attribute;
        } else if (c == ':') {
            pseudo();
        } else if ((c == '.' || c == '#') && isIdentStart(peek(1))) {
            fill(1 + identLength(m_i + 1), c == '.' ? CssStyle::ClassSelector : CssStyle::IDSelector);
        } else if (c == '"' || c == '\'') {
            string();
        } else if (c >= '0' && c <= '9') {
            qsizetype length = 1; // a keyframe selector: "50%", "12.5%"
            // Digits, dots and percent signs run on, so "12.5%" is a single five-byte Tag run.
            while (m_i + length < m_n && (m_s[m_i + length] == '%' || m_s[m_i + length] == '.' ||
                                          (m_s[m_i + length] >= '0' && m_s[m_i + length] <= '9')))
                ++length;
            fill(length, CssStyle::Tag);
        } else if (isIdentStart(c) || c == '*') {
            // A lone "*" has identLength 0, and the max keeps its run one byte long.
            fill(std::max<qsizetype>(identLength(m_i), 1), CssStyle::Tag);
        } else {
            fill(1, CssStyle::Operator);
        }
    }

    void attribute()
    {
        const unsigned char c = m_s[m_i];
        if (c == ']') {
            fill(1, CssStyle::Operator);
            m_state.mode = Mode::Selector;
        } else if (c == '"' || c == '\'') {
            string();
        } else if (c == '=' || c == '~' || c == '|' || c == '^' || c == '$' || c == '*') {
            fill(1, CssStyle::Operator);
        } else if (c == '{' || c == '}') {
            m_state.mode = Mode::Selector; // an unclosed "[": the block still counts
            selector();
        } else {
            // Every other attribute byte, name or bare value, takes Attribute one byte at a time.
            fill(1, CssStyle::Attribute);
        }
    }

    void atPrelude()
    {
        const unsigned char c = m_s[m_i];
        if (c == ';') {
            fill(1, CssStyle::Operator);
            enterBlockMode(); // after a statement at-rule (@import ...;)
        } else if (c == '{') {
            // The block's kind comes from the name read in atKeyword: "@media ... {" opens a rule
            // block, "@font-face {" a declaration block.
            openBlock(m_state.preludeHoldsRules);
        } else if (c == '}') {
            closeBlock();
        } else if (c == '"' || c == '\'') {
            string();
        } else {
            // Media queries and other prelude bytes keep the at-rule's colour, one byte at a time.
            fill(1, m_state.preludeIsMedia ? CssStyle::MediaRule : CssStyle::AtRule);
        }
    }

    // What the innermost open block holds, rules (or the top level) or
    // declarations, decides what comes next.
    void enterBlockMode()
    {
        const int inner = m_state.depth - 1;
        // Depth 0 is the top level, which holds rules; a block beyond kMaxKnownDepth has no bit
        // and counts as declarations. At depth 2 with bit 1 set, the mode becomes Selector.
        const bool rules = inner < 0 || (inner < CssStylerState::kMaxKnownDepth && (m_state.ruleBlocks >> inner) & 1u);
        m_state.mode = rules ? Mode::Selector : Mode::Property;
    }

    void property()
    {
        const unsigned char c = m_s[m_i];
        if (c == ':') {
            fill(1, CssStyle::Operator);
            // Only this colon switches to Value; the name before it was styled as one run.
            m_state.mode = Mode::Value;
        } else if (c == ';') {
            // A stray ";" between declarations keeps Property mode.
            fill(1, CssStyle::Operator);
        } else if (c == '{') {
            openBlock(false); // a nested rule
        } else if (c == '}') {
            closeBlock();
        } else if (c == '@') {
            atKeyword();
        } else if (isIdentStart(c)) {
            const qsizetype length = identLength(m_i);
            const QByteArrayView name = view(m_i, length);
            // Names starting with "--" are custom properties and always take Variable; other names
            // are looked up without regard to case, and unknown ones take UnknownProperty.
            fill(length, name.startsWith("--") ? char(CssStyle::Variable) : m_words.propertyStyle(name));
        } else if (c == '"' || c == '\'') {
            string();
        } else {
            fill(1, CssStyle::Operator);
        }
    }

    void value()
    {
        const unsigned char c = m_s[m_i];
        if (c == ';') {
            fill(1, CssStyle::Operator);
            // ";" ends one value and the next declaration begins; "}" instead closes the block and
            // restores the enclosing block's mode.
            m_state.mode = Mode::Property;
        } else if (c == '}') {
            closeBlock();
        } else if (c == '{') {
            openBlock(false); // "a:hover {" nested in a block reads as a value first
        } else if (c == '"' || c == '\'') {
            string();
        } else if (c == '!') {
            qsizetype j = m_i + 1;
            while (j < m_n && (m_s[j] == ' ' || m_s[j] == '\t')) // not past the line's end
                ++j;
            const qsizetype length = identLength(j);
            // "! important", blanks included, becomes one Important run; any other "!" is a single
            // Value byte.
            if (view(j, length).compare(QByteArrayView("important"), Qt::CaseInsensitive) == 0)
                fill(j + length - m_i, CssStyle::Important);
            else
                fill(1, CssStyle::Value);
        } else {
            // Values are styled one byte at a time, so numbers, units and function names all take
            // Value.
            fill(1, CssStyle::Value);
        }
    }

    const unsigned char *m_s;
    qsizetype m_n;
    qsizetype m_i = 0;
    // m_words and m_state are references, so those objects must outlive the Styler; styleCss keeps
    // it within one statement.
    const CssWords &m_words;
    CssStylerState &m_state;
    char *m_styles;
};

} // namespace

CssWords::CssWords(const CssKeywords &keywords)
{
    // QHash::insert replaces a name met again, so a name in both the CSS1 and CSS3 lists takes
    // CSS3Property; empty words from double blanks are skipped.
    const auto add = [this](const QByteArray &list, char style) {
        for (const QByteArray &word : list.split(' ')) {
            if (!word.isEmpty())
                m_properties.insert(word, style);
        }
    };
    add(keywords.css1Properties, CssStyle::CSS1Property);
    add(keywords.css2Properties, CssStyle::CSS2Property);
    add(keywords.css3Properties, CssStyle::CSS3Property);
    add(keywords.vendorProperties, CssStyle::ExtendedCSSProperty);
    for (const QByteArray &word : keywords.pseudoClasses.split(' '))
        m_pseudoClasses.insert(word);
    for (const QByteArray &word : keywords.pseudoElements.split(' '))
        m_pseudoElements.insert(word);
}

QByteArray CssWords::lookupKey(QByteArrayView name)
{
    // Any upper-case ASCII letter forces a lower-cased copy; bytes from 0x80 up stay as they are,
    // so non-ASCII names match exactly.
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            return name.toByteArray().toLower();
    }
    // Most names are in lower case already: looked up without a copy.
    return QByteArray::fromRawData(name.data(), name.size());
}

char CssWords::propertyStyle(QByteArrayView name) const
{
    // The raw-data key shares the caller's bytes, which stay valid for this single lookup; a
    // missing name gives UnknownProperty.
    return m_properties.value(lookupKey(name), CssStyle::UnknownProperty);
}

// Mode Property (3) at depth 2 with bits 0 and 1 set packs to 3 + (2 << 6) + (3 << 11) = 6275; the
// highest bit used is 30, so the int stays non-negative.
int CssStylerState::pack() const
{
    // bits 0-2 mode, 3 comment, 4-5 the at-rule's kind, 6-10 depth, 11-30 the blocks' kinds
    return int(mode) | (comment ? 1 << 3 : 0) | (preludeIsMedia ? 1 << 4 : 0) | (preludeHoldsRules ? 1 << 5 : 0) |
           (depth << 6) | int((ruleBlocks & ((1u << kMaxKnownDepth) - 1)) << 11);
}

CssStylerState CssStylerState::unpack(int packed)
{
    CssStylerState state;
    const int mode = packed & 7;
    // Values 5 to 7 never come from pack and fall back to Selector.
    state.mode = mode <= int(Mode::Value) ? Mode(mode) : Mode::Selector;
    state.comment = packed & (1 << 3);
    state.preludeIsMedia = packed & (1 << 4);
    state.preludeHoldsRules = packed & (1 << 5);
    // Five bits give depth 0 to 31, matching the cap in openBlock.
    state.depth = (packed >> 6) & 31;
    // Shifted as unsigned so that no sign bit can spread into ruleBlocks.
    state.ruleBlocks = (quint32(packed) >> 11) & ((1u << kMaxKnownDepth) - 1);
    return state;
}

void styleCss(QByteArrayView text, const CssWords &words, CssStylerState &state, char *styles)
{
    // The temporary Styler writes into styles and state before this statement ends.
    Styler(text, words, state, styles).run();
}
