#pragma once

class QWidget;

// Tab and Shift+Tab in editor move the focus to the next or previous control
// instead of typing a tab character; Ctrl+Tab is left to the window.
void makeTabMoveFocus(QWidget *editor);

// The control that Tab (forward) or Shift+Tab leaves from for: the next one in
// the window's focus chain that is shown, enabled and takes the focus by Tab.
QWidget *nextTabStop(QWidget *from, bool forward);

// A view that builds its inner widget later (the browser view) keeps its place
// between before and after, and Tab leaves it like any text box.
void keepInTabOrder(QWidget *before, QWidget *view, QWidget *after);
