/*
 * Defers work until a widget's first paint: an event filter object, owned by the widget, waits for
 * the paint event, then queues the work with the widget as context and deletes itself.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> work)
        : QObject(widget)
        , m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs once the whole window has been painted and shown.
            QTimer::singleShot(0, parent(), std::move(m_work));
            deleteLater();
        }
        // False, so the paint itself still reaches the widget.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget *widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}
