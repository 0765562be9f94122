#pragma once

#include <QString>

// What the composer reads when a rule is appended.
struct RuleInput
{
    QString selector;     // txtSelector
    QString className;    // txtClass, without "."
    QString pseudoClass;  // the text of cboPseudo
    QString declarations; // txtEdit
};

// The one-line comment that opens a style sheet the program starts.
QString bannerComment(const QString &makerHost);

// One rule: a line end, "selector.class:pseudo {", a line end, the
// declarations as they stand, "}" and a line end.
QString ruleText(const RuleInput &rule);
