/*
 * Judges a property value against the grammar and words the verdict in the interface's language.
 * checkValue settles the simple cases first, in order: custom properties, unknown properties,
 * values too deep to parse, empty values, values with substitution functions, and a lone global
 * keyword. Only then does it match the components against the property's syntax. On a failure it
 * builds a sentence from what was expected and what was found. GrammarTexts supplies the
 * sentences, built in or taken from a language file.
 */
#include "ValueCheck.h"

#include "BasicTypes.h"
#include "ComponentValue.h"
#include "ValueMatcher.h"

#include <QRegularExpression>

namespace {

// The search goes into functions and blocks, so a var() inside calc() also counts.
bool hasSubstitution(const std::vector<ComponentValue> &values)
{
    for (const ComponentValue &v : values) {
        if (v.kind == ComponentValue::Function && isSubstitutionFunction(v.token.value))
            return true;
        if (v.kind != ComponentValue::Token && hasSubstitution(v.children))
            return true;
    }
    return false;
}

bool isVendorSpecific(const QString &piece)
{
    static const QRegularExpression vendor(QStringLiteral("^-(webkit|moz|ms|o|khtml)-"),
                                           QRegularExpression::CaseInsensitiveOption);
    return vendor.match(piece).hasMatch();
}

// At most five things, "a, b nebo c".
QString listOf(const QStringList &items, const GrammarTexts &t)
{
    // With seven items the fifth is replaced by "…", giving "a, b, c, d" followed by orWord and
    // then "…".
    QStringList shown = items.mid(0, 5);
    if (items.size() > 5)
        shown.last() = QStringLiteral("…");
    if (shown.size() == 1)
        return shown.front();
    const QString last = shown.takeLast();
    return shown.join(QStringLiteral(", ")) + t.orWord + last;
}

QString clipped(const QString &piece)
{
    // The result is at most 40 characters, the ellipsis included.
    return piece.size() > 40 ? piece.left(39) + QStringLiteral("…") : piece;
}

} // namespace

GrammarTexts GrammarTexts::czech()
{
    return {
        QStringLiteral("očekáváno %1, nalezeno %2"),
        QStringLiteral("očekáván konec hodnoty, nalezeno %1"),
        QStringLiteral("očekáváno %1, nalezen konec hodnoty"),
        QStringLiteral(" nebo "),
        QStringLiteral("„%1“"),
        QStringLiteral("prázdná hodnota"),
        QStringLiteral("neznámá vlastnost"),
        QStringLiteral("„%1“ je zápis jen pro některé prohlížeče; "),
        QStringLiteral("hodnotu nelze posoudit, je příliš složitá"),
        QStringLiteral("hodnota s var(), env() nebo attr() se posoudí až v prohlížeči"),
        QStringLiteral("Syntaxe:"),
    };
}

GrammarTexts GrammarTexts::english()
{
    return {
        QStringLiteral("expected %1, found %2"),
        QStringLiteral("expected the end of the value, found %1"),
        QStringLiteral("expected %1, found the end of the value"),
        QStringLiteral(" or "),
        QStringLiteral("“%1”"),
        QStringLiteral("empty value"),
        QStringLiteral("unknown property"),
        QStringLiteral("“%1” is written for some browsers only; "),
        QStringLiteral("the value is too complex to judge"),
        QStringLiteral("a value with var(), env() or attr() is judged only by the browser"),
        QStringLiteral("Syntax:"),
    };
}

GrammarTexts GrammarTexts::translated(const std::function<QString(int)> &textOf)
{
    GrammarTexts t = czech();
    QString *fields[] = {&t.expectedFound, &t.expectedEnd, &t.expectedFoundEnd, &t.orWord,
                         &t.quoted,        &t.emptyValue,  &t.unknownProperty,  &t.vendorValue,
                         &t.tooComplex,    &t.substituted, &t.syntaxLabel};
    int id = FirstTextId;
    for (QString *field : fields) {
        const QString text = textOf(id++);
        if (!text.isEmpty() && text != QLatin1String("??????"))
            *field = text;
    }
    // The word between the last two items gets its blanks here: a language file's line keeps none at its end.
    t.orWord = u' ' + t.orWord.trimmed() + u' ';
    // The trailing blank keeps the reason that follows separate from this text.
    if (!t.vendorValue.endsWith(u' '))
        t.vendorValue += u' ';
    return t;
}

