#pragma once

#include "StyleEntry.h"

#include <QList>

#include <optional>

class QString;
class QTableWidget;

// Where a column header of the list keeps its text identifier.
inline constexpr int HeaderTagRole = 0x0100 + 21; // Qt::UserRole + 21

// Report view, three titled columns, full-row selection and grid lines, no
// editing; the headers carry the text identifiers 21, 22 and 23.
void configureCatalogueList(QTableWidget *lvCss);

// A row's tooltip: the whole name and the description.
QString catalogueToolTip(const StyleEntry &entry);

// Reads css_style.txt from the application folder. A missing or unreadable
// file gives no entries, without a word. Touches no widget: it may run on
// another thread while the window is built.
QList<StyleEntry> readCatalogueFile(const QString &appDir);
// Fills the rows [first, last) of a list that has them already with the
// entries of the same index.
void fillCatalogueRows(QTableWidget *lvCss, const QList<StyleEntry> &entries, int first, int last);

// The entry the user last selected, if any: the selected row, not merely the
// row with the focus frame.

std::optional<StyleEntry> currentEntry(const QTableWidget *lvCss);
