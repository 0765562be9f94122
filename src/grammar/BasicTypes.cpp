/*
 * Decides whether a single CSS component value fits a basic type named in a value grammar.
 * basicType() turns a grammar name such as "length" or "ident-token" into a BasicTypeInfo.
 * matchesBasicType() then tests a value against that type, a token kind and an optional numeric
 * range. Bare tokens are judged by token type, unit and range, while function values go to
 * mathMatches, which accepts a math function whose result type fits. Unit, keyword and function
 * names are compared without regard to case, and the name and unit tables are built once, on the
 * first call.
 */
#include "BasicTypes.h"

#include "MathFunction.h"

#include <QHash>

namespace {

bool eq(const QString &a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A missing range or a missing bound lets the value through, and the bounds are inclusive: with
// min 0, the value 0 passes and -1 fails.
bool inRange(double v, const std::optional<NumericRange> &range)
{
    if (!range)
        return true;
    if (range->min && v < *range->min)
        return false;
    if (range->max && v > *range->max)
        return false;
    return true;
}

bool isHexDigit(QChar c)
{
    // Accepts whatever QChar::isDigit accepts, plus a to f in either case.
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

NumType::Base baseOf(BasicType t)
{
    // Gives the NumType base that mathMatches compares a result against. Number and Integer share
    // a base, and types with no base of their own give Invalid.
    switch (t) {
    case BasicType::Number:
    case BasicType::Integer: return NumType::Number;
    case BasicType::Percentage: return NumType::Percent;
    case BasicType::Length: return NumType::Length;
    case BasicType::Angle: return NumType::Angle;
    case BasicType::Time: return NumType::Time;
    case BasicType::Frequency: return NumType::Frequency;
    case BasicType::Resolution: return NumType::Resolution;
    case BasicType::Flex: return NumType::Flex;
    default: return NumType::Invalid;
    }
}

// A math function answers for a numeric type when its result has that type;
// a length that mixes in percentages is taken for a length.
bool mathMatches(BasicType t, const ComponentValue &v)
{
    if (v.kind != ComponentValue::Function || !isMathFunction(v.token.value))
        return false;
    const NumType r = mathFunctionType(v);
    if (r.base == NumType::Invalid)
        return false;
    // A result type that could not be worked out is accepted for every numeric type.
    if (r.base == NumType::Unknown)
        return true;
    // Any result that has a unit counts as a dimension, so this excludes only plain numbers and
    // percentages.
    if (t == BasicType::Dimension)
        return r.base != NumType::Number && r.base != NumType::Percent;
    // Decibel and semitones have no base in NumType, so they accept a result typed Other.
    if (t == BasicType::Decibel || t == BasicType::Semitones)
        return r.base == NumType::Other;
    return r.base == baseOf(t);
}

} // namespace

BasicTypeInfo basicType(const QString &name)
{
    // Names are looked up case-sensitively. matchesBasicType reads the token kind only for
    // TokenOfType, so add() entries carry Ident and tok() entries carry the kind they name.
    static const QHash<QString, BasicTypeInfo> table = [] {
        QHash<QString, BasicTypeInfo> t;
        const auto add = [&t](const char *n, BasicType b) { t.insert(QLatin1String(n), {b, CssToken::Ident}); };
        const auto tok = [&t](const char *n, CssToken::Type k) {
            t.insert(QLatin1String(n), {BasicType::TokenOfType, k});
        };
        add("ident", BasicType::Ident);
        add("custom-ident", BasicType::CustomIdent);
        add("dashed-ident", BasicType::DashedIdent);
        add("custom-property-name", BasicType::CustomPropertyName);
        add("string", BasicType::String);
        add("hex-color", BasicType::HexColor);
        add("id-selector", BasicType::IdSelector);
        add("number", BasicType::Number);
        add("integer", BasicType::Integer);
        add("zero", BasicType::Zero);
        add("percentage", BasicType::Percentage);
        add("length", BasicType::Length);
        add("angle", BasicType::Angle);
        add("time", BasicType::Time);
        add("frequency", BasicType::Frequency);
        add("resolution", BasicType::Resolution);
        add("flex", BasicType::Flex);
        add("decibel", BasicType::Decibel);
        add("semitones", BasicType::Semitones);
        add("dimension", BasicType::Dimension);
        add("attr-unit", BasicType::AttrUnit);
        add("declaration-value", BasicType::DeclarationValue);
        add("any-value", BasicType::AnyValue);
        add("urange", BasicType::UnicodeRange);
        add("an-plus-b", BasicType::AnPlusB);
        tok("ident-token", CssToken::Ident);
        tok("function-token", CssToken::Function);
        tok("at-keyword-token", CssToken::AtKeyword);
        tok("hash-token", CssToken::Hash);
        tok("string-token", CssToken::String);
        tok("bad-string-token", CssToken::BadString);
        tok("url-token", CssToken::Url);
        tok("bad-url-token", CssToken::BadUrl);
        tok("delim-token", CssToken::Delim);
        tok("number-token", CssToken::Number);
        tok("percentage-token", CssToken::Percentage);
        tok("dimension-token", CssToken::Dimension);
        tok("whitespace-token", CssToken::Whitespace);
        tok("CDO-token", CssToken::CDO);
        tok("CDC-token", CssToken::CDC);
        tok("colon-token", CssToken::Colon);
        tok("semicolon-token", CssToken::Semicolon);
        tok("comma-token", CssToken::Comma);
        tok("[-token", CssToken::OpenSquare);
        tok("]-token", CssToken::CloseSquare);
        tok("(-token", CssToken::OpenParen);
        tok(")-token", CssToken::CloseParen);
        tok("{-token", CssToken::OpenCurly);
        tok("}-token", CssToken::CloseCurly);
        return t;
    }();
    // An unknown name gives a default-constructed BasicTypeInfo.
    return table.value(name);
}

BasicType unitGroup(const QString &unit)
{
    static const QHash<QString, BasicType> units = [] {
        QHash<QString, BasicType> u;
        for (const char *n :
             {"cm",   "mm",    "q",     "in",    "pt",  "pc",  "px",  "em",  "rem",   "ex",   "rex",   "cap",   "rcap",
              "ch",   "rch",   "ic",    "ric",   "lh",  "rlh", "vw",  "svw", "lvw",   "dvw",  "vh",    "svh",   "lvh",
              "dvh",  "vi",    "svi",   "lvi",   "dvi", "vb",  "svb", "lvb", "dvb",   "vmin", "svmin", "lvmin", "dvmin",
              "vmax", "svmax", "lvmax", "dvmax", "cqw", "cqh", "cqi", "cqb", "cqmin", "cqmax"})
            u.insert(QLatin1String(n), BasicType::Length);
        for (const char *n : {"deg", "grad", "rad", "turn"})
            u.insert(QLatin1String(n), BasicType::Angle);
        for (const char *n : {"s", "ms"})
            u.insert(QLatin1String(n), BasicType::Time);
        for (const char *n : {"hz", "khz"})
            u.insert(QLatin1String(n), BasicType::Frequency);
        for (const char *n : {"dpi", "dpcm", "dppx", "x"})
            u.insert(QLatin1String(n), BasicType::Resolution);
        u.insert(QStringLiteral("fr"), BasicType::Flex);
        u.insert(QStringLiteral("db"), BasicType::Decibel);
        u.insert(QStringLiteral("st"), BasicType::Semitones);
        return u;
    }();
    // Keys are stored in lower case and the unit is lowered before lookup, so "PX" gives Length
    // and "kHz" gives Frequency. An unknown unit gives None.
    return units.value(unit.toLower(), BasicType::None);
}

bool matchesBasicType(BasicType type, CssToken::Type token, const ComponentValue &v,
                      const std::optional<NumericRange> &range)
{
    const CssToken &t = v.token;
    // Only a bare token counts as plain. Functions and blocks fail every test except the
    // math-function paths.
    const bool plain = v.kind == ComponentValue::Token;
    switch (type) {
    case BasicType::TokenOfType: return plain && t.type == token;
    case BasicType::Ident: return plain && t.type == CssToken::Ident;
    case BasicType::CustomIdent:
        // The CSS-wide keywords and "default" are turned down in any case, so "Inherit" is not a
        // custom ident.
        return plain && t.type == CssToken::Ident && !isGlobalKeyword(t.value) &&
               !eq(t.value, QLatin1String("default"));
    // "--" alone is a dashed ident, but a custom property name needs more than the two dashes:
    // "--a" passes and "--" does not.
    case BasicType::DashedIdent: return plain && t.type == CssToken::Ident && t.value.startsWith(QLatin1String("--"));
    case BasicType::CustomPropertyName:
        return plain && t.type == CssToken::Ident && t.value.startsWith(QLatin1String("--")) && t.value.size() > 2;
    case BasicType::String: return plain && t.type == CssToken::String;
    case BasicType::HexColor: {
        if (!plain || t.type != CssToken::Hash)
            return false;
        // Only values 3, 4, 6 or 8 characters long, all of them hex digits, are colours.
        const auto n = t.value.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return false;
        for (QChar c : t.value)
            if (!isHexDigit(c))
                return false;
        return true;
    }
    case BasicType::IdSelector: return plain && t.type == CssToken::Hash && t.hashIsId;
    // The comparison is numeric, so any number token equal to 0 passes, and no range applies.
    case BasicType::Zero: return plain && t.type == CssToken::Number && t.number == 0;
    case BasicType::Number:
        if (plain && t.type == CssToken::Number)
            return inRange(t.number, range);
        return mathMatches(type, v);
    case BasicType::Integer:
        if (plain && t.type == CssToken::Number)
            return t.isInteger && inRange(t.number, range);
        return mathMatches(type, v);
    case BasicType::Percentage:
        if (plain && t.type == CssToken::Percentage)
            return inRange(t.number, range);
        return mathMatches(type, v);
    case BasicType::Length:
        // A unitless 0 counts as a length. Any other value falls through to the shared unit check
        // below.
        if (plain && t.type == CssToken::Number && t.number == 0)
            return true;
        [[fallthrough]];
    case BasicType::Angle:
    case BasicType::Time:
    case BasicType::Frequency:
    case BasicType::Resolution:
    case BasicType::Flex:
    case BasicType::Decibel:
    case BasicType::Semitones:
        if (plain && t.type == CssToken::Dimension)
            return unitGroup(t.value) == type && inRange(t.number, range);
        return mathMatches(type, v);
    case BasicType::Dimension:
        // Any unit is accepted here, including ones unitGroup does not know, and only the range is
        // checked.
        if (plain && t.type == CssToken::Dimension)
            return inRange(t.number, range);
        return mathMatches(type, v);
    case BasicType::AttrUnit:
        // Accepts a '%' delimiter or an identifier that names a known unit, such as "px".
        return plain && ((t.type == CssToken::Delim && t.delim == u'%') ||
                         (t.type == CssToken::Ident && unitGroup(t.value) != BasicType::None));
    // Types with no case above never match here, for example DeclarationValue, AnyValue,
    // UnicodeRange, AnPlusB and None.
    default: return false;
    }
}

bool isGlobalKeyword(const QString &ident)
{
    // The five CSS-wide keywords, compared without regard to case.
    for (const char *k : {"inherit", "initial", "unset", "revert", "revert-layer"})
        if (eq(ident, QLatin1String(k)))
            return true;
    return false;
}

bool isSubstitutionFunction(const QString &name)
{
    // Only var, env and attr, in any case.
    return eq(name, QLatin1String("var")) || eq(name, QLatin1String("env")) || eq(name, QLatin1String("attr"));
}
