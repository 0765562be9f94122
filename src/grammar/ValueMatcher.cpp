/*
 * Checks a value's component values against a syntax tree by computing, for a node and a start
 * position, the set of positions where a match of that node can end. Every handler recurses
 * through Matcher::match, which counts steps and depth, so one budget bounds the whole search and
 * overrunning it sets a flag that stays set. Each failure goes through fail(), which keeps only
 * the furthest text offset reached, what was expected there and what was found. matchValue runs
 * one Matcher over the top-level list and reports Valid if some end consumes the whole list,
 * TooComplex on abort, and otherwise Invalid with those diagnostics.
 */
#include "ValueMatcher.h"

#include "BasicTypes.h"

#include <algorithm>

namespace {

using Ends = std::vector<int>;

// One level of component values: the whole value or the children of one function or block.
// endOffset gives a text offset to a position just past the last item.
struct List
{
    const std::vector<ComponentValue> *values;
    int endOffset; // where the list ends in the text: the closing token or the end of the value
    QChar closer;  // null for the value itself
    int size() const { return int(values->size()); }
    const ComponentValue &at(int p) const { return (*values)[p]; }
};

// Keeps ends free of duplicates so later steps never explore the same position twice.
void addEnd(Ends &ends, int e)
{
    if (std::find(ends.begin(), ends.end(), e) == ends.end())
        ends.push_back(e);
}

class Matcher
{
public:
    Matcher(const Grammar &grammar, int budget)
        : m_grammar(grammar)
        , m_budget(budget)
    {}

    bool aborted() const { return m_aborted; }

    // Returns every position where a match of n starting at p can end; empty means no match. Once
    // the step count passes the budget or the depth passes 200, this and every later call return
    // empty, so an empty result is only a real mismatch while aborted() is false.
    Ends match(const SyntaxNode &n, const List &l, int p)
    {
        if (m_aborted || ++m_steps > m_budget || m_depth > 200) {
            m_aborted = true;
            return {};
        }
        ++m_depth;
        Ends ends = matchNode(n, l, p);
        --m_depth;
        return ends;
    }

    // The furthest failure.
    int failOffset = -1;
    // One alternative expected at the furthest failure: a syntax node, turned into text by
    // describe(), or, for a null node, ready text such as "<color>", "," or a closing character.
    struct Expect
    {
        const SyntaxNode *node; // or, when null, the name
        QString name;
    };
    std::vector<Expect> expected;
    // The item at the furthest failure, or null when that failure was at the end of a list.
    const ComponentValue *found = nullptr;
    QChar foundCloser;
    bool foundEndOfValue = false;

private:
    // Position size() maps to the list's end, so a failure after the last argument of a function
    // points at its closing token.
    int offsetAt(const List &l, int p) const { return p < l.size() ? l.at(p).start : l.endOffset; }

    // Only the furthest offset is kept: an earlier offset is ignored, a later one resets the
    // expectations, and an equal one adds another. Failing at offsets 4, then 9, then 9 leaves two
    // expectations at 9.
    void fail(const SyntaxNode *n, const QString &name, const List &l, int p)
    {
        const int off = offsetAt(l, p);
        if (off < failOffset)
            return;
        if (off > failOffset) {
            failOffset = off;
            expected.clear();
            found = p < l.size() ? &l.at(p) : nullptr;
            foundCloser = p < l.size() ? QChar() : l.closer;
            foundEndOfValue = p >= l.size() && l.closer.isNull();
        }
        expected.push_back({n, name});
    }

