#include "QtDialogBackend.h"

#include <QColorDialog>
#include <QFileDialog>

std::optional<QColor> QtDialogBackend::pickColor(QWidget *parent, bool customColorsShown)
{
    // Qt's colour dialog always shows its custom colours expanded.
    Q_UNUSED(customColorsShown);
    QColorDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

namespace {

QString runFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &startName,
                      const QStringList &nameFilters, bool confirmOverwrite)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // A name that does not exist yet is a valid answer to both dialogs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Each description is shown once, as written; the patterns work unseen.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtDialogBackend::openFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                      bool hideReadOnly)
{
    Q_UNUSED(hideReadOnly); // Qt's dialog has no read-only check box to hide.
    return runFileDialog(parent, QFileDialog::AcceptOpen, startName, nameFilters, false);
}

QString QtDialogBackend::saveFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                      bool confirmOverwrite)
{
    return runFileDialog(parent, QFileDialog::AcceptSave, startName, nameFilters, confirmOverwrite);
}
