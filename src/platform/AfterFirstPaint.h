#pragma once

#include <functional>

class QWidget;

// Runs work once, just after the widget's first paint has been shown: for
// what that paint does not need, so that the user sees the window sooner.
void afterFirstPaint(QWidget *widget, std::function<void()> work);
