/*
 * Loads a grammar file of "NAME = SYNTAX" lines into three maps chosen by the form of the name:
 * <'name'> for properties that other syntaxes refer to, <name> for types, and bare names for
 * properties, which also keep the order in which they first appear. The syntax text is stored as
 * read and parsed only on its first lookup through parsedOf, which keeps the result in the entry.
 */
#include "Grammar.h"

#include <QFile>

Grammar Grammar::parse(const QByteArray &bytes)
{
    Grammar g;
    const QString text = QString::fromUtf8(bytes);
    // Splitting on LF and then chopping a trailing CR reads CR LF files as well.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(QLatin1String(" = "));
        // The separator must be " = " with both blanks; a line without it, or with nothing before
        // it, counts as bad.
        if (eq <= 0) {
            ++g.m_badLines;
            continue;
        }
        const QString name = line.left(eq).trimmed().toString();
        Entry e;
        e.text = line.mid(eq + 3).trimmed().toString();
        // Requiring more than 4 characters rejects "<''>", which has an empty name. Property names
        // are lower-cased in both maps, while type names keep their case.
        if (name.startsWith(QLatin1String("<'")) && name.endsWith(QLatin1String("'>")) && name.size() > 4) {
            g.m_otherProperties.insert(name.mid(2, name.size() - 4).toLower(), e);
        } else if (name.startsWith(u'<') && name.endsWith(u'>') && name.size() > 2) {
            g.m_types.insert(name.mid(1, name.size() - 2), e);
        } else if (!name.contains(u' ') && !name.contains(u'<')) {
            const QString lower = name.toLower();
            // A repeated property keeps its first place in the order, but its later syntax
            // replaces the earlier one.
            if (!g.m_properties.contains(lower))
                g.m_propertyOrder << lower;
            g.m_properties.insert(lower, e);
        } else {
            ++g.m_badLines;
        }
    }
    return g;
}

Grammar Grammar::read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Grammar g;
        // A file that cannot be opened gives an empty grammar marked not ok.
        g.m_ok = false;
        return g;
    }
    return parse(f.readAll());
}

bool Grammar::hasProperty(const QString &name) const
{
    return m_properties.contains(name.toLower());
}

QStringList Grammar::propertyNames() const
{
    return m_propertyOrder;
}

QString Grammar::propertySyntaxText(const QString &name) const
{
    const auto it = m_properties.constFind(name.toLower());
    return it == m_properties.cend() ? QString() : it->text;
}

const SyntaxNode *Grammar::parsedOf(const Entry &e)
{
    // Parsing happens once even when it fails: the entry then holds a null root and is not parsed
    // again.
    if (!e.tried) {
        e.tried = true;
        ParsedSyntax p = parseValueSyntax(e.text);
        e.parsed = std::shared_ptr<SyntaxNode>(std::move(p.root));
    }
    return e.parsed.get();
}

const SyntaxNode *Grammar::property(const QString &name) const
{
    // Bare property names are looked up first, then the <'...'> entries, both case-insensitively.
    const QString lower = name.toLower();
    auto it = m_properties.constFind(lower);
    if (it != m_properties.cend())
        return parsedOf(*it);
    it = m_otherProperties.constFind(lower);
    return it == m_otherProperties.cend() ? nullptr : parsedOf(*it);
}

const SyntaxNode *Grammar::type(const QString &name) const
{
    // Type names are matched exactly, case included.
    const auto it = m_types.constFind(name);
    return it == m_types.cend() ? nullptr : parsedOf(*it);
}