    Ends matchNode(const SyntaxNode &n, const List &l, int p)
    {
        switch (n.kind) {
        case SyntaxNode::Keyword:
            // Only identifier tokens match, ignoring case, so "AUTO" matches the keyword auto.
            if (p < l.size() && l.at(p).kind == ComponentValue::Token && l.at(p).token.type == CssToken::Ident &&
                l.at(p).token.value.compare(n.name, Qt::CaseInsensitive) == 0)
                return {p + 1};
            fail(&n, {}, l, p);
            return {};
        case SyntaxNode::Literal: return literal(n, l, p);
        case SyntaxNode::Comma: return comma(n, l, p);
        case SyntaxNode::Function:
        case SyntaxNode::Block: return nested(n, l, p);
        case SyntaxNode::Type: return type(n, l, p);
        case SyntaxNode::Property: {
            const SyntaxNode *def = m_grammar.property(n.name);
            if (!def) {
                fail(&n, {}, l, p);
                return {};
            }
            // A property's parts say more than its name ("<'margin-top'>").
            return match(*def, l, p);
        }
        case SyntaxNode::Multiplier: return multiplier(n, l, p);
        case SyntaxNode::Group: {
            Ends ends;
            switch (n.combinator) {
            case SyntaxNode::Juxtapose: ends = sequence(n, l, p); break;
            // Every alternative's ends are kept, not just the first success, so a later term can
            // still try each split.
            case SyntaxNode::OneOf:
                for (const auto &c : n.children)
                    for (int e : match(*c, l, p))
                        addEnd(ends, e);
                break;
            default: ends = anyOrder(n, l, p); break;
            }
            // "[ ... ]!" drops the end equal to the start, which is a match that consumed nothing.
            if (n.nonEmpty)
                ends.erase(std::remove(ends.begin(), ends.end(), p), ends.end());
            return ends;
        }
        }
        return {};
    }

    Ends literal(const SyntaxNode &n, const List &l, int p)
    {
        // Only one-character literals can match; they match a delimiter token with that character,
        // a colon or a semicolon.
        if (p < l.size() && l.at(p).kind == ComponentValue::Token && n.name.size() == 1) {
            const CssToken &t = l.at(p).token;
            const QChar c = n.name.at(0);
            if ((t.type == CssToken::Delim && t.delim == c) || (t.type == CssToken::Colon && c == u':') ||
                (t.type == CssToken::Semicolon && c == u';'))
                return {p + 1};
        }
        fail(&n, {}, l, p);
        return {};
    }

    static bool isComma(const ComponentValue &v)
    {
        return v.kind == ComponentValue::Token && v.token.type == CssToken::Comma;
    }
    static bool isSlash(const ComponentValue &v)
    {
        return v.kind == ComponentValue::Token && v.token.type == CssToken::Delim && v.token.delim == u'/';
    }

    // A comma of the syntax may be left out where the term next to it is:
    // at the start of a list, after a comma or "/", or before the end or "/".
    Ends comma(const SyntaxNode &n, const List &l, int p)
    {
        // p == 0 is tested first, so l.at(p - 1) is never read at the start.
        const bool contextStart = p == 0 || isComma(l.at(p - 1)) || isSlash(l.at(p - 1));
        // A real comma is consumed only outside a context start; in "a, , b" the second comma
        // follows a comma and fails.
        if (p < l.size() && isComma(l.at(p))) {
            if (contextStart) {
                fail(&n, {}, l, p);
                return {};
            }
            return {p + 1};
        }
        if (contextStart || p >= l.size() || isSlash(l.at(p)))
            return {p};
        fail(&n, {}, l, p);
        return {};
    }

    // Matches a function by name or a block by its opening character, then its contents as a
    // separate list. Only an end that consumes all children counts, and the whole item then
    // advances by one.
    Ends nested(const SyntaxNode &n, const List &l, int p)
    {
        if (p < l.size()) {
            const ComponentValue &v = l.at(p);
            const bool fits =
                n.kind == SyntaxNode::Function
                    ? v.kind == ComponentValue::Function && v.token.value.compare(n.name, Qt::CaseInsensitive) == 0
                    : v.kind == ComponentValue::Block && QString(blockOpen(v.token.type)) == n.name;
            if (fits) {
                const QChar closer = n.kind == SyntaxNode::Function || n.name == QLatin1String("(") ? QChar(u')')
                                     : n.name == QLatin1String("[")                                 ? QChar(u']')
                                                                                                    : QChar(u'}');
                const List inner{&v.children, v.innerEnd, closer};
                const Ends ends = match(*n.children[0], inner, 0);
                int furthest = -1;
                for (int e : ends) {
                    if (e == inner.size())
                        return {p + 1};
                    furthest = std::max(furthest, e);
                }
                // Something was left over inside: say so there.
                if (furthest >= 0)
                    fail(nullptr, QString(closer), inner, furthest);
                return {};
            }
        }
        fail(&n, {}, l, p);
        return {};
    }

