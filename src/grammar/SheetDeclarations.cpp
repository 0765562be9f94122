/*
 * Collects the declarations of a style sheet by walking the token list from tokenizeCss with a
 * single cursor, m_i, which every Scanner method moves. ruleList reads top-level and group-rule
 * contents, passing at-rules to atRule and qualified rules to declarationList. declarationList
 * reads a rule body, records declarations and recurses into nested rules. Each list method
 * consumes its own closing "}", so a caller steps over the "{" and leaves the close to the callee.
 * LineIndex maps offsets to line and column.
 */
#include "SheetDeclarations.h"

#include "CssTokenizer.h"

#include <algorithm>

namespace {

using T = CssToken;

class Scanner
{
public:
    // Only references are stored, so text and tokens must outlive the Scanner, as they do in the
    // two free functions below.
    Scanner(const QString &text, const std::vector<CssToken> &tokens)
        : m_text(text)
        , m_t(tokens)
    {}

    std::vector<SheetDeclaration> run()
    {
        ruleList(false, 0);
        return std::move(m_out);
    }

    // A bare list; a stray "}" ends nothing.
    std::vector<SheetDeclaration> runList()
    {
        // A stray "}" ends one declarationList call, and the loop starts a new list after it.
        while (!atEnd())
            declarationList(0);
        return std::move(m_out);
    }

private:
    bool atEnd() const { return m_i >= m_t.size(); }
    const CssToken &tok() const { return m_t[m_i]; }

    static bool opens(T::Type t)
    {
        return t == T::Function || t == T::OpenParen || t == T::OpenSquare || t == T::OpenCurly;
    }
    static bool closes(T::Type t) { return t == T::CloseParen || t == T::CloseSquare || t == T::CloseCurly; }

    // Steps over one component: a token, or a whole function or block.
    void skipComponent()
    {
        // The depth count pairs any opening token with any closing one; the loop stops after the
        // token that brings it back to zero, or at the end of the tokens.
        if (!opens(tok().type)) {
            ++m_i;
            return;
        }
        int depth = 0;
        do {
            if (opens(tok().type))
                ++depth;
            else if (closes(tok().type))
                --depth;
            ++m_i;
        } while (!atEnd() && depth > 0);
    }

    // Skips to the "{" of a prelude (stays on it) or past a ";". False when
    // the list ended first.
    bool toBlock(bool inBlock)
    {
        while (!atEnd()) {
            const T::Type t = tok().type;
            if (t == T::OpenCurly)
                return true;
            if (t == T::Semicolon) {
                ++m_i;
                return false;
            }
            // Inside a block, a "}" is left in place so the enclosing list ends on it; at top
            // level it is stepped over as an ordinary component.
            if (inBlock && t == T::CloseCurly)
                return false;
            skipComponent();
        }
        return false;
    }

    static bool holdsRules(const QString &atName)
    {
        const QString n = atName.toLower();
        for (const char *k :
             {"media", "supports", "container", "layer", "document", "-moz-document", "scope", "starting-style"})
            if (n == QLatin1String(k))
                return true;
        return false;
    }

    void atRule(int depth, bool insideStyle)
    {
        const QString name = tok().value;
        ++m_i;
        // An at-rule without a block, such as one ending at ";", stops here with the cursor past
        // it.
        if (!toBlock(true))
            return;
        ++m_i; // "{"
        // Other at-rules, such as @font-face, are skipped whole. A group rule inside a style rule
        // holds declarations, so it is read as a declaration list.
        if (holdsRules(name) && depth < 32) {
            if (insideStyle)
                declarationList(depth + 1);
            else
                ruleList(true, depth + 1);
        } else {
            skipRest();
        }
    }

    // Skips to past the "}" that closes the current block.
    void skipRest()
    {
        while (!atEnd() && tok().type != T::CloseCurly)
            skipComponent();
        if (!atEnd())
            ++m_i;
    }

    void ruleList(bool inBlock, int depth)
    {
        while (!atEnd()) {
            const T::Type t = tok().type;
            if (t == T::Whitespace || t == T::CDO || t == T::CDC || t == T::Semicolon) {
                ++m_i;
            } else if (inBlock && t == T::CloseCurly) {
                ++m_i;
                return;
            } else if (t == T::AtKeyword) {
                atRule(depth, false);
            } else {
                // A prelude that ends at ";" or at the end of the list is dropped.
                if (toBlock(inBlock)) {
                    ++m_i;
                    if (depth < 32)
                        declarationList(depth + 1);
                    else
                        skipRest();
                }
            }
        }
    }

