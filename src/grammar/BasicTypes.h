#pragma once

#include "ComponentValue.h"

#include <QString>

#include <optional>

// The basic value types that the grammar file leaves to the checker: the
// token types of CSS Syntax and the numeric and identifier types of CSS Values.
enum class BasicType {
    None,
    Ident,
    CustomIdent,
    DashedIdent,
    CustomPropertyName,
    String,
    HexColor,
    IdSelector,
    Number,
    Integer,
    Zero,
    Percentage,
    Length,
    Angle,
    Time,
    Frequency,
    Resolution,
    Flex,
    Decibel,
    Semitones,
    Dimension,
    AttrUnit,
    DeclarationValue, // the rest of the list, greedily
    AnyValue,
    UnicodeRange,
    AnPlusB,
    TokenOfType, // "<ident-token>" and its kin; the token type is returned apart
};

struct BasicTypeInfo
{
    BasicType type = BasicType::None;
    CssToken::Type token = CssToken::Ident; // for TokenOfType
};

BasicTypeInfo basicType(const QString &name);

// The unit's group: Length, Angle, Time, Frequency, Resolution, Flex,
// Decibel, Semitones, or None for a unit CSS does not know.
BasicType unitGroup(const QString &unit);

struct NumericRange
{
    std::optional<double> min;
    std::optional<double> max;
};

// Whether one component value is of a single-component basic type; math
// functions count for the numeric types. range limits literal numbers.
bool matchesBasicType(BasicType type, CssToken::Type token, const ComponentValue &v,
                      const std::optional<NumericRange> &range);

// The global keywords every property takes as its whole value.
bool isGlobalKeyword(const QString &ident);

// Names of the functions whose value is known only when the page is shown.
bool isSubstitutionFunction(const QString &name);
