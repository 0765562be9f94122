/*
 * Parses a value definition text into a SyntaxNode tree and writes such a tree back as text.
 * Parser moves one index through the string: group() collects terms and the combinators between
 * them up to a closer, term() reads one keyword, type, property, function, literal, comma or
 * bracketed group, and multipliers() wraps each term in its trailing ?, *, +, # or {A,B}.
 * combine() then nests the flat list by combinator precedence. The first error is kept with its
 * index and moves the index to the end, so every loop stops and run() returns no root. text() is
 * the reverse, used by syntaxText.
 */
#include "ValueSyntax.h"

#include <QStringList>

namespace {

using NodePtr = std::unique_ptr<SyntaxNode>;

class Parser
{
public:
    // Holds a reference to text, which must outlive the parser.
    explicit Parser(const QString &text)
        : m_s(text)
    {}

    // The top-level group has no closer; it stops at a stray "]", which is then reported here as
    // unexpected.
    ParsedSyntax run()
    {
        ParsedSyntax out;
        NodePtr root = group(QChar());
        skipWs();
        if (m_error.isEmpty() && m_i < m_s.size())
            fail(QStringLiteral("unexpected \"%1\"").arg(m_s.at(m_i)));
        if (m_error.isEmpty())
            out.root = std::move(root);
        out.error = m_error;
        return out;
    }

private:
    QChar cur() const { return m_i < m_s.size() ? m_s.at(m_i) : QChar(); }
    void skipWs()
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
    }
    // Only the first error is kept, with the index where it arose. Jumping to the end ends every
    // loop and makes cur() return a null character.
    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at %2").arg(why).arg(m_i);
        m_i = m_s.size();
    }
    static bool isNameChar(QChar c)
    {
        // A backslash and any non-ASCII character count, so such names read as one keyword.
        return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'\\' || c.unicode() >= 0x80;
    }

    static NodePtr make(SyntaxNode::Kind kind, QString name = {})
    {
        auto n = std::make_unique<SyntaxNode>();
        n->kind = kind;
        n->name = std::move(name);
        return n;
    }

    // Terms and combinators up to the closer (not consumed), then built by
    // precedence: juxtaposition binds tightest, then &&, then ||, then |.
    NodePtr group(QChar closer)
    {
        std::vector<NodePtr> terms;
        std::vector<SyntaxNode::Combinator> ops; // ops[k] joins terms[k] and terms[k+1]
        while (true) {
            skipWs();
            // At the top level a "]" also stops the loop, so run() can report it instead of term()
            // reading it as an unknown character.
            if (m_i >= m_s.size() || cur() == closer || (closer.isNull() && cur() == u']'))
                break;
            SyntaxNode::Combinator op = SyntaxNode::Juxtapose;
            if (m_s.mid(m_i, 2) == QLatin1String("&&")) {
                op = SyntaxNode::AllAnyOrder;
                m_i += 2;
            } else if (m_s.mid(m_i, 2) == QLatin1String("||")) {
                op = SyntaxNode::OneOrMoreAnyOrder;
                m_i += 2;
            } else if (cur() == u'|') {
                op = SyntaxNode::OneOf;
                m_i += 1;
            }
            if (op != SyntaxNode::Juxtapose) {
                // ops.size() == terms.size() means the last thing read was a combinator, so two
                // combinators in a row are rejected like one at the start.
                if (terms.empty() || ops.size() == terms.size())
                    fail(QStringLiteral("combinator without a term before it"));
                ops.push_back(op);
                continue;
            }
            // Terms written side by side get an implicit juxtaposition, keeping ops[k] between
            // terms[k] and terms[k+1].
            if (ops.size() < terms.size())
                ops.push_back(SyntaxNode::Juxtapose);
            NodePtr t = term();
            // term() recorded an error; an empty group stands in until run() drops the tree.
            if (!t)
                return make(SyntaxNode::Group);
            terms.push_back(multipliers(std::move(t)));
        }
        if (ops.size() >= terms.size() && !terms.empty())
            fail(QStringLiteral("combinator without a term after it"));
        if (!m_error.isEmpty())
            return make(SyntaxNode::Group);
        return combine(terms, ops);
    }

    // Tries the loosest combinator first: if any | is present, splits at each one and recurses on
    // each part for the tighter levels. "a b | c && d" becomes a | group of the sequence a b and c
    // && d. The terms are moved out of the caller's vector.
    NodePtr combine(std::vector<NodePtr> &terms, const std::vector<SyntaxNode::Combinator> &ops)
    {
        for (SyntaxNode::Combinator level :
             {SyntaxNode::OneOf, SyntaxNode::OneOrMoreAnyOrder, SyntaxNode::AllAnyOrder}) {
            bool present = false;
            for (auto o : ops)
                present = present || o == level;
            if (!present)
                continue;
            NodePtr g = make(SyntaxNode::Group);
            g->combinator = level;
            std::vector<NodePtr> part;
            std::vector<SyntaxNode::Combinator> partOps;
            for (size_t k = 0; k < terms.size(); ++k) {
                part.push_back(std::move(terms[k]));
                if (k == terms.size() - 1 || ops[k] == level) {
                    g->children.push_back(combine(part, partOps));
                    part.clear();
                    partOps.clear();
                } else {
                    partOps.push_back(ops[k]);
                }
            }
            return g;
        }
        NodePtr g = make(SyntaxNode::Group);
        g->combinator = SyntaxNode::Juxtapose;
        for (auto &t : terms)
            g->children.push_back(std::move(t));
        // Only a pure sequence is left here; a lone term is returned itself instead of a one-child
        // group.
        wrapBlocks(*g);
        if (g->children.size() == 1 && !g->nonEmpty)
            return std::move(g->children.front());
        return g;
    }

    // '[' a b ']' written as literal tokens in a sequence is a block in a value.
    static void wrapBlocks(SyntaxNode &g)
    {
        static const QString opens = QStringLiteral("[({");
        static const QString closes = QStringLiteral("])}");
        for (size_t k = 0; k < g.children.size(); ++k) {
            SyntaxNode &open = *g.children[k];
            if (open.kind != SyntaxNode::Literal || open.name.size() != 1 || !opens.contains(open.name))
                continue;
            const QString close = closes.at(opens.indexOf(open.name));
            size_t j = k + 1;
            while (j < g.children.size() &&
                   !(g.children[j]->kind == SyntaxNode::Literal && g.children[j]->name == close))
                ++j;
            if (j == g.children.size())
                continue;
            NodePtr inner = make(SyntaxNode::Group);
            for (size_t m = k + 1; m < j; ++m)
                inner->children.push_back(std::move(g.children[m]));
            NodePtr block = make(SyntaxNode::Block, open.name);
            block->children.push_back(std::move(inner));
            g.children.erase(g.children.begin() + k, g.children.begin() + j + 1);
            g.children.insert(g.children.begin() + k, std::move(block));
        }
    }

    // Reads one term starting at the current character. A bracketed group always comes back as a
    // Group node, so a following multiplier applies to the whole bracket.
    NodePtr term()
    {
        const QChar c = cur();
        if (c == u'[') {
            ++m_i;
            NodePtr g = group(QLatin1Char(']'));
            if (cur() != u']') {
                fail(QStringLiteral("unclosed ["));
                return nullptr;
            }
            ++m_i;
            // "!" requires at least one value; a single term is wrapped first so the flag sits on
            // a group.
            if (cur() == u'!') {
                ++m_i;
                if (g->kind != SyntaxNode::Group) {
                    NodePtr wrap = make(SyntaxNode::Group);
                    wrap->children.push_back(std::move(g));
                    g = std::move(wrap);
                }
                g->nonEmpty = true;
            } else if (g->kind != SyntaxNode::Group) {
                // Keep the brackets: a multiplier after them applies to the group.
                NodePtr wrap = make(SyntaxNode::Group);
                wrap->children.push_back(std::move(g));
                g = std::move(wrap);
            }
            return g;
        }
        if (c == u'<')
            return type();
        // Quoted text runs to the next identical quote. A quoted "," becomes a Comma node so
        // matching applies the comma rules.
        if (c == u'\'' || c == u'"') {
            const int close = m_s.indexOf(c, m_i + 1);
            if (close < 0) {
                fail(QStringLiteral("unclosed quote"));
                return nullptr;
            }
            NodePtr lit = make(SyntaxNode::Literal, m_s.mid(m_i + 1, close - m_i - 1));
            m_i = close + 1;
            if (lit->name == QLatin1String(","))
                lit->kind = SyntaxNode::Comma;
            return lit;
        }
        if (c == u',') {
            ++m_i;
            return make(SyntaxNode::Comma);
        }
        if (isNameChar(c)) {
            const int begin = m_i;
            while (m_i < m_s.size() && isNameChar(cur()))
                ++m_i;
            const QString name = m_s.mid(begin, m_i - begin);
            // Only a "(" directly after the name starts a function; its name is lower-cased and
            // its arguments are always a Group, as the matcher reads children[0] as one.
            if (cur() == u'(') {
                ++m_i;
                NodePtr fn = make(SyntaxNode::Function, name.toLower());
                NodePtr args = group(QLatin1Char(')'));
                if (cur() != u')') {
                    fail(QStringLiteral("unclosed function"));
                    return nullptr;
                }
                ++m_i;
                if (args->kind != SyntaxNode::Group) {
                    NodePtr wrap = make(SyntaxNode::Group);
                    wrap->children.push_back(std::move(args));
                    args = std::move(wrap);
                }
                fn->children.push_back(std::move(args));
                return fn;
            }
            return make(SyntaxNode::Keyword, name);
        }
        // Other single punctuation characters become one-character literals, including bare
        // parentheses that wrapBlocks may pair.
        if (c == u'/' || c == u':' || c == u';' || c == u'(' || c == u')' || c == u'+' || c == u'*' || c == u'%' ||
            c == u'=' || c == u'<' || c == u'>' || c == u'.') {
            ++m_i;
            return make(SyntaxNode::Literal, QString(c));
        }
        fail(QStringLiteral("unexpected \"%1\"").arg(c));
        return nullptr;
    }

    // Empty text or infinity of either sign, written with an ASCII hyphen or a minus sign, means
    // no bound. Otherwise only the leading run of digits, dots and signs is read, so " -10px"
    // gives -10; an error is recorded when that run is no number.
    std::optional<double> rangeBound(const QString &s)
    {
        const QString t = s.trimmed();
        if (t == QStringLiteral("∞") || t == QStringLiteral("+∞") || t.isEmpty())
            return std::nullopt;
        if (t == QStringLiteral("-∞") || t == QStringLiteral("−∞"))
            return std::nullopt;
        int k = 0;
        while (k < t.size() && (t.at(k).isDigit() || t.at(k) == u'.' || t.at(k) == u'-' || t.at(k) == u'+'))
            ++k;
        bool ok = false;
        const double v = t.left(k).toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("bad range bound"));
        return v;
    }

    // Reads up to the first ">". Text in single quotes names a property, as in "<'margin-top'>". A
    // "[min,max]" part gives a range and the name is what precedes it: "<length [0,∞]>" is length
    // with min 0 and no max.
    NodePtr type()
    {
        const int close = m_s.indexOf(u'>', m_i + 1);
        if (close < 0) {
            fail(QStringLiteral("unclosed <"));
            return nullptr;
        }
        QString inside = m_s.mid(m_i + 1, close - m_i - 1).trimmed();
        m_i = close + 1;
        if (inside.startsWith(u'\'') && inside.endsWith(u'\'') && inside.size() >= 2)
            return make(SyntaxNode::Property, inside.mid(1, inside.size() - 2));
        NodePtr n = make(SyntaxNode::Type);
        const int bracket = inside.indexOf(u'[');
        if (bracket >= 0) {
            const QString range = inside.mid(bracket + 1, inside.lastIndexOf(u']') - bracket - 1);
            const QStringList bounds = range.split(u',');
            if (bounds.size() != 2) {
                fail(QStringLiteral("bad range"));
                return nullptr;
            }
            n->hasRange = true;
            n->rangeMin = rangeBound(bounds.at(0));
            n->rangeMax = rangeBound(bounds.at(1));
            inside = inside.left(bracket).trimmed();
        }
        n->name = inside;
        return n;
    }

    NodePtr wrap(NodePtr t, int min, int max, bool comma)
    {
        NodePtr m = make(SyntaxNode::Multiplier);
        m->min = min;
        m->max = max;
        m->comma = comma;
        m->children.push_back(std::move(t));
        return m;
    }

    // Repeated signs nest: "a#?" is an optional comma-separated list of a. A "{" after "#" sets
    // the counts of that same list, while a lone "{A,B}" wraps the term by itself.
    NodePtr multipliers(NodePtr t)
    {
        while (m_error.isEmpty()) {
            const QChar c = cur();
            if (c == u'?') {
                ++m_i;
                t = wrap(std::move(t), 0, 1, false);
            } else if (c == u'*') {
                ++m_i;
                t = wrap(std::move(t), 0, -1, false);
            } else if (c == u'+') {
                ++m_i;
                t = wrap(std::move(t), 1, -1, false);
            } else if (c == u'#') {
                ++m_i;
                t = wrap(std::move(t), 1, -1, true);
                if (cur() == u'{')
                    counts(*t);
            } else if (c == u'{') {
                t = wrap(std::move(t), 1, 1, false);
                counts(*t);
            } else {
                break;
            }
        }
        return t;
    }

    // Called with the index on "{". "{A}" means exactly A, "{A,}" or "{A,∞}" no upper limit,
    // "{A,B}" needs B >= A; both counts must lie in 0..1000. "{2,4}" gives min 2, max 4.
    void counts(SyntaxNode &m)
    {
        const int close = m_s.indexOf(u'}', m_i);
        if (close < 0) {
            fail(QStringLiteral("unclosed {"));
            return;
        }
        const QString inside = m_s.mid(m_i + 1, close - m_i - 1);
        m_i = close + 1;
        const QStringList parts = inside.split(u',');
        bool ok = false;
        m.min = parts.at(0).trimmed().toInt(&ok);
        if (!ok || m.min < 0 || m.min > 1000) {
            fail(QStringLiteral("bad count"));
            return;
        }
        if (parts.size() == 1) {
            m.max = m.min;
        } else if (parts.at(1).trimmed().isEmpty() || parts.at(1).trimmed() == QStringLiteral("∞")) {
            m.max = -1;
        } else {
            m.max = parts.at(1).trimmed().toInt(&ok);
            if (!ok || m.max < m.min || m.max > 1000)
                fail(QStringLiteral("bad count"));
        }
    }

    const QString &m_s;
    int m_i = 0;
    QString m_error;
};

