#pragma once

#include "PreviewView.h"

#include <QLabel>

// Stands in the preview's place when the browser engine cannot be loaded:
// tells the user why, and takes every request without showing anything.
class UnavailablePreview : public QLabel, public PreviewView
{
    Q_OBJECT
public:
    UnavailablePreview(const QString &reason, QWidget *parent);

    QWidget *widget() override { return this; }
    void showFile(const QString &path) override;
    void showHtml(const QString &html) override;
    QUrl url() const override;
    void onLoadFinished(QObject *context, std::function<void(bool ok)> done) override;
    void pageText(std::function<void(const QString &)> done) override;
    void pageHtml(std::function<void(const QString &)> done) override;
};
