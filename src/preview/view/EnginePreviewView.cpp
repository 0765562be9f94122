#include "EnginePreviewView.h"

#include "NavigationPolicy.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Keeps the view on the page the window gave it.
class GuardedPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        NavigationCause cause = NavigationCause::Other;
        if (type == NavigationTypeTyped || type == NavigationTypeReload)
            cause = NavigationCause::Program;
        else if (type == NavigationTypeLinkClicked)
            cause = NavigationCause::Link;
        return mayNavigate(url, cause, isMainFrame, this->url());
    }
};

// Of what the page names, only pictures are fetched: no frames, style sheets,
// fonts, media or anything else the page text could point at.
class PicturesOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const auto type = info.resourceType();
        info.block(type != QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
                   type != QWebEngineUrlRequestInfo::ResourceTypeImage);
    }
};

} // namespace

EnginePreviewView::EnginePreviewView(QWidget *parent)
    : QWebEngineView(parent)
{
    auto *page = new GuardedPage(this);
    page->setUrlRequestInterceptor(new PicturesOnly(page));
    QWebEngineSettings *settings = page->settings();
    // The sample page has no scripts, and it carries text from outside files.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A refreshed preview must not pull the focus away from the box being typed in.
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setDefaultTextEncoding(QStringLiteral("windows-1250"));
    setPage(page);
}

void EnginePreviewView::showFile(const QString &path)
{
    const QUrl target = QUrl::fromLocalFile(path);
    if (QWebEngineView::url() == target)
        triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    else
        load(target);
}

void EnginePreviewView::showHtml(const QString &html)
{
    setHtml(html);
}

QUrl EnginePreviewView::url() const
{
    return QWebEngineView::url();
}

void EnginePreviewView::onLoadFinished(QObject *context, std::function<void(bool)> done)
{
    connect(this, &QWebEngineView::loadFinished, context, std::move(done));
}

void EnginePreviewView::pageText(std::function<void(const QString &)> done)
{
    page()->toPlainText(std::move(done));
}

void EnginePreviewView::pageHtml(std::function<void(const QString &)> done)
{
    page()->toHtml(std::move(done));
}
