// Renders one of the program's SVG pictures for the build: as a PNG (the icon
// theme's sizes, the About window's pictures), or as bare pixels that the
// program shows without decoding anything (the pictures of its first paint).
// Usage: veskaro_picture PICTURE.svg OUT.png|OUT.pixels SIZE|WIDTHxHEIGHT
// OUT.pixels holds the width and height (two 32-bit numbers), then the rows of
// premultiplied ARGB32 pixels, all in this machine's byte order.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool writePixels(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
    bool written = file.write(reinterpret_cast<const char *>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 rowBytes = qint64(image.width()) * 4;
        written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    return written && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: veskaro_picture PICTURE.svg OUT.png|OUT.pixels SIZE|WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    // Text in a picture needs the font database, hence an application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QList<QByteArray> sides = QByteArray(argv[3]).split('x');
    const int width = sides.first().toInt();
    const int height = sides.last().toInt();
    if (!renderer.isValid() || width <= 0 || height <= 0 || sides.size() > 2) {
        std::fprintf(stderr, "veskaro_picture: cannot render %s at %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool written = out.endsWith(QLatin1String(".pixels")) ? writePixels(image, out) : image.save(out, "PNG");
    if (!written) {
        std::fprintf(stderr, "veskaro_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
