#include "Pictures.h"

#include <QImage>
#include <QResource>

#include <cstring>

namespace {

// Bare pixels: the width and height as two 32-bit numbers, then the rows.
// Copied out, since a resource's bytes need not be aligned for 32-bit reads.
QImage pixelsImage(const QResource &resource)
{
    quint32 size[2] = {0, 0};
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, resource.data(), sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096 ||
        resource.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
        return {};
    QImage image{int(size[0]), int(size[1]), QImage::Format_ARGB32_Premultiplied};
    const uchar *row = resource.data() + sizeof size;
    for (int y = 0; y < image.height(); ++y, row += image.width() * 4)
        std::memcpy(image.scanLine(y), row, size_t(image.width()) * 4);
    return image;
}

QPixmap loadPicture(const QString &name, bool doubled)
{
    const QString base = QStringLiteral(":/") + name + (doubled ? QStringLiteral("@2x") : QString());
    QPixmap pixmap;
    if (const QResource pixels(base + QStringLiteral(".pixels")); pixels.isValid())
        pixmap = QPixmap::fromImage(pixelsImage(pixels));
    else
        pixmap.load(base + QStringLiteral(".png"));
    pixmap.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return pixmap;
}

} // namespace

QIcon pictureIcon(const QString &name)
{
    QIcon icon;
    icon.addPixmap(loadPicture(name, false));
    icon.addPixmap(loadPicture(name, true));
    return icon;
}

QPixmap picturePixmap(const QString &name, qreal devicePixelRatio)
{
    return loadPicture(name, devicePixelRatio > 1.0);
}

QIcon programIcon()
{
    // Each size at 1x: a window manager takes pixels, not scaled sizes.
    QIcon icon;
    for (const char *size : {"16", "32", "64"})
        icon.addPixmap(loadPicture(QStringLiteral("icons/veskaro-") + QLatin1String(size), false));
    QPixmap large = loadPicture(QStringLiteral("icons/veskaro-64"), true);
    large.setDevicePixelRatio(1.0);
    icon.addPixmap(large);
    return icon;
}
