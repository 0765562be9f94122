/*
 * Gathers the keywords a property's value may take by walking its parsed syntax tree depth first,
 * following references to named types and properties through the Grammar.
 */
#include "SyntaxKeywords.h"

#include <QSet>

namespace {

void collect(const Grammar &grammar, const SyntaxNode &n, QStringList &out, QSet<QString> &seen, QSet<QString> &visited,
             int depth)
{
    // Past depth 40 a branch ends quietly, giving a partial list.
    if (depth > 40)
        return;
    switch (n.kind) {
    case SyntaxNode::Keyword:
        if (!seen.contains(n.name)) {
            seen.insert(n.name);
            out << n.name;
        }
        return;
    case SyntaxNode::Type:
    case SyntaxNode::Property: {
        // A type and a property of the same name get different keys; each reference is followed
        // once, which stops cycles.
        const QString key =
            (n.kind == SyntaxNode::Type ? QStringLiteral("<%1>") : QStringLiteral("<'%1'>")).arg(n.name);
        if (visited.contains(key))
            return;
        visited.insert(key);
        const SyntaxNode *def = n.kind == SyntaxNode::Type ? grammar.type(n.name) : grammar.property(n.name);
        // A reference without a definition, or one whose syntax does not parse, adds nothing.
        if (def)
            collect(grammar, *def, out, seen, visited, depth + 1);
        return;
    }
    case SyntaxNode::Group:
    case SyntaxNode::Multiplier:
        for (const auto &c : n.children)
            collect(grammar, *c, out, seen, visited, depth + 1);
        return;
    default: return; // keywords inside functions and blocks are not values on their own
    }
}

} // namespace

QStringList allowedKeywords(const Grammar &grammar, const QString &property)
{
    QStringList out;
    const SyntaxNode *syntax = grammar.property(property);
    if (!syntax)
        return out;
    QSet<QString> seen;
    QSet<QString> visited;
    collect(grammar, *syntax, out, seen, visited, 0);
    return out;
}