    void declarationList(int depth)
    {
        while (!atEnd()) {
            const T::Type t = tok().type;
            if (t == T::Whitespace || t == T::Semicolon) {
                ++m_i;
            } else if (t == T::CloseCurly) {
                ++m_i;
                return;
            } else if (t == T::AtKeyword) {
                atRule(depth, true);
            } else if (t == T::Ident && !declaration()) {
                nestedRule(depth);
            } else if (t != T::Ident) {
                nestedRule(depth);
            }
        }
    }

    void nestedRule(int depth)
    {
        // A prelude that meets "}" leaves it for declarationList to end on.
        if (toBlock(true)) {
            ++m_i;
            if (depth < 32)
                declarationList(depth + 1);
            else
                skipRest();
        }
    }

    // An ident, a colon and a value up to ";" or "}". False (position kept)
    // when a "{" comes first: then it is a nested rule such as "a:hover {}".
    bool declaration()
    {
        const size_t begin = m_i;
        const CssToken &name = tok();
        ++m_i;
        while (!atEnd() && tok().type == T::Whitespace)
            ++m_i;
        if (atEnd() || tok().type != T::Colon) {
            m_i = begin;
            return false;
        }
        ++m_i;
        const size_t valueBegin = m_i;
        // Functions and blocks are skipped whole, so a ";" inside them does not end the value.
        while (!atEnd() && tok().type != T::Semicolon && tok().type != T::CloseCurly) {
            if (tok().type == T::OpenCurly) {
                m_i = begin;
                return false;
            }
            skipComponent();
        }
        // The value runs from the first token after the colon to the ";", the "}" or the end of
        // the text, with blanks trimmed: in "color:  red ;" the range "  red " becomes "red".
        const int valueEndOffset = atEnd() ? int(m_text.size()) : tok().start;
        int vs = valueBegin < m_t.size() ? m_t[valueBegin].start : valueEndOffset;
        // When nothing follows the colon, vs is clamped so the value is empty.
        vs = std::min(vs, valueEndOffset);
        int ve = valueEndOffset;
        while (ve > vs && m_text.at(ve - 1).isSpace())
            --ve;
        while (vs < ve && m_text.at(vs).isSpace())
            ++vs;
        SheetDeclaration d;
        d.property = name.value;
        d.propertyStart = name.start;
        d.valueStart = vs;
        d.valueEnd = ve;
        d.value = m_text.mid(vs, ve - vs);
        m_out.push_back(std::move(d));
        return true;
    }

    const QString &m_text;
    const std::vector<CssToken> &m_t;
    size_t m_i = 0;
    std::vector<SheetDeclaration> m_out;
};

} // namespace

std::vector<SheetDeclaration> sheetDeclarations(const QString &text)
{
    const std::vector<CssToken> tokens = tokenizeCss(text);
    return Scanner(text, tokens).run();
}

std::vector<SheetDeclaration> listDeclarations(const QString &text)
{
    const std::vector<CssToken> tokens = tokenizeCss(text);
    return Scanner(text, tokens).runList();
}

// Entry 0 is 0 and each later entry is the offset just after a line break; CR LF adds only one
// entry. A reference to text is kept, so text must outlive the index.
LineIndex::LineIndex(const QString &text)
    : m_text(text)
{
    m_lineStarts.push_back(0);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // the LF ends this line
        if (c == u'\n' || c == u'\r' || c == u'\f')
            m_lineStarts.push_back(i + 1);
    }
}

TextPosition LineIndex::position(int offset) const
{
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    const int line = int(it - m_lineStarts.begin());
    const int start = m_lineStarts[line - 1];
    int column = 1;
    for (int i = start; i < offset && i < m_text.size(); ++i) {
        // A surrogate pair counts as one column.
        if (m_text.at(i).isHighSurrogate() && i + 1 < offset && m_text.at(i + 1).isLowSurrogate())
            ++i;
        ++column;
    }
    return {line, column};
}
