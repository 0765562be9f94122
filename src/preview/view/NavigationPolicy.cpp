/*
 * Decides whether the preview view may follow a navigation.
 */
#include "NavigationPolicy.h"

#include <QUrl>

bool mayNavigate(const QUrl &target, NavigationCause cause, bool mainFrame, const QUrl &shown)
{
    if (!mainFrame)
        return false;
    switch (cause) {
    case NavigationCause::Program: return true;
    case NavigationCause::Link:
        // Example: showing /tmp/tcss.htm, a link to /tmp/tcss.htm#up passes; the same link without
        // #up, or any link while nothing is shown, fails.
        return target.hasFragment() && !shown.isEmpty() &&
               target.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment);
    case NavigationCause::Other: return false;
    }
    return false;
}
