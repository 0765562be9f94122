#pragma once

#include <QStringList>

// The fixed element list of cboSelector.
QStringList selectorElements();
