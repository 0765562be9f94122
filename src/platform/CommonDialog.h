#pragma once

#include <QColor>
#include <QString>

#include <optional>

class DialogBackend;
class QWidget;

// The main window's one standard-dialog component. Its settings persist from
// one use to the next: a setting made for one dialog stays in force for the
// next one that does not set it again (a save dialog starts with the name a
// file pick left behind).
class CommonDialog
{
public:
    // Flag values as the callers set them.
    static constexpr int ColorFullOpen = 2;
    static constexpr int OverwritePrompt = 2;
    static constexpr int HideReadOnly = 4;

    CommonDialog(DialogBackend &backend, QWidget *owner);

    QString FileName;
    int Flags = 0;
    QString Filter; // "description|pattern|description|pattern"
    bool CancelError = false;

    // Each returns false (or no colour) when the user cancelled; then nothing
    // above changes. On success FileName holds the chosen full path.
    std::optional<QColor> ShowColor();
    bool ShowOpen();
    bool ShowSave();

private:
    DialogBackend &m_backend;
    QWidget *m_owner;
};
