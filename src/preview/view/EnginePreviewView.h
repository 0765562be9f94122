#pragma once

#include "PreviewView.h"

#include <QWebEngineView>

// The preview view over Qt WebEngine: the sample page and nothing else.
// Scripts are off, the page may not take the view elsewhere, and of what the
// page names only pictures are fetched.
class EnginePreviewView : public QWebEngineView, public PreviewView
{
    Q_OBJECT
public:
    explicit EnginePreviewView(QWidget *parent);

    QWidget *widget() override { return this; }
    void showFile(const QString &path) override;
    void showHtml(const QString &html) override;
    QUrl url() const override;
    void onLoadFinished(QObject *context, std::function<void(bool ok)> done) override;
    void pageText(std::function<void(const QString &)> done) override;
    void pageHtml(std::function<void(const QString &)> done) override;
};
