#pragma once

class QString;

// The folder whose lang.abc the windows use: the user's own file in configDir
// (~/.config/veskaro) comes before the one in the application folder. Empty
// when neither folder holds the file; an empty configDir is not searched.
QString langFileFolder(const QString &configDir, const QString &appDir);
