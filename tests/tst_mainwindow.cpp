/*
 * Drives frmMainCss as a user would, against a FakePlatform whose services the window is built
 * from. It checks the start-up texts and state, how the property catalogue fills lvCss, page
 * switching on TabStrip1, which edits enable cmdUse and cmdValue, and keyboard handling. Controls
 * are looked up by object name through the child and element helpers, so renaming a control breaks
 * these tests. Tests that depend on visibility, focus or painting first show the window and wait
 * for it; the others inspect the window as constructed.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMainCss.h"
#include "editor/CssStyler.h"
#include "editor/SheetEditor.h"
#include "pictures/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startUpStateWithoutLanguageFile();
    void catalogueListed();
    void longCatalogueListedWhole();
    void missingCatalogueLeavesListEmpty();
    void pageSwitch();
    void enablingRules_data();
    void enablingRules();
    void txtFileIgnoresTyping();
    void escapeCloses();
};

namespace {

} // namespace

void TestMainWindow::startUpStateWithoutLanguageFile()
{
    FakePlatform platform;
    // The fake platform here has no language file, so the texts checked below are the ones the
    // window shows in that case.
    frmMainCss window(platform.services());
    window.show();
    window.activateWindow(); // on X11 a window has a focused control only while active
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Veskaro"));
    // QTRY_COMPARE polls, so the icon may be set after show returns; it must carry the same sizes
    // as programIcon().
    QTRY_COMPARE(window.windowIcon().availableSizes(), programIcon().availableSizes());
    const QStringList labels = {"&Vybrané styly:", "&Selektor:", "Hodnota stylu:", "&Třída:", "&Pseudo-Třída:"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(element<QLabel>(window, "lblLab", i)->text(), labels.at(i));
    QCOMPARE(child<QPushButton>(window, "cmdHelp1")->text(), QStringLiteral("&Nápověda"));
    QCOMPARE(child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("&Zavřít"));
    const QList<QPair<const char *, QString>> toolTips = {
        {"cmdSelector", "Přidat selektor"},        {"cmdValue", "Přidat mezi vybrané styly"},
        {"cmdClear", "Vymazat vybrané styly"},     {"cmdUse", "Přidat styly do souboru"},
        {"cmdViewWeb", "Náhled"},                  {"cmdHelp", "Nápověda"},
        {"cmdOpen", "Otevřít..."},                 {"cmdSave", "Uložit změny"},
        {"cmdDel", "Vyčistit"},                    {"cmdColor", ""},
        {"cmdFile", ""},                           {"cmdCancel", ""}};
    for (const auto &[name, tip] : toolTips) {
        QCOMPARE(child<QPushButton>(window, name)->toolTip(), tip);
        // A button with a tooltip also exposes it as its accessible name; the empty rows only
        // check that there is no tooltip.
        if (!tip.isEmpty())
            QCOMPARE(child<QPushButton>(window, name)->accessibleName(), tip);
    }
    QCOMPARE(child<QCheckBox>(window, "chkImportant")->toolTip(), QStringLiteral("Nejvyšší důležitost "));
    QCOMPARE(element<QLabel>(window, "lblHelp", 0)->text(),
             QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!"));
    QVERIFY(!element<QLabel>(window, "lblHelp", 1)->isVisible());

    auto *tabs = child<QTabBar>(window, "TabStrip1");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Soubor"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Styl"));
    QCOMPARE(tabs->currentIndex(), 0);
    auto *lvCss = child<QTableWidget>(window, "lvCss");
    QCOMPARE(lvCss->horizontalHeaderItem(0)->text(), QStringLiteral("Styl"));
    QCOMPARE(lvCss->horizontalHeaderItem(1)->text(), QStringLiteral("Hodnota"));
    QCOMPARE(lvCss->horizontalHeaderItem(2)->text(), QStringLiteral("Popis"));

    QVERIFY(child<QWidget>(window, "picFile")->isVisible());
    QVERIFY(!child<QWidget>(window, "picStyle")->isVisible());
    QVERIFY(!window.findChild<QWidget *>("wbView")); // the browser engine waits for its page
    QVERIFY(!child<QPushButton>(window, "cmdUse")->isEnabled());
    QVERIFY(!child<QPushButton>(window, "cmdValue")->isEnabled());
    QVERIFY(child<QComboBox>(window, "cboValue2")->isHidden());
    QVERIFY(child<QPushButton>(window, "cmdColor")->isHidden());
    QVERIFY(child<QPushButton>(window, "cmdFile")->isHidden());
    QVERIFY(!child<QLineEdit>(window, "txtValue")->isHidden());
    // txtValue's design width of 4455 is scaled at 15 per pixel, giving 297 after integer
    // division.
    QCOMPARE(child<QLineEdit>(window, "txtValue")->width(), 4455 / 15);

    auto *cboSelector = child<QComboBox>(window, "cboSelector");
    // The selector list is filled even with no catalogue or language file: 81 entries, with none
    // chosen.
    QCOMPARE(cboSelector->count(), 81);
    QCOMPARE(cboSelector->itemText(0), QStringLiteral("a"));
    QCOMPARE(cboSelector->itemText(32), QStringLiteral("h1"));
    QCOMPARE(cboSelector->itemText(80), QStringLiteral("var"));
    QCOMPARE(cboSelector->currentText(), QString());
    QCOMPARE(child<QComboBox>(window, "cboPseudo")->count(), 0);
    // Focus starts in lvCss; this needs the window to be active, as waited for above.
    QCOMPARE(QApplication::focusWidget(), lvCss);
}

void TestMainWindow::catalogueListed()
{
    FakePlatform platform;
    // The small fixture is installed under the catalogue's file name before the window is built,
    // because the list is read during construction.
    QVERIFY(platform.addFixture("catalogue_small.txt", "css_style.txt"));
    frmMainCss window(platform.services());
    auto *lvCss = child<QTableWidget>(window, "lvCss");
    // Six records: rows 0 and 4 have level keys that give an icon, row 5's key gives none, and row
    // 4's value column is empty.
    QCOMPARE(lvCss->rowCount(), 6);
    QCOMPARE(lvCss->item(1, 0)->text(), QStringLiteral("background-image:"));
    QCOMPARE(lvCss->item(2, 1)->text(), QStringLiteral("normal;bold;bolder;lighter;"));
    QCOMPARE(lvCss->item(3, 2)->text(), QStringLiteral("Šířka prvku"));
    QCOMPARE(lvCss->item(4, 1)->text(), QString());
    QVERIFY(!lvCss->item(0, 0)->icon().isNull());
    QVERIFY(!lvCss->item(4, 0)->icon().isNull());
    QVERIFY(lvCss->item(5, 0)->icon().isNull()); // an unknown level key: listed without an icon
    QCOMPARE(lvCss->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(lvCss->showGrid());
    QCOMPARE(lvCss->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Column widths are fixed pixel values: 160 for the name and 320 for the description.
    QCOMPARE(lvCss->columnWidth(0), 160);
    QCOMPARE(lvCss->columnWidth(2), 320);
}

// Only the rows a screen can show are filled before the window's first paint;
// the rest must follow, all of them, and the editor knows every name at once.
void TestMainWindow::longCatalogueListedWhole()
{
    FakePlatform platform;
    QByteArray catalogue;
    const int count = 3000; // more rows than any screen shows
    for (int i = 0; i < count; ++i)
        catalogue += "\"prop-" + QByteArray::number(i) + ":\",\"CSS2\",\"text\",\"Popis " + QByteArray::number(i) + "\"\r\n";
    QFile file(QDir(platform.appDir()).filePath(QStringLiteral("css_style.txt")));
    // The whole catalogue must be on disk before the window's constructor reads it.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(catalogue) == catalogue.size());
    file.close();

    frmMainCss window(platform.services());
    auto *lvCss = child<QTableWidget>(window, "lvCss");
    // Before any paint, the row count is already complete and the first row is filled.
    QCOMPARE(lvCss->rowCount(), count);
    QVERIFY(lvCss->item(0, 0));
    auto *sheet = child<SheetEditor>(window, "rtbCSS");
    // The sheet editor's highlighter already knows the last property before the window is shown:
    // position 5, inside prop-2999, is styled as a CSS2 property.
    sheet->loadText("a { prop-2999: 1 }\n", SheetFormat::LineEnd::Lf);
    sheet->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    QCOMPARE(sheet->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, 5UL), long(CssStyle::CSS2Property));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is shown, rows keep filling after the first paint, so this waits until the
    // last row's description item exists.
    QTRY_VERIFY(lvCss->item(count - 1, 2));
    for (const int row : {0, count / 2, count - 1}) {
        QCOMPARE(lvCss->item(row, 0)->text(), QStringLiteral("prop-%1:").arg(row));
        QCOMPARE(lvCss->item(row, 2)->text(), QStringLiteral("Popis %1").arg(row));
        QVERIFY(!lvCss->item(row, 0)->icon().isNull());
    }
}

void TestMainWindow::missingCatalogueLeavesListEmpty()
{
    FakePlatform platform;
    frmMainCss window(platform.services());
    QCOMPARE(child<QTableWidget>(window, "lvCss")->rowCount(), 0);
    // A missing catalogue is silent: no message is shown and the list stays empty.
    QVERIFY(platform.messages.shown.isEmpty());
}

void TestMainWindow::pageSwitch()
{
    FakePlatform platform;
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = child<QTabBar>(window, "TabStrip1");
    auto *picFile = child<QWidget>(window, "picFile");
    auto *picStyle = child<QWidget>(window, "picStyle");

    // Clicking the second tab swaps picFile for picStyle and creates wbView on first use.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(picStyle->isVisible());
    QVERIFY(!picFile->isVisible());
    QVERIFY(window.findChild<QWidget *>("wbView"));
    // A click on the tab that is already selected must leave the page as it is.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); // already selected
    QVERIFY(picStyle->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(picFile->isVisible());
    QVERIFY(!picStyle->isVisible());
}

void TestMainWindow::enablingRules_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("typed");
    // Each row pairs an editable box with the button it enables. Typed rows use key events and the
    // others set the text from code, so both change paths are covered.
    QTest::newRow("class typed") << "txtClass" << "cmdUse" << true;
    QTest::newRow("class set by the program") << "txtClass" << "cmdUse" << false;
    QTest::newRow("selector typed") << "txtSelector" << "cmdUse" << true;
    QTest::newRow("value typed") << "txtValue" << "cmdValue" << true;
    QTest::newRow("value set by the program") << "txtValue" << "cmdValue" << false;
    QTest::newRow("keyword typed") << "cboValue2" << "cmdValue" << true;
    QTest::newRow("keyword set by the program") << "cboValue2" << "cmdValue" << false;
}

void TestMainWindow::enablingRules()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(bool, typed);
    FakePlatform platform;
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Switch to tab 1 from code before touching the boxes.
    child<QTabBar>(window, "TabStrip1")->setCurrentIndex(1);
    auto *target = child<QPushButton>(window, button.toLatin1().constData());
    QWidget *editor = window.findChild<QWidget *>(box);
    QVERIFY(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    // For a combo box, keys and text go to its line edit.
    QLineEdit *line = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(editor);
    if (combo)
        combo->show(); // hidden until a keyword property is chosen

    // Each button starts disabled while its box is empty.
    QVERIFY(!target->isEnabled());
    if (typed) {
        QTest::keyClick(line, Qt::Key_Space); // a single space counts
    } else if (combo) {
        combo->setEditText(QStringLiteral(" "));
    } else {
        line->setText(QStringLiteral(" "));
    }
    QVERIFY(target->isEnabled());
    if (typed)
        QTest::keyClick(line, Qt::Key_Backspace);
    else
        line->clear();
    // Emptying the box, by key or from code, disables the button again.
    QVERIFY(!target->isEnabled());
}

void TestMainWindow::txtFileIgnoresTyping()
{
    FakePlatform platform;
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *txtFile = child<QPlainTextEdit>(window, "txtFile");
    txtFile->setFocus();
    // Both typing and pasting into the focused txtFile must leave it empty.
    QTest::keyClicks(txtFile, QStringLiteral("abc"));
    QTest::keyClick(txtFile, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(txtFile->toPlainText(), QString());
}

void TestMainWindow::escapeCloses()
{
    FakePlatform platform;
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isVisible());
    // Escape pressed on the window hides it.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
