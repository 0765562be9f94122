#pragma once

#include "LangError.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class LangFile;
class QWidget;

// Replaces the texts of the window's controls with those of the language file
// fileName in appDir. The file is read once per call; when it is missing,
// unreadable or holds a malformed line, nothing is changed and the error is
// returned for the caller to report.
std::optional<LangError> TranslateForm(QWidget *window, const QString &appDir, const QString &fileName);

// One lookup of a translation: the identifier and where its answer goes.
struct TextLookup
{
    enum class Target { Caption, ToolTip, TabText, HeaderText };

    QPointer<QWidget> control;
    Target target = Target::Caption;
    int item = 0; // the tab or the column for TabText and HeaderText
    int id = 0;
};

// The lookups TranslateForm makes for window, in the order it makes them.
QList<TextLookup> translationLookups(QWidget *window);

// Stores each lookup's answer from file; file must be free of errors.
void applyTranslation(const QList<TextLookup> &lookups, const LangFile &file);
