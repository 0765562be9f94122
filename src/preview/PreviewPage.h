#pragma once

#include "composer/Declaration.h"

#include <QString>

#include <optional>

// Everything the sample page is built from, as the controls hold it.
struct PreviewInput
{
    QString selector;
    QString className;
    QString pseudoClass;
    QString declarations;
    std::optional<QString> property; // the chosen entry's name, with its colon
    ValueInput value;
};

// The class every sample element carries: the class box, else "test1" for an
// empty selector, else nothing.
QString pageClass(const QString &className, const QString &selector);

// The sample page, lines separated by "\n": the rule being composed with the
// current property and value repeated as its last declaration, then one
// element block per element of the selector, or a span block when there is none.
// Typed text stays in its place in the page, whatever it holds: the rule
// cannot end the style element, the class cannot end its attribute, and a
// selector piece names one element with no attributes (or shows as text).
// Only the page is escaped; the texts given stay as typed.
QString previewPage(const PreviewInput &input);
