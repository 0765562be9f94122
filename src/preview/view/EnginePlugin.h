#pragma once

#include "PreviewView.h"

#include <QObject>

// The entry point of the preview engine's library.
class EnginePlugin : public QObject, public PreviewEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PreviewEngine_iid)
    Q_INTERFACES(PreviewEngine)
public:
    PreviewView *createView(QWidget *parent) override;
};
