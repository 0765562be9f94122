#pragma once

#include <QString>

// Why the system refused a file operation, for the user: a Czech sentence for
// the common causes, then the system's own text in brackets.
QString systemReason(int errorNumber, const QString &systemText);

// The same, with the system's text for the error number.
QString systemReason(int errorNumber);
