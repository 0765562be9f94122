/*
 * Produces the banner comment and the text of one rule to append to a style sheet.
 */
#include "RuleText.h"

QString bannerComment(const QString &makerHost)
{
    return QLatin1String("/* --- Created in software Veskaro - ") + makerHost + QLatin1String(" --- */");
}

QString ruleText(const RuleInput &rule)
{
    QString text = QLatin1Char('\n') + rule.selector;
    if (!rule.className.isEmpty())
        text += QLatin1Char('.') + rule.className;
    // For "a", class "x" and ":hover", the rule opens with "a.x:hover {".
    text += rule.pseudoClass + QLatin1String(" {\n") + rule.declarations + QLatin1String("}\n");
    return text;
}
