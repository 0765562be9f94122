/*
 * The Launcher that acts on the running desktop through Qt.
 */
#pragma once

#include "Launcher.h"

class DesktopLauncher : public Launcher
{
public:
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &path) override;
};
