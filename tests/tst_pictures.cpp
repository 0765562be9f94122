#include "pictures/Pictures.h"

#include <QImage>
#include <QTest>

// The pictures are rendered at build time; a name the program asks for that
// the build did not render would show as nothing, with no error anywhere.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void bothScalesAreThere_data();
    void bothScalesAreThere();
    void programIconHasItsSizes();
};

namespace {

// Pixels that are not fully transparent, in a column range of the image.
int drawnPixels(const QImage &image, int fromX = 0)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) != 0;
    }
    return drawn;
}

} // namespace

void TestPictures::bothScalesAreThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("textFromX"); // where the logo's lettering starts, else -1
    for (const char *icon :
         {"add", "open", "clear", "preview", "color", "save", "help", "invalid", "css1", "css2", "css3", "veskaro-16"})
        QTest::newRow(icon) << QStringLiteral("icons/") + QLatin1String(icon) << QSize(16, 16) << -1;
    QTest::newRow("logo, its lettering a font") << QStringLiteral("icons/logo") << QSize(75, 16) << 17;
    QTest::newRow("About: author") << QStringLiteral("about/author") << QSize(265, 291) << -1;
    QTest::newRow("About: button") << QStringLiteral("about/button") << QSize(101, 23) << -1;
    QTest::newRow("About: pressed button") << QStringLiteral("about/button-pressed") << QSize(101, 23) << -1;
    QTest::newRow("About: badge") << QStringLiteral("about/badge") << QSize(88, 31) << -1;
    QTest::newRow("About: link cursor") << QStringLiteral("about/link-cursor") << QSize(32, 32) << -1;
}

void TestPictures::bothScalesAreThere()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, textFromX);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = picturePixmap(name, ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        const QImage image = pixmap.toImage();
        QVERIFY(drawnPixels(image) > 0);
        if (textFromX >= 0)
            QVERIFY(drawnPixels(image, int(textFromX * ratio)) > image.height() * ratio);
    }
    // An icon asked for at its size on a doubled screen draws the 2x pixels.
    const QIcon icon = pictureIcon(name);
    QCOMPARE(icon.pixmap(size, 2.0).size(), size * 2);
    QCOMPARE(icon.pixmap(size, 1.0).size(), size);
}

void TestPictures::programIconHasItsSizes()
{
    const QList<QSize> sizes = programIcon().availableSizes();
    for (const int side : {16, 32, 64, 128})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
