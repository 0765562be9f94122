/*
 * Test doubles for the platform services. The dialog and message doubles answer from queues that a
 * test fills, taking one answer per call in order, and record each request; the launcher records
 * what it was asked to open or start. FakePlatform owns a temporary application folder and hands
 * out pointers to its own members through services(), so it must outlive whatever uses those
 * services.
 */
#include "FakePlatform.h"

#include <QDir>
#include <QFile>

std::optional<QColor> ScriptedDialogs::pickColor(QWidget *, bool)
{
    ++colorRequests;
    // Each call takes the next scripted colour; an empty queue gives nullopt, as a cancelled
    // picker would.
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &startName, const QStringList &nameFilters,
                                      bool hideReadOnly)
{
    openRequests.append({startName, nameFilters, hideReadOnly});
    // An empty string stands for a cancelled dialog once the answers run out.
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &startName, const QStringList &nameFilters,
                                      bool confirmOverwrite)
{
    saveRequests.append({startName, nameFilters, confirmOverwrite});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void RecordingMessages::inform(QWidget *, const QString &title, const QString &text, Icon icon)
{
    shown.append({title, text, icon});
}

MessageBoxBackend::SaveAnswer RecordingMessages::askSaveChanges(QWidget *, const QString &, const QString &)
{
    ++saveQuestions;
    // With nothing scripted, the answer is Cancel, which keeps unsaved work in a test that forgot
    // to plan for the question.
    return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
}

bool RecordingLauncher::openUrl(const QUrl &url)
{
    opened.append(url);
    // Nothing is opened; every URL is only recorded and reported as opened.
    return true;
}

bool RecordingLauncher::startProgram(const QString &path)
{
    started.append(path);
    // The path is recorded whether or not startSucceeds makes the start fail.
    return startSucceeds;
}

FakePlatform::FakePlatform() = default;

bool FakePlatform::addFixture(const QString &fixture, const QString &asName)
{
    QFile source(QStringLiteral(FIXTURES_DIR "/") + fixture);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return writeFile(asName, source.readAll());
}

bool FakePlatform::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_dir.path()).filePath(name);
    // Creates the folders first, so names with subfolders can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // True only when the file opened and all bytes were written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

PlatformServices FakePlatform::services()
{
    PlatformServices s;
    s.appDir = m_dir.path();
    s.dialogs = &dialogs;
    s.messages = &messages;
    s.launcher = &launcher;
    s.system = &system;
    s.registry = &registry;
    s.libraryDir = libraryDir;
    return s;
}
