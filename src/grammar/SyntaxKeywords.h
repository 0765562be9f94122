#pragma once

#include "Grammar.h"

#include <QStringList>

// The keywords a property's value may use outside functions, in the order the
// syntax names them, each once: what the value box offers as completions.
QStringList allowedKeywords(const Grammar &grammar, const QString &property);
