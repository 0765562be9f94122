#pragma once

#include "Grammar.h"

#include <QStringList>

// A few short values of the property, written from its syntax and each
// accepted by the checker: one per alternative of the syntax, then one that
// uses the optional parts. At most max values.
QStringList exampleValues(const Grammar &grammar, const QString &property, int max = 4);
