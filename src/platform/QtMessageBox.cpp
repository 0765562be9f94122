/*
 * Shows the two message boxes of MessageBoxBackend with QMessageBox, each modal over the given
 * parent through exec(). inform maps the backend's icon onto a QMessageBox icon and offers only
 * OK. askSaveChanges offers Save, Discard and Cancel, with Save as default, and turns the button
 * pressed into a SaveAnswer.
 */
#include "QtMessageBox.h"

#include <QMessageBox>

void QtMessageBox::inform(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

MessageBoxBackend::SaveAnswer QtMessageBox::askSaveChanges(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    // Any other result, Cancel included, becomes Cancel.
    default: return SaveAnswer::Cancel;
    }
}
