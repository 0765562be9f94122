#pragma once

class QTabBar;
class QWidget;

// The page a step of stepCount tabs leads to from current, wrapping around.
int steppedPage(int current, int count, int step);

// Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PgDn / Ctrl+PgUp anywhere in window
// select the next or previous tab of tabs, as a click on that tab would.
void addPageKeys(QWidget *window, QTabBar *tabs);
