#pragma once

class QComboBox;

// An editable combo box that keeps exactly what the user typed: its list is
// offered as a pop-up while typing, matched case-sensitively, and only an
// entry the user picks replaces the text.
void keepTypedText(QComboBox *combo);
