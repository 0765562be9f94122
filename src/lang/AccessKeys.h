#pragma once

#include <QChar>
#include <QString>

// A caption as it reads where no access key can be shown (a column header, a
// tooltip, a label that leads nowhere): the marks dropped, "&&" read as "&".
QString withoutAccessMarks(const QString &caption);

// The access letter a caption marks, upper-cased; a null QChar when none.
QChar accessLetter(const QString &caption);
