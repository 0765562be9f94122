#pragma once

#include <QByteArray>
#include <QString>

// The text of a rich-text (RTF) document without its markup: paragraph and
// line marks become "\n", tabs "\t", escaped and Unicode characters their
// characters (8-bit ones in the document's code page, windows-1252 unless it
// names another); font, colour and style tables, pictures, document
// information and "\*" destinations are left out.
QString rtfToPlainText(const QByteArray &rtf);

// What the Licence page shows for the bytes of licence.txt: the plain text of
// a rich-text file (one that begins with "{\rtf"), otherwise the file as text.
QString licenceText(const QByteArray &bytes);