    // Any token type other than square or curly counts as a parenthesis.
    static char16_t blockOpen(CssToken::Type t)
    {
        switch (t) {
        case CssToken::OpenSquare: return '[';
        case CssToken::OpenCurly: return '{';
        default: return '(';
        }
    }

    Ends type(const SyntaxNode &n, const List &l, int p)
    {
        const BasicTypeInfo basic = basicType(n.name);
        if (basic.type != BasicType::None) {
            // A range written on this type wins; otherwise the innermost range pushed by an
            // enclosing named type applies.
            std::optional<NumericRange> range;
            if (n.hasRange)
                range = NumericRange{n.rangeMin, n.rangeMax};
            else if (!m_ranges.empty())
                range = m_ranges.back();
            // These take the longest run of items, stopping for declaration-value before "!" or
            // ";"; shorter runs are not offered, and an empty run fails.
            if (basic.type == BasicType::DeclarationValue || basic.type == BasicType::AnyValue) {
                int e = p;
                while (e < l.size() &&
                       !(basic.type == BasicType::DeclarationValue && l.at(e).kind == ComponentValue::Token &&
                         ((l.at(e).token.type == CssToken::Delim && l.at(e).token.delim == u'!') ||
                          l.at(e).token.type == CssToken::Semicolon)))
                    ++e;
                if (e > p)
                    return {e};
            } else if (p < l.size() && matchesBasicType(basic.type, basic.token, l.at(p), range)) {
                return {p + 1};
            }
            fail(&n, {}, l, p);
            return {};
        }
        const SyntaxNode *def = m_grammar.type(n.name);
        if (!def) {
            fail(&n, {}, l, p);
            return {};
        }
        // A range on a named type limits the numbers inside it.
        if (n.hasRange)
            m_ranges.push_back(NumericRange{n.rangeMin, n.rangeMax});
        Ends ends = named(*def, QStringLiteral("<%1>").arg(n.name), l, p);
        if (n.hasRange)
            m_ranges.pop_back();
        return ends;
    }

    // A named syntax that matches nothing and got no further than where it
    // started is reported by its name rather than by its parts.
    Ends named(const SyntaxNode &def, const QString &name, const List &l, int p)
    {
        const int before = failOffset;
        const size_t kept = expected.size();
        Ends ends = match(def, l, p);
        if (ends.empty() && !m_aborted) {
            const int here = offsetAt(l, p);
            // Only when the furthest failure stays where this type began: if it was already there,
            // only what the parts added is dropped; if the parts moved it here, all is cleared.
            // Either way the type's own name then stands alone, so "<color>" is reported rather
            // than each keyword inside it.
            if (failOffset == here) {
                if (before == here)
                    expected.resize(kept);
                else
                    expected.clear();
                fail(nullptr, name, l, p);
            }
        }
        return ends;
    }

    // The frontier holds every position reachable after the children so far; it stops once empty.
    Ends sequence(const SyntaxNode &n, const List &l, int p)
    {
        Ends frontier{p};
        for (const auto &c : n.children) {
            Ends next;
            for (int q : frontier)
                for (int e : match(*c, l, q))
                    addEnd(next, e);
            frontier.swap(next);
            if (frontier.empty())
                break;
        }
        return frontier;
    }

    // && and ||: every member (&&) or at least one (||), each at most once,
    // in any order.
    Ends anyOrder(const SyntaxNode &n, const List &l, int p)
    {
        // Explores (position, used-children bitmask) states breadth first, skipping states already
        // seen so the search ends; at most 30 children take part. && accepts states with every
        // child used, || any with at least one. For || over a and b on "b a": (0,{}) gives
        // (1,{b}), then (2,{a,b}), so the ends are 1 and 2.
        const size_t count = std::min<size_t>(n.children.size(), 30);
        const quint32 all = (count == 32 ? 0xFFFFFFFFu : (1u << count) - 1);
        std::vector<std::pair<int, quint32>> states{{p, 0}};
        Ends ends;
        for (size_t k = 0; k < states.size(); ++k) {
            const auto [pos, used] = states[k];
            if (n.combinator == SyntaxNode::AllAnyOrder ? used == all : used != 0)
                addEnd(ends, pos);
            for (size_t i = 0; i < count; ++i) {
                if (used & (1u << i))
                    continue;
                for (int e : match(*n.children[i], l, pos)) {
                    const std::pair<int, quint32> s{e, used | (1u << i)};
                    if (std::find(states.begin(), states.end(), s) == states.end())
                        states.push_back(s);
                }
                if (m_aborted)
                    return {};
            }
        }
        return ends;
    }

