#pragma once

#include <QStringList>

// Turns a dialog filter written as "description|pattern|description|pattern"
// (patterns separated by ";") into Qt's name filters, "description (pattern ...)".
// The description is kept as written, for the dialog to show alone; "*.*"
// becomes "*", since Qt reads "*.*" literally and would hide names without a dot.
QStringList qtNameFilters(const QString &filter);
