#pragma once

#include <QString>

// Why a language file could not be used.
struct LangError
{
    enum class Fault {
        NotFound,      // the file does not exist
        Unreadable,    // detail: the system's reason
        NoBlank,       // a line without a blank after its identifier
        LeadingBlank,  // a line that begins with a blank
        Tab,           // detail: the identifier field, which holds a tab
        ByteOrderMark, // a byte-order mark inside the identifier
        OutOfRange,    // detail: the number
        NotANumber,    // detail: the identifier field
    };

    QString file; // full path of the language file
    int line = 0; // 1-based line of the malformed entry; 0 when the file itself failed
    Fault fault = Fault::NotFound;
    QString detail;

    bool notFound() const { return fault == Fault::NotFound; }

    // The message box title and text, naming the file, the line and the reason,
    // in the language given ("cs" or else English). A missing file keeps its
    // one fixed message in every language.
    QString title() const;
    QString text(const QString &language = QStringLiteral("cs")) const;
    QString reason(const QString &language = QStringLiteral("cs")) const;
};
