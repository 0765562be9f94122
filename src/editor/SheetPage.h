#pragma once

#include "stylesheet/SheetCodec.h"

#include <QObject>
#include <QString>

class CommonDialog;
class MessageBoxBackend;
class QPlainTextEdit;
class QWidget;
class SheetEditor;

// The "Soubor" page's document: opening, saving and clearing the sheet, the
// current path (kept here, never read back from the path box) and the
// question before unsaved work would be lost.
class SheetPage : public QObject
{
    Q_OBJECT
public:
    SheetPage(SheetEditor *editor, QPlainTextEdit *pathBox, CommonDialog &dialog, MessageBoxBackend &messages,
              QWidget *window);

    void open();                        // asks about unsaved work, then shows the open dialog
    void openPath(const QString &path); // as open() once the dialog has given the path
    bool save();                        // false when nothing was written
    void clear();

    QString currentPath() const { return m_path; }
    SheetFormat format() const { return m_format; }
    bool hasUnsavedWork() const;

    // With unsaved work, asks save / discard / stay; true when the caller may
    // go on (saved, or the user let the work go).
    bool mayDiscard(const QString &question);
    bool mayClose();

private:
    void setCurrentPath(const QString &path);
    void tell(const QString &text);

    SheetEditor *m_editor;
    QPlainTextEdit *m_pathBox;
    CommonDialog &m_dialog;
    MessageBoxBackend &m_messages;
    QWidget *m_window;
    QString m_path;
    SheetFormat m_format; // how the current file stands on disk
};
