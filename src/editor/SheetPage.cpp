/*
 * SheetPage connects the editor to files on disk and keeps the current path, which the path box
 * and window title only mirror through setCurrentPath. open() first lets mayDiscard save or drop
 * unsaved work, then shows the dialog and passes the chosen path to openPath(). openPath() reads
 * the file and changes the text, format and path only when the read succeeds or the file does not
 * exist. save() writes the editor's bytes with the remembered format, asking for a path only when
 * there is none. It then marks the editor unmodified, and that flag is what hasUnsavedWork
 * reports.
 */
#include "SheetPage.h"

#include "SheetEditor.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "stylesheet/SheetFile.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace {

const QString kOpenFilter = QString::fromUtf8("CSS soubor (.css)|*.css|Všechny soubory (*.*)|*.*");
const QString kSaveFilter = QString::fromUtf8("CSS (*.css)|*.css|Všechny soubory (*.*)|*.*");

} // namespace

SheetPage::SheetPage(SheetEditor *editor, QPlainTextEdit *pathBox, CommonDialog &dialog, MessageBoxBackend &messages,
                     QWidget *window)
    : QObject(window)
    , m_editor(editor)
    , m_pathBox(pathBox)
    , m_dialog(dialog)
    , m_messages(messages)
    , m_window(window)
{}

void SheetPage::open()
{
    if (!mayDiscard(QString::fromUtf8("Styly nejsou uloženy. Chcete je před otevřením jiného souboru uložit?")))
        return;
    // Flags and Filter are set again on every call because save() sets its own on the same dialog.
    // Clearing FileName opens the dialog with no name filled in.
    m_dialog.FileName.clear();
    m_dialog.Flags = CommonDialog::HideReadOnly;
    m_dialog.Filter = kOpenFilter;
    if (!m_dialog.ShowOpen())
        return;
    openPath(m_dialog.FileName);
}

void SheetPage::openPath(const QString &path)
{
    const SheetRead read = readSheetFile(path);
    switch (read.status) {
    case SheetRead::Status::Ok:
        m_editor->loadText(read.sheet.text, read.sheet.format.lineEnd);
        m_format = read.sheet.format;
        break;
    case SheetRead::Status::Missing:
        // A new name: the next save creates the file with the editor's text.
        m_format = SheetFormat{};
        m_format.lineEnd = m_editor->lineEnd();
        break;
    case SheetRead::Status::Unreadable:
        // The path stays: a later save must not write this text over a file never shown.
        tell(QString::fromUtf8("Soubor „%1“ nelze přečíst.\n%2").arg(path, read.error));
        return;
    case SheetRead::Status::NotText:
        tell(QString::fromUtf8("Soubor „%1“ nelze otevřít: není to textový soubor se styly.\n"
                               "Obsahuje data, která nejsou text (například obrázek nebo program), "
                               "nebo text v kódování, které program nečte.")
                 .arg(path));
        return;
    // read.line gives the line that holds the bad bytes.
    case SheetRead::Status::InvalidUtf8:
        tell(QString::fromUtf8("Soubor „%1“ nelze otevřít: je označen jako UTF-8, ale na řádku %2 obsahuje "
                               "bajty, které v UTF-8 nic neznamenají.\nAby se žádný znak nezměnil, soubor "
                               "nebyl otevřen.")
                 .arg(path)
                 .arg(read.line));
        return;
    }
    // Only the Ok and Missing cases get here; every error returns above, so the path and title
    // stay on the previous file.
    setCurrentPath(path);
}

bool SheetPage::save()
{
    QString path = m_path;
    // An empty path means nothing has been opened or saved yet, so this save asks for a name.
    const bool saveAs = path.isEmpty();
    if (saveAs) {
        m_dialog.Flags = CommonDialog::HideReadOnly | CommonDialog::OverwritePrompt;
        m_dialog.Filter = kSaveFilter;
        if (!m_dialog.ShowSave())
            return false;
        path = m_dialog.FileName;
    }
    // The sheet is written with the format last read or written, so a saved file keeps how it
    // stood on disk.
    const SheetWrite written = writeSheetFile(path, m_editor->textBytes(), m_format);
    if (!written.ok) {
        tell(QString::fromUtf8("Soubor „%1“ nelze uložit.\n%2").arg(path, written.error));
        return false;
    }
    m_format = written.format;
    // This sets the editor's save point, so hasUnsavedWork() is false until the next edit.
    m_editor->setModified(false);
    if (saveAs)
        setCurrentPath(path);
    return true;
}

void SheetPage::clear()
{
    m_editor->clearUndoably();
}

bool SheetPage::hasUnsavedWork() const
{
    // The editor's save point: undoing back to it is no change, and no text is compared.
    return m_editor->isModified();
}

bool SheetPage::mayDiscard(const QString &question)
{
    if (!hasUnsavedWork())
        return true;
    switch (m_messages.askSaveChanges(m_window, QStringLiteral("Veskaro"), question)) {
    // Returning save()'s result means a cancelled dialog or a failed write stops the caller, just
    // like Cancel.
    case MessageBoxBackend::SaveAnswer::Save: return save();
    case MessageBoxBackend::SaveAnswer::Discard: return true;
    case MessageBoxBackend::SaveAnswer::Cancel: return false;
    }
    return false;
}

bool SheetPage::mayClose()
{
    return mayDiscard(QString::fromUtf8("Styly nejsou uloženy. Chcete je před zavřením uložit?"));
}

void SheetPage::setCurrentPath(const QString &path)
{
    m_path = path;
    m_pathBox->setPlainText(path);
    m_window->setWindowTitle(QStringLiteral("Veskaro - [") + path + QLatin1Char(']'));
}

void SheetPage::tell(const QString &text)
{
    m_messages.inform(m_window, QStringLiteral("Veskaro"), text, MessageBoxBackend::Icon::Warning);
}
