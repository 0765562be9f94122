#pragma once

#include <QRectF>

class QWidget;

// Places a widget at a rectangle given in twips (15 twips to a pixel).
void placeTwips(QWidget *widget, const QRectF &twips);
void placeTwips(QWidget *widget, double left, double top, double width, double height);
