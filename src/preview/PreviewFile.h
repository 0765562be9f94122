#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of tcss.htm: windows-1250 with CR LF and a final line end. A page
// holding a character windows-1250 cannot store is written as UTF-8 with a
// byte-order mark instead, so the view never shows a wrong character.
QByteArray previewFileBytes(const QString &page);

struct PreviewWrite
{
    QString path;  // where the page now stands; empty when no folder took it
    QString error; // the last reason a write failed
};

// Writes the page whole into the first folder that takes it (the application
// folder, then the user's cache folder).
PreviewWrite writePreviewFile(const QByteArray &bytes, const QStringList &folders);

// A short page that says the preview could not be written.
QString previewFailurePage(const QString &reason);
