#pragma once

#include <QByteArray>
#include <QString>

// A language file names its language on the line of this identifier, as a code
// such as "en" or "pt_BR" ("0900 en"). No control carries it, so older files
// simply lack it and older copies of the program pass it over.
inline constexpr int kLanguageNameId = 900;

// The language the bytes of a language file name, or "cs" (the built-in texts'
// language) when they name none or a code that is not letters, digits, "_" or
// "-". The line is found even in a file with malformed lines elsewhere, so that
// the message about such a line can be in the file's language.
QString languageNamedIn(const QByteArray &bytes);

// The interface language: the one named by lang.abc in langFolder, or "cs"
// when langFolder is empty (no language file is used) or the file names none.
QString interfaceLanguage(const QString &langFolder);
