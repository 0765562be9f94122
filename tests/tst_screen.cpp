#include "about/SystemInfo.h"
#include "platform/LinuxSystemQueries.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// The real screen query on a screen scaled by 2: the System page reports the
// screen's own pixels, not Qt's scaled ones.
class TestScreen : public QObject
{
    Q_OBJECT
private slots:
    void physicalPixels();
};

void TestScreen::physicalPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    LinuxSystemQueries system;
    const QSize scaled = screen->size();
    QCOMPARE(ScreenResolution(system.screen()),
             QStringLiteral(" %1 x %2").arg(scaled.width() * 2).arg(scaled.height() * 2));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen.moc"
