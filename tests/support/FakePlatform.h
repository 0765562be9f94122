#pragma once

#include "TableRegistry.h"
#include "platform/DialogBackend.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PlatformServices.h"
#include "platform/SystemQueries.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Dialog answers scripted by a test; an empty queue answers "cancelled".
class ScriptedDialogs : public DialogBackend
{
public:
    struct FileRequest
    {
        QString startName;
        QStringList nameFilters;
        bool flag = false; // hide read-only (open) or confirm overwrite (save)
    };

    QList<std::optional<QColor>> colors;
    QStringList openAnswers;
    QStringList saveAnswers;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    int colorRequests = 0;

    std::optional<QColor> pickColor(QWidget *, bool) override;
    QString openFileName(QWidget *, const QString &startName, const QStringList &nameFilters,
                         bool hideReadOnly) override;
    QString saveFileName(QWidget *, const QString &startName, const QStringList &nameFilters,
                         bool confirmOverwrite) override;
};

class RecordingMessages : public MessageBoxBackend
{
public:
    struct Message
    {
        QString title;
        QString text;
        Icon icon;
    };
    QList<Message> shown;
    QList<SaveAnswer> saveAnswers; // consumed by askSaveChanges; empty means Cancel
    int saveQuestions = 0;

    void inform(QWidget *, const QString &title, const QString &text, Icon icon) override;
    SaveAnswer askSaveChanges(QWidget *, const QString &title, const QString &text) override;
};

class RecordingLauncher : public Launcher
{
public:
    QList<QUrl> opened;
    QStringList started;
    bool startSucceeds = true;

    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &path) override;
};

// Fixed facts for the About window's System page.
class FixedSystem : public SystemQueries
{
public:
    OsVersionInfo versionInfo{3, 6, 1, 0, QStringLiteral("Debian GNU/Linux 12 (bookworm)")};
    QString user = QStringLiteral("tester");
    QString computer = QStringLiteral("testhost");
    ScreenMetrics metrics{1280 * 15, 800 * 15, 15, 15};
    MemoryStatus memoryStatus{536870912, 1023, quint64(5) << 30, 0};

    OsVersionInfo version() override { return versionInfo; }
    QString userName() override { return user; }
    QString computerName() override { return computer; }
    ScreenMetrics screen() override { return metrics; }
    MemoryStatus memory() override { return memoryStatus; }
};

// A temporary application folder and recording doubles of every service.
class FakePlatform
{
public:
    FakePlatform();

    QString appDir() const { return m_dir.path(); }
    // Copies a fixture file (from tests/fixtures) into the application folder.
    bool addFixture(const QString &fixture, const QString &asName);
    bool writeFile(const QString &name, const QByteArray &bytes);
    PlatformServices services();

    ScriptedDialogs dialogs;
    RecordingMessages messages;
    RecordingLauncher launcher;
    FixedSystem system;
    TableRegistry registry;
    // Where the preview engine of this build lies; a test may point it elsewhere.
    QString libraryDir = QStringLiteral(PREVIEW_LIBRARY_DIR);

private:
    QTemporaryDir m_dir;
};
