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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return decodeWindows1250(bytes);
}
