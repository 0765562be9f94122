/*
 * Works out, without evaluating it, the type a CSS math function gives. mathFunctionType finds the
 * function kind, splits the arguments at commas and types each one as a sum of products with
 * sumType, then applies that function's rules for argument count and type. valueType supplies each
 * operand's type, recursing into parenthesized blocks and nested math functions; add() merges
 * types across + and -, and across the arguments of min()-like functions. Invalid stops the work
 * at once, while Unknown (from var() and the like) is passed along so an expression that cannot be
 * typed is not rejected.
 */
#include "MathFunction.h"

#include "BasicTypes.h"

#include <QHash>

namespace {

// Functions that share one rule for argument count and operand types are grouped under one Fn.
enum class Fn { Calc, MinMax, Clamp, Round, ModRem, Trig, InvTrig, Atan2, Pow, Sqrt, Log, Exp, Sign, Abs, Hypot };

const QHash<QString, Fn> &functions()
{
    // Keys are lower case; lookups lower-case the name first, so "CALC" and "Min" are found too.
    static const QHash<QString, Fn> f = {
        {QStringLiteral("calc"), Fn::Calc},      {QStringLiteral("-webkit-calc"), Fn::Calc},
        {QStringLiteral("-moz-calc"), Fn::Calc}, {QStringLiteral("min"), Fn::MinMax},
        {QStringLiteral("max"), Fn::MinMax},     {QStringLiteral("clamp"), Fn::Clamp},
        {QStringLiteral("round"), Fn::Round},    {QStringLiteral("mod"), Fn::ModRem},
        {QStringLiteral("rem"), Fn::ModRem},     {QStringLiteral("sin"), Fn::Trig},
        {QStringLiteral("cos"), Fn::Trig},       {QStringLiteral("tan"), Fn::Trig},
        {QStringLiteral("asin"), Fn::InvTrig},   {QStringLiteral("acos"), Fn::InvTrig},
        {QStringLiteral("atan"), Fn::InvTrig},   {QStringLiteral("atan2"), Fn::Atan2},
        {QStringLiteral("pow"), Fn::Pow},        {QStringLiteral("sqrt"), Fn::Sqrt},
        {QStringLiteral("log"), Fn::Log},        {QStringLiteral("exp"), Fn::Exp},
        {QStringLiteral("sign"), Fn::Sign},      {QStringLiteral("abs"), Fn::Abs},
        {QStringLiteral("hypot"), Fn::Hypot},
    };
    return f;
}

using Base = NumType::Base;
using List = std::vector<ComponentValue>;

NumType make(Base b)
{
    return NumType{b};
}

bool bad(const NumType &t)
{
    return t.base == Base::Invalid;
}

// Sum of two operand types: the same type, or a percentage with another
// dimension (it resolves against one).
NumType add(NumType a, NumType b)
{
    // Invalid wins over Unknown. Examples: Percent + Length gives Length, Percent + Number gives
    // Invalid, Length + Angle gives Invalid.
    if (bad(a) || bad(b))
        return make(Base::Invalid);
    if (a.base == Base::Unknown || b.base == Base::Unknown)
        return make(Base::Unknown);
    if (a.base == b.base)
        return a;
    if (a.base == Base::Percent && b.base != Base::Number)
        return b;
    if (b.base == Base::Percent && a.base != Base::Number)
        return a;
    return make(Base::Invalid);
}

NumType argumentsType(const List &args, int depth);

// Numeric tokens are typed by their unit, the idents e, pi, infinity, -infinity and nan count as
// numbers, a parenthesized block must hold a single sum, and functions are typed by name; anything
// else is Invalid.
NumType valueType(const ComponentValue &v, int depth)
{
    const CssToken &t = v.token;
    if (v.kind == ComponentValue::Token) {
        switch (t.type) {
        case CssToken::Number: return make(Base::Number);
        case CssToken::Percentage: return make(Base::Percent);
        case CssToken::Dimension:
            switch (unitGroup(t.value)) {
            case BasicType::Length: return make(Base::Length);
            case BasicType::Angle: return make(Base::Angle);
            case BasicType::Time: return make(Base::Time);
            case BasicType::Frequency: return make(Base::Frequency);
            case BasicType::Resolution: return make(Base::Resolution);
            case BasicType::Flex: return make(Base::Flex);
            // Other combines only with Other or a percentage in add().
            case BasicType::Decibel:
            case BasicType::Semitones: return make(Base::Other);
            default: return make(Base::Invalid);
            }
        case CssToken::Ident:
            for (const char *c : {"e", "pi", "infinity", "-infinity", "nan"})
                if (t.value.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    return make(Base::Number);
            return make(Base::Invalid);
        default: return make(Base::Invalid);
        }
    }
    if (v.kind == ComponentValue::Block)
        return t.type == CssToken::OpenParen ? argumentsType(v.children, depth + 1) : make(Base::Invalid);
    if (isSubstitutionFunction(t.value))
        return make(Base::Unknown);
    if (isMathFunction(t.value))
        return mathFunctionType(v);
    return make(Base::Invalid);
}

bool isOp(const ComponentValue &v, char16_t op)
{
    return v.kind == ComponentValue::Token && v.token.type == CssToken::Delim && v.token.delim == op;
}

// <calc-sum>: products joined by + or -, each operator with whitespace on
// both sides.
NumType sumType(const List &list, size_t from, size_t to, int depth)
{
    // An empty range, as from a trailing comma in an argument list, is Invalid.
    if (from >= to || depth > 32)
        return make(Base::Invalid);
    // sum holds the terms already closed by + or -, and product holds the term being built;
    // expectOperand alternates so that two operands or two operators in a row fail.
    NumType sum;
    NumType product;
    bool haveSum = false;
    bool expectOperand = true;
    char16_t pendingProductOp = 0;
    for (size_t k = from; k < to; ++k) {
        const ComponentValue &v = list[k];
        if (expectOperand) {
            const NumType t = valueType(v, depth);
            if (bad(t))
                return t;
            if (pendingProductOp == 0) {
                product = t;
            } else if (pendingProductOp == '*') {
                if (product.base == Base::Unknown || t.base == Base::Unknown)
                    product = make(Base::Unknown);
                else if (product.base == Base::Number)
                    product = t;
                else if (t.base != Base::Number)
                    return make(Base::Invalid);
            } else {
                // A type divided by itself gives Number (10px / 2px) and a type divided by a
                // number keeps its type; 2 / 1px and mixed dimensions are Invalid.
                if (product.base == Base::Unknown || t.base == Base::Unknown)
                    product = make(Base::Unknown);
                else if (t.base == product.base)
                    product = make(Base::Number);
                else if (t.base != Base::Number)
                    return make(Base::Invalid);
            }
            expectOperand = false;
            continue;
        }
        if (isOp(v, '*') || isOp(v, '/')) {
            pendingProductOp = v.token.delim.unicode();
            expectOperand = true;
            continue;
        }
        // Trace of "2 * 10px - 5%": the product becomes Length, the spaced "-" moves it into sum,
        // 5% starts a new product, and the final add(Length, Percent) gives Length.
        if ((isOp(v, '+') || isOp(v, '-')) && v.spaceBefore && v.spaceAfter) {
            sum = haveSum ? add(sum, product) : product;
            haveSum = true;
            if (bad(sum))
                return sum;
            pendingProductOp = 0;
            expectOperand = true;
            continue;
        }
        // Anything else where an operator is expected, or an unspaced + or -, makes the sum
        // Invalid.
        return make(Base::Invalid);
    }
    // A trailing operator leaves its operand missing.
    if (expectOperand)
        return make(Base::Invalid);
    return haveSum ? add(sum, product) : product;
}

// The comma-separated arguments, each a <calc-sum>.
std::vector<NumType> argumentTypes(const List &args, int depth)
{
    std::vector<NumType> out;
    size_t from = 0;
    // The loop runs one step past the end so the last argument is flushed; the result always has
    // at least one entry.
    for (size_t k = 0; k <= args.size(); ++k) {
        if (k == args.size() || (args[k].kind == ComponentValue::Token && args[k].token.type == CssToken::Comma)) {
            out.push_back(sumType(args, from, k, depth));
            from = k + 1;
        }
    }
    return out;
}

NumType argumentsType(const List &args, int depth)
{
    const auto types = argumentTypes(args, depth);
    return types.size() == 1 ? types.front() : make(Base::Invalid);
}

NumType same(const std::vector<NumType> &types)
{
    // Every argument must be of one compatible type: min(10px, 5%) gives Length and min(1px, 1s)
    // is Invalid. types is never empty, because argumentTypes always yields one entry.
    NumType r = types.front();
    for (size_t k = 1; k < types.size(); ++k)
        r = add(r, types[k]);
    return r;
}

bool numberOrUnknown(const NumType &t)
{
    return t.base == Base::Number || t.base == Base::Unknown;
}

} // namespace

bool isMathFunction(const QString &name)
{
    return functions().contains(name.toLower());
}

NumType mathFunctionType(const ComponentValue &v)
{
    const auto fn = functions().constFind(v.token.value.toLower());
    if (fn == functions().cend() || v.children.empty())
        return make(Base::Invalid);
    // The arguments are copied so that round()'s strategy can be erased without touching v.
    List args = v.children;
    // round()'s optional first argument names the rounding strategy.
    if (*fn == Fn::Round && !args.empty() && args[0].kind == ComponentValue::Token &&
        args[0].token.type == CssToken::Ident) {
        const QString s = args[0].token.value.toLower();
        if (s == QLatin1String("nearest") || s == QLatin1String("up") || s == QLatin1String("down") ||
            s == QLatin1String("to-zero")) {
            // The strategy must be followed by a comma; round(up) is Invalid. Both tokens are
            // erased, so only the numeric arguments are typed.
            if (args.size() < 2 || args[1].token.type != CssToken::Comma || args[1].kind != ComponentValue::Token)
                return make(Base::Invalid);
            args.erase(args.begin(), args.begin() + 2);
        }
    }
    const std::vector<NumType> types = argumentTypes(args, 0);
    // Only Invalid returns early here; Unknown arguments go on to the rules below.
    for (const NumType &t : types)
        if (bad(t))
            return t;
    const size_t n = types.size();
    switch (*fn) {
    case Fn::Calc:
    case Fn::Sign:
    case Fn::Abs:
        if (n != 1)
            return make(Base::Invalid);
        return *fn == Fn::Sign ? make(Base::Number) : types[0];
    case Fn::MinMax:
    // These functions take any number of arguments, at least one.
    case Fn::Hypot: return same(types);
    case Fn::Clamp: return n == 3 ? same(types) : make(Base::Invalid);
    case Fn::Round: return n == 1 || n == 2 ? same(types) : make(Base::Invalid);
    case Fn::ModRem: return n == 2 ? same(types) : make(Base::Invalid);
    // A trigonometric function takes a number or an angle and gives a number; the inverse
    // functions take a number and give an angle.
    case Fn::Trig:
        if (n != 1 || !(numberOrUnknown(types[0]) || types[0].base == Base::Angle))
            return make(Base::Invalid);
        return make(Base::Number);
    case Fn::InvTrig: return n == 1 && numberOrUnknown(types[0]) ? make(Base::Angle) : make(Base::Invalid);
    // atan2(1px, 2px) is accepted: both arguments only need to be of one compatible type.
    case Fn::Atan2: return n == 2 && !bad(same(types)) ? make(Base::Angle) : make(Base::Invalid);
    case Fn::Pow:
        return n == 2 && numberOrUnknown(types[0]) && numberOrUnknown(types[1]) ? make(Base::Number)
                                                                                : make(Base::Invalid);
    case Fn::Sqrt:
    case Fn::Exp: return n == 1 && numberOrUnknown(types[0]) ? make(Base::Number) : make(Base::Invalid);
    case Fn::Log:
        // With one argument, types.back() is types[0].
        return (n == 1 || n == 2) && numberOrUnknown(types[0]) && numberOrUnknown(types.back()) ? make(Base::Number)
                                                                                                : make(Base::Invalid);
    }
    return make(Base::Invalid);
}