    // Round k matches the k-th repetition from every position the previous round reached. For
    // "<n>{2,3}" on "1 2 3 4", round 1 reaches 1 but is below min, round 2 adds 2 and round 3 adds
    // 3, so the result is {2, 3}.
    Ends multiplier(const SyntaxNode &n, const List &l, int p)
    {
        const SyntaxNode &term = *n.children[0];
        Ends result;
        if (n.min == 0)
            result.push_back(p);
        Ends frontier{p};
        Ends seen;
        for (int k = 1; (n.max < 0 || k <= n.max) && !frontier.empty(); ++k) {
            Ends next;
            for (int q : frontier) {
                int start = q;
                // With #, every repetition after the first must start with a comma; a missing one
                // is reported as an expected ",".
                if (n.comma && k > 1) {
                    if (q < l.size() && isComma(l.at(q))) {
                        start = q + 1;
                    } else {
                        fail(nullptr, QStringLiteral(","), l, q);
                        continue;
                    }
                }
                for (int e : match(term, l, start))
                    addEnd(next, e);
            }
            // From min on, positions reached before are not expanded again; this also stops an
            // unlimited multiplier whose term matches nothing.
            if (k >= n.min) {
                Ends fresh;
                for (int e : next) {
                    if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
                        seen.push_back(e);
                        fresh.push_back(e);
                        addEnd(result, e);
                    }
                }
                next.swap(fresh); // positions already explored need no second round
            }
            frontier.swap(next);
            if (m_aborted)
                return {};
        }
        return result;
    }

    const Grammar &m_grammar;
    int m_budget;
    int m_steps = 0;
    int m_depth = 0;
    bool m_aborted = false;
    std::vector<NumericRange> m_ranges;
};

// Short text for an expectation: a function as "name()", a block or literal by its character,
// other nodes as their syntax text.
QString describe(const SyntaxNode &n)
{
    switch (n.kind) {
    case SyntaxNode::Function: return n.name + QStringLiteral("()");
    case SyntaxNode::Block: return n.name;
    case SyntaxNode::Literal: return n.name;
    case SyntaxNode::Comma: return QStringLiteral(",");
    default: return syntaxText(n);
    }
}

} // namespace

MatchResult matchValue(const Grammar &grammar, const SyntaxNode &syntax, const std::vector<ComponentValue> &value,
                       int valueEnd, int stepBudget)
{
    Matcher m(grammar, stepBudget);
    const List top{&value, valueEnd, QChar()};
    const Ends ends = m.match(syntax, top, 0);
    MatchResult r;
    if (m.aborted()) {
        r.state = MatchResult::TooComplex;
        return r;
    }
    int furthest = -1;
    for (int e : ends) {
        if (e == top.size()) {
            r.state = MatchResult::Valid;
            return r;
        }
        furthest = std::max(furthest, e);
    }
    r.state = MatchResult::Invalid;
    // A complete value followed by more than the syntax takes.
    if (furthest >= 0 && value[furthest].start >= m.failOffset) {
        r.expectedEnd = true;
        r.foundStart = value[furthest].start;
        r.foundEnd = value[furthest].end;
        return r;
    }
    // Expectations are kept in order, each text once.
    for (const auto &x : m.expected) {
        const QString d = x.node ? describe(*x.node) : x.name;
        if (!r.expected.contains(d))
            r.expected << d;
    }
    if (m.found) {
        r.foundStart = m.found->start;
        r.foundEnd = m.found->end;
    } else {
        r.foundStart = r.foundEnd = std::max(m.failOffset, 0);
        r.foundEndOfValue = m.foundEndOfValue;
        r.foundCloser = m.foundCloser;
    }
    return r;
}
