#pragma once

#include <QString>

// Where the program's read-only files lie, found by one rule from the folder of
// the program file:
//   1. beside the program (the build folder, or a copy unpacked anywhere):
//      css_style.txt is in the program's own folder;
//   2. an install under any prefix: the program in PREFIX/bin, its data in
//      PREFIX/share/veskaro and the preview library in PREFIX/lib/veskaro,
//      found relative to the program, so the prefix can be chosen at install time;
//   3. neither: the program's own folder is used, and the catalogue stays empty.
struct AppFolders
{
    enum class Layout { BesideProgram, Installed, NotFound };
    Layout layout = Layout::NotFound;
    QString data;    // css_style.txt, empty.htm, licence.txt, help/, languages/
    QString library; // the preview library
};

AppFolders findAppFolders(const QString &programDir);

// The line printed on standard error when the data files were not found.
QString appFoldersNotFoundMessage(const QString &programDir);
