#pragma once

#include "HelpFiles.h"

struct PlatformServices;
class QWidget;

// Opens every candidate that is a file, in order, through the launcher; when
// none is, shows one message (built from the two lines) listing all four.
void OpenHelpFiles(const HelpCandidates &candidates, const QString &missingFirstLine, const QString &missingLastLine,
                   const PlatformServices &platform, QWidget *owner);
