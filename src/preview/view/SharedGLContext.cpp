#include "SharedGLContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt GUI for this purpose (the engine itself sets the context through them).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

QOpenGLContext *ownContext = nullptr;

// Before Qt GUI shuts down, while the context can still be destroyed.
void deleteSharedGLContext()
{
    if (qt_gl_global_share_context() == ownContext)
        qt_gl_set_global_share_context(nullptr);
    delete ownContext;
    ownContext = nullptr;
}

} // namespace

void prepareSharedGLContext()
{
    if (qt_gl_global_share_context())
        return;
    ownContext = new QOpenGLContext;
    ownContext->setFormat(QSurfaceFormat::defaultFormat());
    // Without OpenGL (the offscreen platform) creation fails; the engine then draws in software.
    ownContext->create();
    qAddPostRoutine(deleteSharedGLContext);
    // Qt::AA_ShareOpenGLContexts is not set: it only matters before the
    // application object exists (Qt then makes this same context itself), and
    // the view's scene graph shares with the global context without it.
    qt_gl_set_global_share_context(ownContext);
}
