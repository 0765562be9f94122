/*
 * Makes Tab and Shift+Tab leave an editor that would otherwise use the key, and keeps a view's
 * inner widget, made later, in the tab order. makeTabMoveFocus installs a filter that takes plain
 * Tab presses and moves focus to the stop nextTabStop finds. keepInTabOrder places the view
 * between two widgets at once, and through a filter on the view it does the same for the view's
 * focus proxy once that appears.
 */
#include "TabFocus.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QWidget>

namespace {

class TabMovesFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Combinations with Ctrl, Alt or Meta pass on untouched; Shift alone means backward.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const bool backward =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (!backward && key->key() != Qt::Key_Tab)
            return false;
        auto *editor = static_cast<QWidget *>(watched);
        if (QWidget *next = nextTabStop(editor, !backward))
            next->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // The key is taken even when there is no next stop, so the editor never receives a plain
        // Tab.
        return true;
    }
};

// Puts the view's inner widget, once made, into the tab order.
class TabOrderKeeper : public QObject
{
public:
    TabOrderKeeper(QWidget *before, QWidget *view, QWidget *after)
        : QObject(view)
        , m_before(before)
        , m_view(view)
        , m_after(after)
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The inner widget becomes the view's focus proxy just after it is added.
        if (event->type() != QEvent::ChildPolished && event->type() != QEvent::LayoutRequest)
            return false;
        QWidget *inner = m_view->focusProxy();
        // m_done keeps each proxy from being wired twice, since both event kinds recur.
        if (inner && !m_done.contains(inner)) {
            m_done.append(inner);
            makeTabMoveFocus(inner);
            QWidget::setTabOrder(m_before, inner);
            QWidget::setTabOrder(inner, m_after);
        }
        return false;
    }

private:
    QWidget *m_before;
    QWidget *m_view;
    QWidget *m_after;
    QList<QObject *> m_done;
};

bool takesTab(const QWidget *widget)
{
    // A widget with a focus proxy is skipped, as are hidden and disabled widgets and those whose
    // policy lacks tab focus.
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy();
}

} // namespace

QWidget *nextTabStop(QWidget *from, bool forward)
{
    QWidget *candidate = from;
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // Reaching the end of the chain, or coming back round to from, means there is no other
        // stop.
        if (!candidate || candidate == from)
            return nullptr;
        // The editor's own parts (its viewport, scroll bars) are not stops after it.
        if (from->isAncestorOf(candidate) || candidate->window() != from->window())
            continue;
        if (takesTab(candidate))
            return candidate;
    }
}

void makeTabMoveFocus(QWidget *editor)
{
    editor->installEventFilter(new TabMovesFocus(editor));
}

void keepInTabOrder(QWidget *before, QWidget *view, QWidget *after)
{
    QWidget::setTabOrder(before, view);
    QWidget::setTabOrder(view, after);
    view->installEventFilter(new TabOrderKeeper(before, view, after));
}
