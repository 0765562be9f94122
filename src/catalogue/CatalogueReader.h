#pragma once

#include "StyleEntry.h"

#include <QByteArray>
#include <QList>

// Reads the bytes of css_style.txt. Fields are separated by a comma or a line
// end alike and taken four at a time; a quoted field runs to the next quote,
// commas and line ends included (a line end in it reads as "\n"). Lines that
// are empty or hold only blanks and tabs, and the blanks around an unquoted
// field, are ignored. A record cut off at the end is dropped.
QList<StyleEntry> readCatalogue(const QByteArray &bytes);
