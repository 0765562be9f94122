#pragma once

#include "ValueSyntax.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// The value grammar file (data/css_grammar.txt): the syntax of every catalogue
// property and the named syntaxes they use. Each syntax is parsed the first
// time it is asked for and kept.
class Grammar
{
public:
    // UTF-8 text, one "NAME = SYNTAX" a line; "#" lines and blank lines are
    // skipped. Lines that are not definitions are counted in badLines().
    static Grammar parse(const QByteArray &bytes);
    // Reads the file; an unreadable file gives an empty grammar with ok() false.
    static Grammar read(const QString &path);

    bool ok() const { return m_ok; }
    int badLines() const { return m_badLines; }

    // Catalogue properties, names in lower case.
    bool hasProperty(const QString &name) const;
    QStringList propertyNames() const;
    QString propertySyntaxText(const QString &name) const;

    // Parsed syntaxes; null when the name has no definition or its syntax
    // does not parse. name: "margin"; type: "length-percentage", "rgb()".
    const SyntaxNode *property(const QString &name) const;
    const SyntaxNode *type(const QString &name) const;

private:
    struct Entry
    {
        QString text;
        mutable std::shared_ptr<SyntaxNode> parsed;
        mutable bool tried = false;
    };
    static const SyntaxNode *parsedOf(const Entry &e);

    QHash<QString, Entry> m_properties;      // the catalogue's
    QHash<QString, Entry> m_otherProperties; // <'name'> lines
    QHash<QString, Entry> m_types;
    QStringList m_propertyOrder;
    bool m_ok = true;
    int m_badLines = 0;
};
