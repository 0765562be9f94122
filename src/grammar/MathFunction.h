#pragma once

#include "ComponentValue.h"

// The type a math function such as calc(), min() or clamp() resolves to.
struct NumType
{
    enum Base { Number, Percent, Length, Angle, Time, Frequency, Resolution, Flex, Other, Unknown, Invalid };
    Base base = Invalid;
};

bool isMathFunction(const QString &name);

// Checks the arguments of the math function v (operators, whitespace around
// + and -, operand types) and returns the result's type: Invalid when the
// expression is not valid, Unknown when it holds var() or the like.
NumType mathFunctionType(const ComponentValue &v);