// A missing bound is shown as negative infinity on the low side and infinity on the high side.
QString boundText(const std::optional<double> &v, bool low)
{
    if (!v)
        return low ? QStringLiteral("-∞") : QStringLiteral("∞");
    return QString::number(*v);
}

QString combinatorText(SyntaxNode::Combinator c)
{
    switch (c) {
    case SyntaxNode::AllAnyOrder: return QStringLiteral(" && ");
    case SyntaxNode::OneOrMoreAnyOrder: return QStringLiteral(" || ");
    case SyntaxNode::OneOf: return QStringLiteral(" | ");
    default: return QStringLiteral(" ");
    }
}

// top is true only for the outermost node and the contents of a function or block; there a plain
// group is written without brackets, every other group gets "[ ]", and a "!" group always does.
// Literals are quoted except "/".
QString text(const SyntaxNode &n, bool top)
{
    switch (n.kind) {
    case SyntaxNode::Keyword: return n.name;
    case SyntaxNode::Type:
        if (n.hasRange)
            return QStringLiteral("<%1 [%2,%3]>")
                .arg(n.name, boundText(n.rangeMin, true), boundText(n.rangeMax, false));
        return QStringLiteral("<%1>").arg(n.name);
    case SyntaxNode::Property: return QStringLiteral("<'%1'>").arg(n.name);
    case SyntaxNode::Function: return n.name + QStringLiteral("( ") + text(*n.children[0], true) + QStringLiteral(" )");
    case SyntaxNode::Block: {
        const QString close = n.name == QLatin1String("[")   ? QStringLiteral("']'")
                              : n.name == QLatin1String("(") ? QStringLiteral(")")
                                                             : QStringLiteral("'}'");
        // Parentheses are written bare and square or curly brackets quoted, the forms term() and
        // wrapBlocks read back as a block.
        const QString open = n.name == QLatin1String("(") ? QStringLiteral("(") : QStringLiteral("'%1'").arg(n.name);
        return open + u' ' + text(*n.children[0], true) + u' ' + close;
    }
    case SyntaxNode::Literal:
        if (n.name == QLatin1String("/"))
            return n.name;
        return QStringLiteral("'%1'").arg(n.name);
    case SyntaxNode::Comma: return QStringLiteral(",");
    case SyntaxNode::Multiplier: {
        QString inner = text(*n.children[0], false);
        // "#" takes a {A,B} count only when it differs from the default one-or-more.
        if (n.comma) {
            inner += u'#';
            if (n.min != 1 || n.max != -1)
                inner += n.max == n.min
                             ? QStringLiteral("{%1}").arg(n.min)
                             : QStringLiteral("{%1,%2}").arg(n.min).arg(n.max < 0 ? QString() : QString::number(n.max));
            return inner;
        }
        // ?, * and + are used where the counts allow; otherwise {A} or {A,B}, with an empty B for
        // no limit.
        if (n.min == 0 && n.max == 1)
            return inner + u'?';
        if (n.min == 0 && n.max == -1)
            return inner + u'*';
        if (n.min == 1 && n.max == -1)
            return inner + u'+';
        if (n.min == n.max)
            return inner + QStringLiteral("{%1}").arg(n.min);
        return inner + QStringLiteral("{%1,%2}").arg(n.min).arg(n.max < 0 ? QString() : QString::number(n.max));
    }
    case SyntaxNode::Group: {
        QStringList parts;
        for (const auto &c : n.children)
            parts << text(*c, false);
        const QString body = parts.join(combinatorText(n.combinator));
        if (top && !n.nonEmpty)
            return body;
        return QStringLiteral("[ ") + body + QStringLiteral(" ]") + (n.nonEmpty ? QStringLiteral("!") : QString());
    }
    }
    return {};
}

} // namespace

// On error the result has a null root and the message with its index.
ParsedSyntax parseValueSyntax(const QString &text)
{
    return Parser(text).run();
}

QString syntaxText(const SyntaxNode &node)
{
    return text(node, true);
}
