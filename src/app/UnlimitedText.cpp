/*
 * Lets every line edit in a window take text of any length.
 */
#include "UnlimitedText.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

void liftTextLimits(QWidget *window)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
}
