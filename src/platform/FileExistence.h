#pragma once

class QString;

// The program's test for "a file is there": an ordinary file at exactly this
// path. A folder, a hidden file (name starting with ".") or an empty path is not.
bool fileExists(const QString &path);

// A data file in the application folder.
QString appFilePath(const QString &appDir, const QString &name);