ValueVerdict checkValue(const Grammar &grammar, const QString &property, const QString &value,
                        const GrammarTexts &texts)
{
    const QString name = property.trimmed().toLower();
    // This check comes before the lookup, because custom properties are not in the catalogue.
    if (name.startsWith(QLatin1String("--")))
        return {ValueVerdict::Valid, {}}; // a custom property takes any value
    if (!grammar.hasProperty(name))
        return {ValueVerdict::Invalid, texts.unknownProperty};
    const ComponentList list = parseComponentValues(value);
    if (list.tooDeep)
        return {ValueVerdict::NotJudged, texts.tooComplex};
    const std::vector<ComponentValue> &values = list.values;
    if (values.empty())
        return {ValueVerdict::Invalid, texts.emptyValue};
    if (hasSubstitution(values))
        return {ValueVerdict::NotJudged, texts.substituted};
    // A global keyword is valid only as the whole value.
    if (values.size() == 1 && values[0].kind == ComponentValue::Token && values[0].token.type == CssToken::Ident &&
        isGlobalKeyword(values[0].token.value))
        return {ValueVerdict::Valid, {}};
    // A catalogue property whose syntax does not parse cannot be judged.
    const SyntaxNode *syntax = grammar.property(name);
    if (!syntax)
        return {ValueVerdict::NotJudged, texts.tooComplex};
    const MatchResult m = matchValue(grammar, *syntax, values, int(value.size()));
    if (m.state == MatchResult::Valid)
        return {ValueVerdict::Valid, {}};
    if (m.state == MatchResult::TooComplex)
        return {ValueVerdict::NotJudged, texts.tooComplex};

    QStringList expected;
    for (const QString &e : m.expected)
        expected << (e.size() == 1 && !e.at(0).isLetterOrNumber() ? texts.quoted.arg(e) : e);
    // A closing bracket met too early is shown as itself; otherwise the piece of the value is
    // shown, clipped.
    const QString found = !m.foundCloser.isNull()
                              ? texts.quoted.arg(m.foundCloser)
                              : texts.quoted.arg(clipped(value.mid(m.foundStart, m.foundEnd - m.foundStart)));
    // There are three cases: a complete value followed by more text, a value that ended too soon,
    // or something else standing where an item was expected.
    QString reason = m.expectedEnd       ? texts.expectedEnd.arg(found)
                     : m.foundEndOfValue ? texts.expectedFoundEnd.arg(listOf(expected, texts))
                                         : texts.expectedFound.arg(listOf(expected, texts), found);
    const QString piece = value.mid(m.foundStart, m.foundEnd - m.foundStart);
    // This applies only when an actual piece was found. A function is cut to its name, so
    // "-webkit-foo(1, 2)" shows as "-webkit-foo(…)".
    if (!m.foundEndOfValue && m.foundCloser.isNull() && isVendorSpecific(piece)) {
        QString head = piece;
        const int paren = head.indexOf(u'(');
        if (paren > 0)
            head = head.left(paren + 1) + QStringLiteral("…)");
        reason = texts.vendorValue.arg(clipped(head)) + reason;
    }
    return {ValueVerdict::Invalid, reason};
}

QString withoutImportant(const QString &value)
{
    // Only a trailing "!important" is removed, with blanks allowed around the "!": "red !
    // IMPORTANT" becomes "red".
    static const QRegularExpression important(QStringLiteral("\\s*!\\s*important\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString v = value;
    v.remove(important);
    return v;
}

ValueVerdict checkDeclaration(const Grammar &grammar, const QString &property, const QString &value,
                              const GrammarTexts &texts)
{
    return checkValue(grammar, property, withoutImportant(value), texts);
}
