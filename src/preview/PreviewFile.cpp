/*
 * Turns the preview page into the bytes of tcss.htm, writes them into the first listed folder that
 * accepts them, and builds a small Czech page to show when no folder does.
 */
#include "PreviewFile.h"

#include "platform/DataText.h"
#include "platform/FileExistence.h"
#include "savefile/SaveBytes.h"

#include <QDir>

QByteArray previewFileBytes(const QString &page)
{
    QString text = page + QLatin1Char('\n');
    // The line end appended above is converted too, so the file always ends with CR LF.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    bool ok = false;
    const QByteArray bytes = encodeWindows1250(text, &ok);
    if (ok)
        return bytes;
    // encodeWindows1250 reported a character it cannot store; UTF-8 keeps it, and the byte-order
    // mark tells the view which encoding to read.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

PreviewWrite writePreviewFile(const QByteArray &bytes, const QStringList &folders)
{
    PreviewWrite result;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        // The result of mkpath is not checked; a folder that cannot be made shows up as a failed
        // save below.
        QDir().mkpath(folder);
        const QString path = appFilePath(folder, QStringLiteral("tcss.htm"));
        // Checked to the last byte: a full disk must not leave a cut page on show.
        const SaveResult saved = saveBytes(path, bytes);
        if (saved.ok) {
            result.path = path;
            return result;
        }
        // Each failure replaces the previous error and the loop moves on, so only the last
        // folder's reason survives.
        result.error = path + QLatin1String(": ") + saved.reason;
    }
    return result;
}

QString previewFailurePage(const QString &reason)
{
    // The reason is HTML-escaped, so a path or system text cannot add markup.
    return QString::fromUtf8("<html><head><meta charset=\"utf-8\"><title>Náhled</title></head>"
                             "<body style=\"font-family: sans-serif; color: #700; margin: 2em;\">"
                             "<p><b>Náhled nelze zobrazit.</b></p><p>Stránku s náhledem se nepodařilo uložit: ")
        + reason.toHtmlEscaped() + QLatin1String("</p></body></html>");
}
