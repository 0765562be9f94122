#pragma once

#include <QString>

// Why a language file could not be used.
struct LangError
{
    QString file;   // full path of the language file
    int line = 0;   // 1-based line of the malformed entry; 0 when the file itself failed
    QString reason; // what is wrong, for the user
    bool notFound = false;

    QString title() const; // the message box title
    QString text() const;  // the message box text, naming the file, the line and the reason
};
