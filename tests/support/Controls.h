#pragma once

#include <QWidget>

// A control of a window by its objectName; a test cannot go on without it.
template <typename T>
T *child(QWidget &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// One control of a control array: the widgets share a name and carry "Index".
template <typename T>
T *element(QWidget &window, const QString &name, int index)
{
    for (T *widget : window.findChildren<T *>(name)) {
        if (widget->property("Index").toInt() == index)
            return widget;
    }
    qFatal("no control %s(%d)", qPrintable(name), index);
}
