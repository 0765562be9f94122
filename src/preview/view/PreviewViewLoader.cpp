/*
 * Makes the preview view from the engine library, or a label that says why it could not.
 */
#include "PreviewViewLoader.h"

#include "PreviewView.h"
#include "SharedGLContext.h"
#include "UnavailablePreview.h"

#include <QFileInfo>
#include <QPluginLoader>

PreviewView *createPreviewView(const QString &libraryPath, QWidget *parent)
{
    // A missing file is reported before QPluginLoader tries, naming the path looked at.
    if (!QFileInfo(libraryPath).isFile())
        return new UnavailablePreview(QStringLiteral("Knihovna prohlížeče %1 nebyla nalezena.").arg(libraryPath),
                                      parent);
    // Must run before the library loads, so the engine finds the shared OpenGL context already
    // there.
    prepareSharedGLContext();
    // The library stays loaded for the rest of the run: the views it makes live on.
    QPluginLoader loader(libraryPath);
    // A library that loads but is no PreviewEngine, or makes no view, falls through to the message
    // with the loader's error text.
    if (auto *engine = qobject_cast<PreviewEngine *>(loader.instance())) {
        if (PreviewView *view = engine->createView(parent))
            return view;
    }
    return new UnavailablePreview(
        QStringLiteral("Knihovnu prohlížeče %1 nelze načíst: %2").arg(libraryPath, loader.errorString()), parent);
}
