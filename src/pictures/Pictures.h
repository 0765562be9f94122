#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures live in its resources, rendered from their SVGs at
// build time at 1x and 2x: "icons/add" is ":/icons/add.pixels" and
// ":/icons/add@2x.pixels" (bare pixels, for the main window's first paint),
// or the same names ending in ".png".

// An icon that draws sharp at either scale.
QIcon pictureIcon(const QString &name);

// The picture at the scale of the screen it will be shown on.
QPixmap picturePixmap(const QString &name, qreal devicePixelRatio);

// The program's own icon, in the sizes a window manager asks for.
QIcon programIcon();
