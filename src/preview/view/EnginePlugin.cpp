/*
 * Makes the engine library's preview views, each owned by its Qt parent.
 */
#include "EnginePlugin.h"

#include "EnginePreviewView.h"

PreviewView *EnginePlugin::createView(QWidget *parent)
{
    return new EnginePreviewView(parent);
}
