/*
 * Writes sample values for a property from its parsed syntax. Writer turns a SyntaxNode into text
 * by taking one alternative of each "|" and a small or rich count for each multiplier.
 * exampleValues gathers candidates from several writers and keeps only those that checkValue
 * accepts. A branch with no example, or recursion deeper than 24 levels, yields nullopt, which
 * propagates up through every node except "|", which tries its next alternative.
 */
#include "ExampleValues.h"

#include "BasicTypes.h"
#include "ValueCheck.h"

#include <algorithm>
#include <optional>

namespace {

// A representative of each basic type.
QString basicExample(BasicType t, CssToken::Type token)
{
    switch (t) {
    case BasicType::Ident:
    case BasicType::CustomIdent: return QStringLiteral("nazev");
    case BasicType::DashedIdent:
    case BasicType::CustomPropertyName: return QStringLiteral("--nazev");
    case BasicType::String: return QStringLiteral("\"text\"");
    case BasicType::HexColor: return QStringLiteral("#FF8000");
    case BasicType::IdSelector: return QStringLiteral("#nazev");
    case BasicType::Number: return QStringLiteral("1.5");
    case BasicType::Integer: return QStringLiteral("2");
    case BasicType::Zero: return QStringLiteral("0");
    case BasicType::Percentage: return QStringLiteral("50%");
    case BasicType::Length:
    case BasicType::Dimension: return QStringLiteral("10px");
    case BasicType::Angle: return QStringLiteral("45deg");
    case BasicType::Time: return QStringLiteral("200ms");
    case BasicType::Frequency: return QStringLiteral("1kHz");
    case BasicType::Resolution: return QStringLiteral("2dppx");
    case BasicType::Flex: return QStringLiteral("1fr");
    case BasicType::TokenOfType:
        // Token types other than Url and Ident have no representative; their empty string makes
        // the Type case fail.
        return token == CssToken::Url     ? QStringLiteral("url(obrazek.png)")
               : token == CssToken::Ident ? QStringLiteral("nazev")
                                          : QString();
    default: return QString();
    }
}

class Writer
{
public:
    // choice: which alternative of each "|" to try first; rich: take the
    // optional parts and repeat what may repeat.
    Writer(const Grammar &grammar, bool rich, int choice = 0)
        : m_grammar(grammar)
        , m_rich(rich)
        , m_choice(choice)
    {}

