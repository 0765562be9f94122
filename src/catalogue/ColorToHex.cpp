/*
 * Writes a colour packed with red in the low byte as a CSS "#RRGGBB" string.
 */
#include "ColorToHex.h"

QString ColorToHex(quint32 colour)
{
    const auto hex = [](quint32 byte) { return QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
    // For 0x0080FF00, red is 00, green FF and blue 80, giving "#00FF80".
    const quint32 red = colour % 256;
    const quint32 green = (colour / 256) % 256;
    const quint32 blue = colour / 65536;
    return QLatin1Char('#') + hex(red) + hex(green) + hex(blue);
}
