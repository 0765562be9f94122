/*
 * Copies the raw text, turning each paragraph or line separator into a newline.
 */
#include "BoxText.h"

QString boxText(const QString &rawText)
{
    QString text = rawText;
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}
