/*
 * Opens a help's documents through the platform launcher, or tells the user that none of them
 * exists. Existence is tested over all four candidates first, so the message appears only when not
 * one file is found. Otherwise each document that exists is opened in candidate order.
 */
#include "OpenHelpFiles.h"

#include "platform/FileExistence.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PlatformServices.h"

#include <QUrl>

#include <algorithm>

void OpenHelpFiles(const HelpCandidates &candidates, const QString &missingFirstLine, const QString &missingLastLine,
                   const PlatformServices &platform, QWidget *owner)
{
    if (std::none_of(candidates.begin(), candidates.end(), [](const QString &path) { return fileExists(path); })) {
        // The message is shown with no icon, over owner.
        platform.messages->inform(owner, QStringLiteral("Veskaro"),
                                  helpMissingText(missingFirstLine, candidates, missingLastLine),
                                  MessageBoxBackend::Icon::None);
        return;
    }
    // Tested again: a document removed meanwhile is passed over without a word.
    for (const QString &path : candidates) {
        if (fileExists(path))
            platform.launcher->openUrl(QUrl::fromLocalFile(path));
    }
}
