#include "RealPlatform.h"

#include "preview/view/PreviewLibrary.h"

#include <QCoreApplication>

RealPlatform::RealPlatform(const QString &appDir)
{
    m_services.appDir = appDir;
    m_services.dialogs = &m_dialogs;
    m_services.messages = &m_messages;
    m_services.launcher = &m_launcher;
    m_services.system = &m_system;
    m_services.registry = &m_registry;
    m_services.previewLibraries = previewLibraryCandidates(QCoreApplication::applicationDirPath());
}
