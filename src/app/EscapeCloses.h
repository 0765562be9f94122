#pragma once

#include <QObject>

class QWidget;

// Esc closes the window only when no control took the key: a list, a
// completion or an editor that uses Esc keeps it. A window shortcut would fire
// before the control saw the key, and on X11 it did so while a completion list
// was open. Owned by the window it watches.
class EscapeCloses : public QObject
{
public:
    explicit EscapeCloses(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
