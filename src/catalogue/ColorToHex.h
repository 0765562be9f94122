#pragma once

#include <QString>

// "#RRGGBB" for a colour value laid out as 0x00BBGGRR.
QString ColorToHex(quint32 colour);
