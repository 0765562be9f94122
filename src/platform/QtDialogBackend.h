/*
 * Declares a DialogBackend that overrides all three of its dialogs: a color picker that may return
 * nothing, and asking for a file name to open or to save.
 */
#pragma once

#include "DialogBackend.h"

class QtDialogBackend : public DialogBackend
{
public:
    std::optional<QColor> pickColor(QWidget *parent, bool customColorsShown) override;
    QString openFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                         bool hideReadOnly) override;
    QString saveFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                         bool confirmOverwrite) override;
};
