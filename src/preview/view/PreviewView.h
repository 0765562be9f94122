#pragma once

#include <QtPlugin>

#include <functional>

class QString;
class QUrl;
class QWidget;

// The preview view as the window uses it. The browser engine's implementation
// lives in a library of its own, loaded on first need; the window knows it only
// through this interface.
class PreviewView
{
public:
    virtual ~PreviewView() = default;

    // The view's widget; it owns this object and is owned by its Qt parent.
    virtual QWidget *widget() = 0;
    // Shows a local file as it now stands: a reload when it is the page shown.
    virtual void showFile(const QString &path) = 0;
    // Shows a page held in memory (a message).
    virtual void showHtml(const QString &html) = 0;
    // The address of the page shown.
    virtual QUrl url() const = 0;
    // Calls done with true or false each time a page has loaded or failed to.
    virtual void onLoadFinished(QObject *context, std::function<void(bool ok)> done) = 0;
    // The page's text and markup as the view now holds them, given to done later.
    virtual void pageText(std::function<void(const QString &)> done) = 0;
    virtual void pageHtml(std::function<void(const QString &)> done) = 0;
};

// What the engine's library offers: views made on request.
class PreviewEngine
{
public:
    virtual ~PreviewEngine() = default;
    virtual PreviewView *createView(QWidget *parent) = 0;
};

#define PreviewEngine_iid "org.veskaro.PreviewEngine/1"
Q_DECLARE_INTERFACE(PreviewEngine, PreviewEngine_iid)
