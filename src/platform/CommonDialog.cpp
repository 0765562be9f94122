/*
 * Forwards each dialog request to the backend, turning the Flags bits and the pipe-separated
 * Filter into its arguments; only a non-empty chosen path replaces FileName, so a cancelled dialog
 * leaves the previous name in place.
 */
#include "CommonDialog.h"

#include "DialogBackend.h"
#include "DialogFilter.h"

CommonDialog::CommonDialog(DialogBackend &backend, QWidget *owner)
    : m_backend(backend)
    , m_owner(owner)
{
}

std::optional<QColor> CommonDialog::ShowColor()
{
    return m_backend.pickColor(m_owner, (Flags & ColorFullOpen) != 0);
}

bool CommonDialog::ShowOpen()
{
    const QString chosen = m_backend.openFileName(m_owner, FileName, qtNameFilters(Filter), (Flags & HideReadOnly) != 0);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

bool CommonDialog::ShowSave()
{
    const QString chosen = m_backend.saveFileName(m_owner, FileName, qtNameFilters(Filter), (Flags & OverwritePrompt) != 0);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}
