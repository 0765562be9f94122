#include "TwipGeometry.h"

#include "MainLayout.h"

#include <QWidget>

void placeTwips(QWidget *widget, const QRectF &twips)
{
    if (!widget)
        return;
    const auto px = [](double t) { return qRound(t / kTwipsPerPixel); };
    // A negative size (a minimised window) is not applied: the control keeps its old one.
    if (twips.width() < 0 || twips.height() < 0)
        return;
    widget->setGeometry(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height()));
}

void placeTwips(QWidget *widget, double left, double top, double width, double height)
{
    placeTwips(widget, QRectF(left, top, width, height));
}
