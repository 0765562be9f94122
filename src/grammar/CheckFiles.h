#pragma once

#include "ValueCheck.h"

#include <QStringList>
#include <QTextStream>

// The command line's check of style sheets: one line per invalid declaration,
// "FILE:LINE:COLUMN: PROPERTY: REASON", on out; unreadable files on err.
// Returns 0 when every declaration is valid, 1 when some are not, 2 when a
// file (or the grammar) cannot be read.
int checkFiles(const QStringList &files, const Grammar &grammar, QTextStream &out, QTextStream &err,
               const GrammarTexts &texts = GrammarTexts::czech());

// The lines for one sheet's text, without the file name's prefix:
// "LINE:COLUMN: PROPERTY: REASON".
QStringList checkSheetText(const QString &text, const Grammar &grammar, const GrammarTexts &texts);

// The whole check mode: reads the grammar from the application folder first.
int runCheckMode(const QStringList &files, const QString &grammarPath, QTextStream &out, QTextStream &err);
