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

QString QtDialogBackend::openFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                      bool hideReadOnly)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::ReadOnly, false);
    Q_UNUSED(hideReadOnly); // Qt's dialog has no read-only check box to hide.
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogBackend::saveFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                      bool confirmOverwrite)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
