/*
 * Turns the preview view's callback-style queries into blocking calls for tests, and counts
 * finished page loads. The constructor subscribes to load events. text() and html() pass the view
 * a result callback, then run the event loop until the view answers or ten seconds pass.
 */
#include "PreviewProbe.h"

#include "preview/view/PreviewView.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <optional>

namespace {

QString waitFor(const std::function<void(std::function<void(const QString &)>)> &ask)
{
    // Shared ownership keeps the result slot alive if the view answers only after the wait has
    // given up.
    auto answer = std::make_shared<std::optional<QString>>();
    ask([answer](const QString &result) { *answer = result; });
    QElapsedTimer timer;
    timer.start();
    while (!answer->has_value() && timer.elapsed() < 10000)
        QTest::qWait(20);
    return answer->value_or(QString());
}

} // namespace

PreviewProbe::PreviewProbe(PreviewView *view)
    : m_view(view)
{
    view->onLoadFinished(this, [this](bool ok) {
        ++m_loads;
        m_lastOk = ok;
    });
}

QString PreviewProbe::text()
{
    return waitFor([this](auto done) { m_view->pageText(std::move(done)); });
}

QString PreviewProbe::html()
{
    return waitFor([this](auto done) { m_view->pageHtml(std::move(done)); });
}
