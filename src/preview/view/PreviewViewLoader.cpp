#include "PreviewViewLoader.h"

#include "PreviewView.h"
#include "SharedGLContext.h"
#include "UnavailablePreview.h"

#include <QFileInfo>
#include <QPluginLoader>

PreviewView *createPreviewView(const QStringList &libraryCandidates, QWidget *parent)
{
    QString reason = QStringLiteral("Knihovna prohlížeče nebyla nalezena (hledáno: %1).")
                         .arg(libraryCandidates.join(QStringLiteral(", ")));
    for (const QString &path : libraryCandidates) {
        if (!QFileInfo(path).isFile())
            continue;
        prepareSharedGLContext();
        // The loader stays loaded for the rest of the run: the views it makes live on.
        QPluginLoader loader(path);
        if (auto *engine = qobject_cast<PreviewEngine *>(loader.instance())) {
            if (PreviewView *view = engine->createView(parent))
                return view;
        }
        reason = QStringLiteral("Knihovnu prohlížeče %1 nelze načíst: %2").arg(path, loader.errorString());
        break;
    }
    return new UnavailablePreview(reason, parent);
}
