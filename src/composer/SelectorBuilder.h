#pragma once

#include <QStringList>

#include <optional>

// The pseudo-class entries offered for the element shown in cboSelector
// (compared exactly). The empty entry is a real entry.
QStringList pseudoClassesFor(const QString &element);

// The selector after the add button: an empty selector takes the combo's
// text; a further element comes from the list entry last chosen, after a ",".
// With no entry chosen (the name was only typed) the typed text is used.
QString appendElement(const QString &selector, const QString &comboText, const std::optional<QString> &chosenEntry);
