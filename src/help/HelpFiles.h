#pragma once

#include <QString>

#include <array>

// The four documents of one help, in the order they are opened: chm, htm, hlp, pdf.
using HelpCandidates = std::array<QString, 4>;

// Help on a property: itemText is the catalogue entry's name, with its colon.
HelpCandidates propertyHelpCandidates(const QString &appDir, const QString &itemText);
// The program's own help.
HelpCandidates programHelpCandidates(const QString &appDir);

// The message shown when no candidate exists: the first line, an empty line,
// each path in "[ " and " ]", an empty line and the last line, joined by CR LF.
QString helpMissingText(const QString &firstLine, const HelpCandidates &candidates, const QString &lastLine);
