/*
 * Declares the message box backend that QtMessageBox.cpp implements with QMessageBox dialogs.
 */
#pragma once

#include "MessageBox.h"

class QtMessageBox : public MessageBoxBackend
{
public:
    void inform(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    SaveAnswer askSaveChanges(QWidget *parent, const QString &title, const QString &text) override;
};