    std::optional<QString> write(const SyntaxNode &n, int depth = 0)
    {
        // The depth cap stops type definitions that refer back to themselves from recursing
        // without end.
        if (depth > 24)
            return std::nullopt;
        switch (n.kind) {
        case SyntaxNode::Keyword: return n.name;
        case SyntaxNode::Literal: return n.name;
        case SyntaxNode::Comma: return QStringLiteral(",");
        case SyntaxNode::Type: {
            const BasicTypeInfo b = basicType(n.name);
            if (b.type != BasicType::None) {
                QString s = basicExample(b.type, b.token);
                // An empty example means the type cannot be written, so the whole branch fails
                // instead of leaving a gap.
                if (s.isEmpty())
                    return std::nullopt;
                return s;
            }
            // "url" is given a fixed value only after the basic types, and before the grammar's
            // own types are looked up.
            if (n.name == QLatin1String("url"))
                return QStringLiteral("url(obrazek.png)");
            const SyntaxNode *def = m_grammar.type(n.name);
            return def ? write(*def, depth + 1) : std::nullopt;
        }
        case SyntaxNode::Property: {
            const SyntaxNode *def = m_grammar.property(n.name);
            return def ? write(*def, depth + 1) : std::nullopt;
        }
        case SyntaxNode::Function: {
            const auto args = write(*n.children[0], depth + 1);
            return args ? std::optional<QString>(n.name + u'(' + *args + u')') : std::nullopt;
        }
        case SyntaxNode::Block: {
            const auto inner = write(*n.children[0], depth + 1);
            const QString close = n.name == QLatin1String("[")   ? QStringLiteral("]")
                                  : n.name == QLatin1String("(") ? QStringLiteral(")")
                                                                 : QStringLiteral("}");
            return inner ? std::optional<QString>(n.name + *inner + close) : std::nullopt;
        }
        case SyntaxNode::Multiplier: {
            // count starts at min when it is positive; otherwise a rich writer near the top (depth
            // below 3) takes 1 and a plain one takes 0. A rich writer then rises to 2 if the
            // maximum allows, a negative max counting as unbounded: "{1,4}" gives 2, "*" gives 2,
            // and "?" stays at 1.
            int count = n.min > 0 ? n.min : (m_rich && depth < 3 ? 1 : 0);
            if (m_rich && depth < 3 && (n.max < 0 || n.max > count) && count < 2)
                count = n.max < 0 ? 2 : std::min(n.max, 2);
            QStringList parts;
            for (int i = 0; i < count; ++i) {
                const auto p = write(*n.children[0], depth + 1);
                if (!p)
                    return std::nullopt;
                parts << *p;
            }
            return parts.join(n.comma ? QStringLiteral(", ") : QStringLiteral(" "));
        }
        case SyntaxNode::Group: {
            if (n.combinator == SyntaxNode::OneOf) {
                const size_t size = n.children.size();
                // Alternatives are tried from index m_choice onwards and wrap around: with three
                // alternatives and choice 1, the order is 1, 2, 0. An empty result is passed over
                // so that an optional alternative does not win.
                for (size_t k = 0; k < size; ++k)
                    if (const auto s = write(*n.children[(k + size_t(m_choice)) % size], depth + 1); s && !s->isEmpty())
                        return s;
                return std::nullopt;
            }
            // A plain writer stops a "||" group after its first non-empty part; other combinators,
            // and rich writers, take every child. Children written before that part must still
            // succeed.
            const bool all = n.combinator != SyntaxNode::OneOrMoreAnyOrder || m_rich;
            QStringList parts;
            for (const auto &c : n.children) {
                const auto s = write(*c, depth + 1);
                if (!s)
                    return std::nullopt;
                if (!s->isEmpty())
                    parts << *s;
                if (!all && !parts.isEmpty())
                    break;
            }
            return joined(parts);
        }
        }
        return std::nullopt;
    }

private:
    // Blanks between parts, none before a comma; a comma next to a part
    // left out goes too, as the syntax's comma rule allows.
    static QString joined(const QStringList &parts)
    {
        QStringList kept;
        for (const QString &p : parts) {
            // A comma is dropped at the start or right after another comma, and a trailing one is
            // removed: ["a", ",", ",", "b", ","] becomes "a, b".
            if (p == QLatin1String(",") && (kept.isEmpty() || kept.last() == QLatin1String(",")))
                continue;
            kept << p;
        }
        if (!kept.isEmpty() && kept.last() == QLatin1String(","))
            kept.removeLast();
        QString out;
        for (const QString &p : kept) {
            if (!out.isEmpty() && p != QLatin1String(","))
                out += u' ';
            out += p;
        }
        return out;
    }

    const Grammar &m_grammar;
    bool m_rich;
    int m_choice;
};

} // namespace

QStringList exampleValues(const Grammar &grammar, const QString &property, int max)
{
    const SyntaxNode *root = grammar.property(property);
    if (!root)
        return {};
    std::vector<const SyntaxNode *> alternatives;
    // A top-level "|" is split so that each alternative gets a candidate of its own.
    if (root->kind == SyntaxNode::Group && root->combinator == SyntaxNode::OneOf)
        for (const auto &c : root->children)
            alternatives.push_back(c.get());
    else
        alternatives.push_back(root);

    // Candidates are kept in this order, and only the first max valid ones survive: plain writes
    // of each alternative, the whole syntax with rotations 1 and 2, the rich whole syntax, then
    // rich writes of each alternative.
    QStringList candidates;
    for (const SyntaxNode *alt : alternatives)
        if (const auto s = Writer(grammar, false).write(*alt))
            candidates << *s;
    for (int choice = 1; choice < 3; ++choice)
        if (const auto s = Writer(grammar, false, choice).write(*root))
            candidates << *s;
    if (const auto s = Writer(grammar, true).write(*root))
        candidates << *s;
    for (const SyntaxNode *alt : alternatives)
        if (const auto s = Writer(grammar, true).write(*alt))
            candidates << *s;

    QStringList out;
    for (const QString &c : candidates) {
        if (out.size() >= max)
            break;
        // Blank, repeated and over-80-character candidates are skipped before the more costly
        // check.
        if (c.trimmed().isEmpty() || out.contains(c) || c.size() > 80)
            continue;
        // The checker is the final filter, so written values that it rejects never reach the list.
        if (checkValue(grammar, property, c).state == ValueVerdict::Valid)
            out << c;
    }
    return out;
}
