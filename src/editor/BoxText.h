#pragma once

#include <QString>

// The text of a plain-text box as typed, from its document's raw text:
// paragraph and line separators (Enter, Shift+Enter) become "\n", and every
// other character stays, no-break spaces included (the box's toPlainText()
// turns those into plain spaces).
QString boxText(const QString &rawText);
