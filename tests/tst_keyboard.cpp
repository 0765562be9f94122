/*
 * Drives the main window by key presses sent to whichever widget holds the focus, then checks
 * focus order, page switching, choosing a catalogue row, building a whole rule, and the draggable
 * edge beside the catalogue. Window loads the small catalogue and waits until the window is
 * active, since QApplication::focusWidget() is where keys go. The helpers all follow that focus:
 * type waits for some focus before and after each key, tabTo presses Tab until a named control is
 * reached, and focusName reports the nearest named widget. Tests create a fresh Window each time,
 * so no focus or page state carries over between slots.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The main window driven by the keyboard alone, in a shown and active window.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void noPropertyUntilChosen();
    void arrowsChoose_data();
    void arrowsChoose();
    void tabWalk_data();
    void tabWalk();
    void pageKeys_data();
    void pageKeys();
    void wholeRuleByKeyboard();
    void elementBoxKeepsTyping_data();
    void elementBoxKeepsTyping();
    void catalogueToolTip();
    void catalogueWidens();
};

namespace {

// Members are built in declaration order, so the platform exists before the window takes its
// services. They are destroyed in reverse order, so the window goes first.
struct Window
{
    FakePlatform platform;
    std::unique_ptr<frmMainCss> window;

    Window()
    {
        platform.addFixture("catalogue_small.txt", "css_style.txt");
        window = std::make_unique<frmMainCss>(platform.services());
        window->show();
        window->activateWindow();
        // A constructor cannot fail the test through QVERIFY, whose early return would leave a
        // half-built Window, so the run stops here instead.
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("main window not active");
    }
    template <typename T> T *get(const char *name) { return child<T>(*window, QString::fromLatin1(name)); }
};

// The named control that has the focus: a combo box for its line edit.
QString focusName()
{
    // Walks up from the focus widget to the first widget with a name, skipping Qt's internal "qt_"
    // names. A combo box's inner line edit therefore reports the combo's name. With no focus it
    // returns "(none)".
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            return widget->objectName();
    }
    return QStringLiteral("(none)");
}

// The first show of the preview builds the window's surface anew, and the
// window is active again a moment later.
void waitForFocus()
{
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000);
}

// A key typed where the focus is, as a user types it.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Focus can briefly be missing after the preview is first shown. With no focus at all, QVERIFY
    // fails the current test instead of sending keys nowhere.
    waitForFocus();
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
    waitForFocus();
}

void typeText(const QString &text)
{
    waitForFocus();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Tab until the named control has the focus.
bool tabTo(const QString &name)
{
    // Stops after 40 presses, so a control the tab order never reaches gives a warning naming
    // where the focus ended, then false.
    for (int i = 0; i < 40 && focusName() != name; ++i)
        type(Qt::Key_Tab);
    if (focusName() != name)
        qWarning("focus on %s, not on %s", qPrintable(focusName()), qPrintable(name));
    return focusName() == name;
}

} // namespace

void TestKeyboard::noPropertyUntilChosen()
{
    Window w;
    auto *lvCss = w.get<QTableWidget>("lvCss");
    QCOMPARE(focusName(), QStringLiteral("lvCss"));
    // Row 0 is current, yet no property is chosen. So the value below goes in bare as "10px;", the
    // help text stays empty, and cmdHelp does nothing.
    QCOMPARE(lvCss->currentRow(), 0); // the list's focus frame, not a choice

    // Ctrl+Tab switches the page while the focus stays on the list.
    type(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("lvCss"));
    QVERIFY(tabTo(QStringLiteral("txtValue")));
    typeText(QStringLiteral("10px"));
    QVERIFY(tabTo(QStringLiteral("cmdValue")));
    type(Qt::Key_Space);
    QCOMPARE(w.get<QPlainTextEdit>("txtEdit")->toPlainText(), QStringLiteral("10px;\n"));
    QCOMPARE(w.get<QPlainTextEdit>("txtHelp")->toPlainText(), QString());

    w.get<QPushButton>("cmdHelp")->click();
    QVERIFY(w.platform.launcher.opened.isEmpty());
    QVERIFY(w.platform.messages.shown.isEmpty());
}

void TestKeyboard::arrowsChoose_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("help"); // empty: nothing chosen

    // An arrow key chooses a row: Down from the focus row chooses row 1, and Up on row 0 chooses
    // row 0. A typed letter or End only moves the current row, so the help stays empty until an
    // arrow key is pressed.
    QTest::newRow("Down from the focus row") << QList<int>{Qt::Key_Down} << "Obrázek na pozadí";
    QTest::newRow("Up on the first row") << QList<int>{Qt::Key_Up} << "Barva textu";
    QTest::newRow("typed letters only move") << QList<int>{Qt::Key_W} << "";
    QTest::newRow("letters then arrows") << QList<int>{Qt::Key_W, Qt::Key_Down, Qt::Key_Up} << "Šířka prvku";
    QTest::newRow("End only moves") << QList<int>{Qt::Key_End} << "";
}

void TestKeyboard::arrowsChoose()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, help);
    Window w;
    for (int key : keys)
        type(key);
    QCOMPARE(w.get<QPlainTextEdit>("txtHelp")->toPlainText(), help);
}

void TestKeyboard::tabWalk_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    // Every walk starts from the list, passes the controls above the tabs and ends on the list
    // again. Only the controls of the shown page sit in between.
    const QStringList before = {"lvCss",       "txtHelp",  "txtSelector", "cboSelector",
                                "cmdSelector", "txtClass", "cboPseudo",   "TabStrip1"};
    const QStringList after = {"cmdHelp1", "cmdCancel", "cmdHelp", "imgLogo", "lvCss"};
    // The disabled add buttons and the hidden value editors take no stop.
    QTest::newRow("Soubor") << 0 << before + QStringList{"txtFile", "rtbCSS", "cmdOpen", "cmdSave", "cmdDel"} + after;
    QTest::newRow("Styl") << 1
                          << before + QStringList{"txtValue", "chkImportant", "txtEdit",
                                                  "cmdClear", "cmdViewWeb",   "wbView"} +
                                 after;
}

void TestKeyboard::tabWalk()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    Window w;
    w.get<QTabBar>("TabStrip1")->setCurrentIndex(page);
    // The view takes focus only once it has a focus proxy, which appears some time after its page
    // is shown.
    if (page == 1) // the view takes the focus through its page, once that is made
        QTRY_VERIFY_WITH_TIMEOUT(w.get<QWidget>("wbView")->focusProxy(), 20000);
    w.get<QTableWidget>("lvCss")->setFocus();
    waitForFocus();

    QStringList forward = {focusName()};
    while (forward.size() < order.size()) {
        type(Qt::Key_Tab);
        forward.append(focusName());
    }
    QCOMPARE(forward, order);
    // Tab moves the focus rather than inserting a tab character into either editor.
    QCOMPARE(w.get<QPlainTextEdit>("txtEdit")->toPlainText(), QString()); // no tab typed on the way
    QCOMPARE(w.get<SheetEditor>("rtbCSS")->text(), QString());

    QStringList backward = {focusName()};
    while (backward.size() < order.size()) {
        type(Qt::Key_Tab, Qt::ShiftModifier);
        backward.append(focusName());
    }
    // Shift+Tab from the final lvCss visits the same stops backwards, so the reversed list must
    // equal the forward one.
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, order);
}

void TestKeyboard::pageKeys_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab in the list") << "lvCss" << int(Qt::Key_Tab) << ctrl;
    QTest::newRow("Ctrl+Tab in the declarations") << "txtEdit" << int(Qt::Key_Tab) << ctrl;
    QTest::newRow("Ctrl+Tab in the sheet") << "rtbCSS" << int(Qt::Key_Tab) << ctrl;
    // With Shift held, Tab arrives as Key_Backtab.
    QTest::newRow("Ctrl+Shift+Tab in the value") << "txtValue" << int(Qt::Key_Backtab) << ctrlShift;
    QTest::newRow("Ctrl+PgDn in the class") << "txtClass" << int(Qt::Key_PageDown) << ctrl;
    QTest::newRow("Ctrl+PgUp on the tabs") << "TabStrip1" << int(Qt::Key_PageUp) << ctrl;
}

void TestKeyboard::pageKeys()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Window w;
    auto *tabs = w.get<QTabBar>("TabStrip1");
    // txtEdit and txtValue live on the second page, so that page is shown before focusing them.
    if (from == QLatin1String("txtEdit") || from == QLatin1String("txtValue"))
        tabs->setCurrentIndex(1);
    child<QWidget>(*w.window, from)->setFocus();
    waitForFocus();
    QCOMPARE(focusName(), from);

    const int start = tabs->currentIndex();
    type(key, Qt::KeyboardModifiers(modifiers));
    // There are two pages, so 1 - start is the other page, and the same key a second time returns
    // to start.
    QCOMPARE(tabs->currentIndex(), 1 - start);
    QCOMPARE(w.get<QWidget>("picStyle")->isVisible(), tabs->currentIndex() == 1);
    QCOMPARE(w.get<QWidget>("picFile")->isVisible(), tabs->currentIndex() == 0);
    // Focus left on a hidden page goes to the first control of the page shown.
    const QString expectedFocus =
        (from == QLatin1String("txtEdit") || from == QLatin1String("txtValue") || from == QLatin1String("rtbCSS"))
            ? (tabs->currentIndex() == 0 ? QStringLiteral("txtFile") : QStringLiteral("txtValue"))
            : from;
    // The editors lose their focus to the first control of the page now shown. The list, the class
    // box and the tab bar keep theirs.
    QCOMPARE(focusName(), expectedFocus);
    type(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), start);
    QCOMPARE(w.get<QPlainTextEdit>("txtEdit")->toPlainText(), QString());
    QCOMPARE(w.get<SheetEditor>("rtbCSS")->text(), QString());
}

void TestKeyboard::wholeRuleByKeyboard()
{
    Window w;
    // Choose "width:" by its first letter and the arrows.
    typeText(QStringLiteral("w"));
    type(Qt::Key_Down);
    type(Qt::Key_Up);
    QCOMPARE(w.get<QPlainTextEdit>("txtHelp")->toPlainText(), QStringLiteral("Šířka prvku"));

    type(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(w.get<QWidget>("picStyle")->isVisible());
    QVERIFY(tabTo(QStringLiteral("txtValue")));
    typeText(QStringLiteral("10px"));
    QVERIFY(tabTo(QStringLiteral("cmdValue")));
    type(Qt::Key_Space);

    // A keyword value: "font-weight:" is the row above.
    QVERIFY(tabTo(QStringLiteral("lvCss")));
    type(Qt::Key_Up);
    QVERIFY(tabTo(QStringLiteral("cboValue2")));
    // Each Space below presses cmdValue, which appends the value to the declarations.
    type(Qt::Key_Down); // "bold"
    QVERIFY(tabTo(QStringLiteral("cmdValue")));
    type(Qt::Key_Space);
    QCOMPARE(w.get<QPlainTextEdit>("txtEdit")->toPlainText(), QStringLiteral("width: 10px;\nfont-weight: bold;\n"));

    // Alt+S and Alt+T jump straight to the selector box and the class box.
    type(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtSelector"));
    typeText(QStringLiteral("h1"));
    type(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtClass"));
    typeText(QStringLiteral("note"));
    QVERIFY(tabTo(QStringLiteral("cmdUse")));
    type(Qt::Key_Space);

    const QString sheet = w.get<SheetEditor>("rtbCSS")->text();
    // The sheet uses CR LF line ends. The rule is appended at the end as "h1.note" with both
    // declarations, and the selector box is cleared afterwards.
    QVERIFY2(sheet.endsWith(QStringLiteral("\r\nh1.note {\r\nwidth: 10px;\r\nfont-weight: bold;\r\n}\r\n")),
             qPrintable(sheet));
    QCOMPARE(w.get<QLineEdit>("txtSelector")->text(), QString());
}

void TestKeyboard::elementBoxKeepsTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pseudoClasses"); // how many the list offers for it

    // The element typed decides how many pseudo-classes are offered: 5 for these elements, 10 for
    // "a".
    QTest::newRow("capital A") << "A" << 5;
    QTest::newRow("start of code") << "cod" << 5;
    QTest::newRow("start of h1") << "h" << 5;
    QTest::newRow("a") << "a" << 10;
}

void TestKeyboard::elementBoxKeepsTyping()
{
    QFETCH(QString, typed);
    QFETCH(int, pseudoClasses);
    Window w;
    auto *combo = w.get<QComboBox>("cboSelector");
    combo->setFocus();
    typeText(typed);
    type(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cmdSelector"));
    // The combo keeps exactly what was typed, even where it could complete a longer entry such as
    // "code".
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(w.get<QComboBox>("cboPseudo")->count(), pseudoClasses);
    type(Qt::Key_Space);
    QCOMPARE(w.get<QLineEdit>("txtSelector")->text(), typed);
}

void TestKeyboard::catalogueToolTip()
{
    Window w;
    auto *lvCss = w.get<QTableWidget>("lvCss");
    // The tooltip of every column in row 1 carries both the property name and its help text.
    for (int column = 0; column < 3; ++column) {
        const QString tip = lvCss->item(1, column)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("background-image:")) && tip.contains(QStringLiteral("Obrázek na pozadí")),
                 qPrintable(tip));
    }
}

void TestKeyboard::catalogueWidens()
{
    // A fresh config folder keeps the saved catalogue width isolated to this test, so the second
    // window reads only what the first one wrote.
    QTemporaryDir config;
    FakePlatform platform;
    platform.addFixture("catalogue_small.txt", "css_style.txt");
    PlatformServices services = platform.services();
    services.configDir = config.path();
    QRect list, page, close, selector;
    {
        frmMainCss window(services);
        window.resize(1000, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list = child<QWidget>(window, "lvCss")->geometry();
        page = child<QWidget>(window, "picFile")->geometry();
        close = child<QWidget>(window, "cmdCancel")->geometry();
        selector = child<QWidget>(window, "txtSelector")->geometry();

        auto *edge = child<QWidget>(window, "catalogueSplitter");
        // The edge sits directly to the right of the list.
        QCOMPARE(edge->x(), list.right() + 1);
        const QPoint grip = edge->rect().center();
        QTest::mousePress(edge, Qt::LeftButton, {}, grip);
        // The move event is built by hand, so it carries the held left button in its buttons while
        // dragging 80 pixels to the right.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(80, 0)),
                         edge->mapToGlobal(QPointF(grip + QPoint(80, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(edge, &move);
        QTest::mouseRelease(edge, Qt::LeftButton, {}, grip + QPoint(80, 0));

        QCOMPARE(child<QWidget>(window, "lvCss")->width(), list.width() + 80);
        // Only the left edge of the page moves, by 80. The close button stays where it was, and
        // the selector moves along with the page.
        QCOMPARE(child<QWidget>(window, "picFile")->geometry(), page.adjusted(80, 0, 0, 0)); // the right edge stays
        QCOMPARE(child<QWidget>(window, "cmdCancel")->geometry(), close);
        QCOMPARE(child<QWidget>(window, "txtSelector")->geometry(), selector.translated(80, 0));
    }
    // The next window starts as the user left it, and a narrow window gives back what it must.
    frmMainCss again(services);
    again.resize(1000, 600);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // The second window starts with the width the first one left.
    QCOMPARE(child<QWidget>(again, "lvCss")->width(), list.width() + 80);
    again.resize(again.minimumWidth() + 30, 600);
    // Narrowing the window to 30 past its minimum shrinks the extra width from 80 to 30. QTRY
    // waits because the layout settles after the resize.
    QTRY_COMPARE(child<QWidget>(again, "lvCss")->width(), list.width() + 30);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
