/*
 * Builds the four paths tried for a help, either a property's or the program's own, and the
 * message that lists them when none exists. Each path is appDir plus a fixed help subfolder and a
 * file name.
 */
#include "HelpFiles.h"

HelpCandidates propertyHelpCandidates(const QString &appDir, const QString &itemText)
{
    const QString folder = appDir + QStringLiteral("/help/css/");
    // Drops the last character, the colon: "color:" gives the page ".../help/css/color.htm".
    const QString property = itemText.left(itemText.size() - 1); // without the colon
    return {folder + QStringLiteral("CSS.chm"), folder + property + QStringLiteral(".htm"),
            folder + QStringLiteral("CSS.hlp"), folder + QStringLiteral("CSS.pdf")};
}

HelpCandidates programHelpCandidates(const QString &appDir)
{
    const QString folder = appDir + QStringLiteral("/help/default/");
    return {folder + QStringLiteral("VESKAR.chm"), folder + QStringLiteral("index.htm"),
            folder + QStringLiteral("VESKAR.hlp"), folder + QStringLiteral("VESKAR.pdf")};
}

QString helpMissingText(const QString &firstLine, const HelpCandidates &candidates, const QString &lastLine)
{
    const QString crlf = QStringLiteral("\r\n");
    // The CR LF after firstLine and the CR LF before the first path together leave one empty line.
    // Each later path then starts on its own line.
    QString text = firstLine + crlf;
    for (const QString &candidate : candidates)
        text += crlf + QStringLiteral("[ ") + candidate + QStringLiteral(" ]");
    return text + crlf + crlf + lastLine;
}
