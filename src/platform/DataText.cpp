/*
 * Converts the program's data files between bytes and text: windows-1250, unless a UTF-8
 * byte-order mark leads the bytes.
 */
#include "DataText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const char kCodePage[] = "windows-1250";
}

QString decodeWindows1250(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder(bytes);
}

QByteArray encodeWindows1250(const QString &text, bool *ok)
{
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder(text);
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
}

QString decodeDataFile(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWindows1250(bytes);
    QString text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // Marks at line starts are left over from files joined together: not text.
    qsizetype to = 0;
    bool lineStart = true;
    // Compacts in place, since to never passes from; a mark is skipped only while lineStart still
    // holds, so two marks then "a" followed by a line break and "b" leave just the two lines.
    for (qsizetype from = 0; from < text.size(); ++from) {
        const QChar c = text.at(from);
        if (lineStart && c == QChar(0xFEFF))
            continue;
        lineStart = c == u'\r' || c == u'\n';
        text[to++] = c;
    }
    text.truncate(to);
    return text;
}
