// Renders the program's SVG icon into the PNG sizes of the icon theme.
// Usage: veskaro_iconpng ICON.svg OUT.png SIZE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: veskaro_iconpng ICON.svg OUT.png SIZE\n", stderr);
        // Exit code 2 marks wrong usage; 1 marks a render or write failure.
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    // Text that is not a number gives 0, so it is refused by the size check below, as negative
    // sizes are.
    const int size = QByteArray(argv[3]).toInt();
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "veskaro_iconpng: cannot render %s at %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared first to leave the parts the icon
    // does not cover transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter must finish with the image before the image is saved.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "veskaro_iconpng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
