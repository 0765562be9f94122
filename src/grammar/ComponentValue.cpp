/*
 * Groups the flat token list into a tree of component values. Builder walks the tokens once with
 * the shared cursor m_pos; list() calls itself for each function or block and returns when it
 * meets that construct's closer or the end of the tokens. Whitespace tokens become spaceBefore and
 * spaceAfter flags on the neighbouring values instead of values of their own. m_closeAt carries
 * the closer's offset out of the inner call, and the outer call reads it right after the recursion
 * returns.
 */
#include "ComponentValue.h"

#include <optional>

namespace {

// Deeper nesting than any real value needs; keeps the recursion bounded.
constexpr int MaxDepth = 64;

class Builder
{
public:
    Builder(const std::vector<CssToken> &tokens, int textEnd)
        : m_tokens(tokens)
        , m_textEnd(textEnd)
    {}

    ComponentList run()
    {
        ComponentList out;
        out.values = list(std::nullopt, 0);
        out.tooDeep = m_tooDeep;
        return out;
    }

private:
    static CssToken::Type closerOf(CssToken::Type open)
    {
        switch (open) {
        case CssToken::OpenSquare: return CssToken::CloseSquare;
        case CssToken::OpenCurly: return CssToken::CloseCurly;
        default: return CssToken::CloseParen;
        }
    }

    // Reads values up to the closer (consumed) or the end.
    // closer: the token that ends this list; none for the value itself.
    std::vector<ComponentValue> list(std::optional<CssToken::Type> closer, int depth)
    {
        std::vector<ComponentValue> values;
        bool space = false;
        while (m_pos < m_tokens.size()) {
            const CssToken &t = m_tokens[m_pos];
            // At the top level closer is empty and never equals a token type, so the list runs to
            // the end and a stray closing token is kept as a plain value.
            if (t.type == closer) {
                m_closeAt = t.start;
                ++m_pos;
                if (!values.empty())
                    values.back().spaceAfter = space;
                return values;
            }
            if (t.type == CssToken::Whitespace) {
                space = true;
                ++m_pos;
                continue;
            }
            ComponentValue v;
            v.token = t;
            v.start = t.start;
            v.spaceBefore = space;
            if (!values.empty())
                values.back().spaceAfter = space;
            space = false;
            ++m_pos;
            const bool opens = t.type == CssToken::Function || t.type == CssToken::OpenParen ||
                               t.type == CssToken::OpenSquare || t.type == CssToken::OpenCurly;
            if (opens) {
                v.kind = t.type == CssToken::Function ? ComponentValue::Function : ComponentValue::Block;
                // At the depth limit the cursor jumps to the end, so every enclosing call stops as
                // well; the value that opened here is not added, and tooDeep marks the whole
                // result.
                if (depth + 1 >= MaxDepth) {
                    m_tooDeep = true;
                    m_pos = m_tokens.size();
                    return values;
                }
                // Starts from the text's end, so an inner list that runs out of tokens leaves
                // innerEnd at the end of the text.
                m_closeAt = m_textEnd;
                v.children = list(closerOf(t.type), depth + 1);
                v.innerEnd = m_closeAt;
                // A found closer starts before textEnd, so the value ends where the closing token
                // ends; for "f(1)" with textEnd 4 the closer starts at 3 and end is 4. Unclosed,
                // it ends at the text's end.
                v.end = m_pos > 0 && m_pos <= m_tokens.size() && m_closeAt < m_textEnd ? m_tokens[m_pos - 1].end
                                                                                       : m_textEnd;
            } else {
                v.end = t.end;
            }
            values.push_back(std::move(v));
        }
        m_closeAt = m_textEnd;
        if (!values.empty())
            values.back().spaceAfter = space;
        return values;
    }

    const std::vector<CssToken> &m_tokens;
    int m_textEnd;
    size_t m_pos = 0;
    int m_closeAt = 0;
    bool m_tooDeep = false;
};

} // namespace

ComponentList parseComponentValues(const QString &text)
{
    const std::vector<CssToken> tokens = tokenizeCss(text);
    return Builder(tokens, int(text.size())).run();
}
