#pragma once

class QWidget;

// Lifts the 32767-character limit of every line edit in the window, the
// editable lists' included, so nothing typed or pasted is cut.
void liftTextLimits(QWidget *window);
