#pragma once

#include <QStringList>

// Turns a dialog filter written as "description|pattern|description|pattern"
// (patterns separated by ";") into Qt's name filters, "description (pattern ...)".
QStringList qtNameFilters(const QString &filter);
