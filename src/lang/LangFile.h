#pragma once

#include "LangError.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A language file read once: for every identifier the text of its last line.
// Answers exactly as reading the whole file afresh for each lookup would,
// failures included: one malformed line anywhere fails every lookup.
class LangFile
{
public:
    // Bytes are windows-1250, or UTF-8 after a byte-order mark. CR LF, lone
    // LF and lone CR all end a line. The error's file is left empty.
    static LangFile parse(const QByteArray &bytes);
    // Reads the file at path; a missing or unreadable file is an error too.
    static LangFile read(const QString &path);

    const std::optional<LangError> &error() const { return m_error; }

    // The text for identifier id: the empty text when no line carries it,
    // "??????" when its last line has an empty text. Only without error().
    QString text(int id) const;

private:
    // The last line of an identifier, in characters of the decoded text.
    struct Span
    {
        qsizetype start = -1; // -1 when no line carries the identifier
        qsizetype length = 0;
    };

    QString m_text;
    std::vector<Span> m_ids; // indexed by identifier + 32768
    std::optional<LangError> m_error;
};

// The result of one lookup: a text, or why the file cannot be used.
struct LangText
{
    QString text;
    std::optional<LangError> error;
};

// One lookup over a language file's bytes, keeping no state between calls.
LangText LoadLangText(int id, const QByteArray &bytes);
// One lookup in the file fileName of the application folder appDir.
LangText LoadLangText(int id, const QString &appDir, const QString &fileName);

// Whole-value conversion: blanks around it ignored, decimal digits with an
// optional sign, -32768 to 32767. Anything else (empty, letters, a tab, a
// byte-order mark, out of range) has no identifier.
std::optional<int> langIdentifier(QStringView field);

// Leading-number conversion: the decimal number the text begins with (blanks
// before it ignored), 0 when there is none or it is outside -32768 to 32767.
int leadingIdentifier(QStringView text);
