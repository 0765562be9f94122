#pragma once

#include <QString>

#include <optional>

class QWidget;

// Why a language file could not be used.
struct LangError
{
    QString file;      // full path of the language file
    int line = 0;      // 1-based line of the malformed entry; 0 when the file itself failed
    QString reason;    // what is wrong, for the user
    bool notFound = false;

    QString title() const; // the message box title
    QString text() const;  // the message box text, naming the file, the line and the reason
};

// Replaces the texts of the window's controls with those of the language file
// fileName in appDir. The file is read once per call; when it is missing,
// unreadable or holds a malformed line, nothing is changed and the error is
// returned for the caller to report.
std::optional<LangError> TranslateForm(QWidget *window, const QString &appDir, const QString &fileName);
