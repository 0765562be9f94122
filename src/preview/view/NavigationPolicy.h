#pragma once

class QUrl;

// What started a navigation of the preview view.
enum class NavigationCause {
    Program, // the window asked for a page (load, reload, a page held in memory)
    Link,    // the user clicked a link in the page
    Other    // the page itself: a refresh, a redirect, a form, history
};

// Whether the preview view may go to target while it shows the page shown.
// The view never leaves the preview page: only the window sends it elsewhere,
// a link may only move within the page (a fragment), and no frame opens.
bool mayNavigate(const QUrl &target, NavigationCause cause, bool mainFrame, const QUrl &shown);
