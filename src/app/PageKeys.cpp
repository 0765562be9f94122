/*
 * Wires window-wide shortcuts that step the current tab of a tab bar forward or back, wrapping
 * around through steppedPage.
 */
#include "PageKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

int steppedPage(int current, int count, int step)
{
    // With no pages the result is -1 instead of a division by zero.
    if (count <= 0)
        return -1;
    // Adding count keeps a negative remainder in range: current 0, count 3, step -1 gives (-1 % 3
    // + 3) % 3 = 2, the last page.
    return ((current + step) % count + count) % count;
}

void addPageKeys(QWidget *window, QTabBar *tabs)
{
    const auto add = [&](const QKeySequence &keys, int step) {
        auto *shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] {
            tabs->setCurrentIndex(steppedPage(tabs->currentIndex(), tabs->count(), step));
        });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    // Shift turns Tab into Backtab on most keyboards; accept both spellings.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}
