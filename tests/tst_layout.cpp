/*
 * Checks layoutMainWindow, which turns a requested window size in twips into a MainLayout of
 * control rectangles plus the window size actually used. One test traces each rule at the 9600 by
 * 7200 minimum. A data-driven test brackets the sizes below which width or height is raised to
 * that minimum. A third shows that widening moves or stretches only the right-hand controls, while
 * the left column keeps its design geometry.
 */
#include "app/MainLayout.h"

#include <QTest>

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void workedExampleAtMinimumSize();
    void minimumSizeRule_data();
    void minimumSizeRule();
    void widerWindowMovesOnlyTheRightSide();
};

void TestLayout::workedExampleAtMinimumSize()
{
    // At the minimum each rule reduces to fixed numbers: lvCss is 7200 - 1560 = 5640 high, the
    // bottom buttons sit at 7200 - 1020 = 6180, cmdCancel is at 9600 - 2680 = 6920 and cmdHelp1 is
    // a further 2175 left, at 4745.
    const MainLayout l = layoutMainWindow(9600, 7200);
    QCOMPARE(l.lvCss.height(), 5640.0);
    QCOMPARE(l.cmdHelp.top(), 6180.0);
    QCOMPARE(l.cmdHelp1.top(), 6180.0);
    QCOMPARE(l.cmdCancel.top(), 6180.0);
    QCOMPARE(l.imgLogo.top(), 6240.0);
    QCOMPARE(l.cmdCancel.left(), 6920.0);
    QCOMPARE(l.cmdHelp1.left(), 4745.0);
    QCOMPARE(l.TabStrip1.top(), 5560.0);
    QCOMPARE(l.picFile.size(), QSizeF(6860, 4680));
    QCOMPARE(l.picStyle.size(), QSizeF(6860, 4680));
    // The two panes share 9600 - 2740 = 6860 twips. Each half is 3430, wbView starts there, and
    // txtEdit is 160 narrower at 3270.
    QCOMPARE(l.txtEdit.size(), QSizeF(3270, 3600));
    QCOMPARE(l.wbView.size(), QSizeF(3270, 3600));
    QCOMPARE(l.wbView.left(), 3430.0);
    QCOMPARE(l.txtFile.width(), 6680.0);
    QCOMPARE(l.rtbCSS.size(), QSizeF(6680, 3720));
    QCOMPARE(l.cmdOpen.topLeft(), QPointF(3980, 4200));
    QCOMPARE(l.cmdSave.topLeft(), QPointF(4820, 4200));
    QCOMPARE(l.cmdDel.topLeft(), QPointF(5660, 4200));
    // What the rules do not set keeps its design value.
    QCOMPARE(l.lvCss.topLeft(), QPointF(120, 960));
    QCOMPARE(l.lvCss.width(), 2295.0);
    QCOMPARE(l.TabStrip1.width(), 6855.0);
    QCOMPARE(l.picFile.topLeft(), QPointF(2520, 840));
    QCOMPARE(l.txtEdit.topLeft(), QPointF(90, 960));
}

void TestLayout::minimumSizeRule_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expectedWidth");
    QTest::addColumn<double>("expectedHeight");
    QTest::newRow("design size is enlarged") << 9480.0 << 6690.0 << 9600.0 << 7200.0;
    QTest::newRow("7195 high is left alone") << 9600.0 << 7195.0 << 9600.0 << 7195.0;
    // These rows bracket the thresholds: 7195 high and 9590 wide are kept, while 7189 high and
    // 9589 wide are raised to 7200 and 9600, each axis on its own.
    QTest::newRow("7189 high is enlarged") << 9600.0 << 7189.0 << 9600.0 << 7200.0;
    QTest::newRow("9590 wide is left alone") << 9590.0 << 7200.0 << 9590.0 << 7200.0;
    QTest::newRow("9589 wide is enlarged") << 9589.0 << 8000.0 << 9600.0 << 8000.0;
}

void TestLayout::minimumSizeRule()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, expectedWidth);
    QFETCH(double, expectedHeight);
    const MainLayout l = layoutMainWindow(width, height);
    QCOMPARE(l.windowWidth, expectedWidth);
    QCOMPARE(l.windowHeight, expectedHeight);
    // lvCss follows the height actually used, not the height asked for.
    QCOMPARE(l.lvCss.height(), expectedHeight - 1560);
}

void TestLayout::widerWindowMovesOnlyTheRightSide()
{
    const MainLayout narrow = layoutMainWindow(9600, 7200);
    const MainLayout wide = layoutMainWindow(19201, 9000);
    QCOMPARE(wide.cmdCancel.left(), 19201.0 - 2680);
    QCOMPARE(wide.cmdHelp1.left(), 19201.0 - 2680 - 2175);
    QCOMPARE(wide.picFile.width(), 19201.0 - 2680 - 60);
    QCOMPARE(wide.picStyle.width(), wide.picFile.width());
    // Half twips are passed on unrounded.
    QCOMPARE(wide.txtEdit.width(), (19201.0 - 2740) / 2 - 160);
    QCOMPARE(wide.wbView.left(), (19201.0 - 2740) / 2);
    QCOMPARE(wide.cmdHelp.left(), narrow.cmdHelp.left());
    QCOMPARE(wide.lvCss.width(), narrow.lvCss.width());
    QCOMPARE(wide.TabStrip1.width(), narrow.TabStrip1.width());
    QCOMPARE(wide.TabStrip1.left(), narrow.TabStrip1.left());
    QCOMPARE(wide.cmdHelp.top(), 9000.0 - 1020);
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
