/*
 * Turns the label's mouse and key events into pressed and clicked signals, then hands mouse events
 * on to QLabel.
 */
#include "PictureLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PictureLabel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
    QLabel::mousePressEvent(event);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is the left button released over the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void PictureLabel::keyPressEvent(QKeyEvent *event)
{
    // Only a focusable label with no modifier held reacts; the key is consumed there and QLabel
    // never sees it.
    if (focusPolicy() != Qt::NoFocus && !event->modifiers()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
