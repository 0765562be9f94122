#include "TypedCombo.h"

#include <QComboBox>
#include <QCompleter>

void keepTypedText(QComboBox *combo)
{
    auto *completer = new QCompleter(combo->model(), combo);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // The combo box also matches on leaving it with its completer's case rule.
    completer->setCaseSensitivity(Qt::CaseSensitive);
    combo->setCompleter(completer);
}
