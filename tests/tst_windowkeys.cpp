#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringListModel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// Keys and text lengths in the main window, on the display platform users run.
class TestWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void escapeClosesOnlyWhatIsOpen_data();
    void escapeClosesOnlyWhatIsOpen();
    void escapeNoControlTakesAsksBeforeClosing_data();
    void escapeNoControlTakesAsksBeforeClosing();
    void noTextBoxCutsAPaste_data();
    void noTextBoxCutsAPaste();
};

namespace {

struct Window
{
    FakePlatform platform;
    std::unique_ptr<frmMainCss> main;

    Window()
    {
        platform.addFixture("catalogue_small.txt", "css_style.txt");
        main = std::make_unique<frmMainCss>(platform.services());
        main->show();
        main->activateWindow();
        // With no window manager the X keyboard follows the pointer.
        QCursor::setPos(main->mapToGlobal(main->rect().center()));
        if (!QTest::qWaitForWindowActive(main.get()))
            qWarning("main window not active");
    }

    void chooseRow(int row)
    {
        auto *lvCss = child<QTableWidget>(*main, "lvCss");
        const QRect cell = lvCss->visualItemRect(lvCss->item(row, 0));
        QTest::mouseClick(lvCss->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// The popup the user sees now, once it is on the screen.
QWidget *openPopup()
{
    QWidget *popup = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        popup = QApplication::activePopupWidget();
        return popup && popup->isVisible();
    });
    return shown ? popup : nullptr;
}

// A key pressed on the X server, as a user presses it: the event takes the
// same path through the display platform as a real keyboard's.
bool pressOnServer(const char *key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}) == 0;
}

} // namespace

void TestWindowKeys::escapeClosesOnlyWhatIsOpen_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("completer"); // a completion list rather than the box's own list
    QTest::newRow("keyword list") << "cboValue2" << false;
    QTest::newRow("element list") << "cboSelector" << false;
    QTest::newRow("pseudo-class list") << "cboPseudo" << false;
    QTest::newRow("completion") << "txtSelector" << true;
}

// On X11 the window's own Esc once also saw the key that closed a list, so one
// Esc closed the list and the window with it.
void TestWindowKeys::escapeClosesOnlyWhatIsOpen()
{
    QFETCH(QString, box);
    QFETCH(bool, completer);
    Window w;
    child<QTabBar>(*w.main, "TabStrip1")->setCurrentIndex(1);
    w.chooseRow(2);                                               // a keyword property: the keyword list is shown
    child<QComboBox>(*w.main, "cboSelector")->setCurrentIndex(0); // fills the pseudo-class list
    auto *declarations = child<QPlainTextEdit>(*w.main, "txtEdit");
    declarations->setPlainText(QStringLiteral("color: red;\n"));

    if (completer) {
        auto *edit = child<QLineEdit>(*w.main, box);
        auto *completion = new QCompleter(QStringList{QStringLiteral("h1"), QStringLiteral("h2")}, edit);
        edit->setCompleter(completion);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_H);
    } else {
        auto *combo = child<QComboBox>(*w.main, box);
        combo->setFocus();
        QVERIFY(pressOnServer("alt+Down"));
    }
    QWidget *popup = openPopup();
    QVERIFY2(popup, "no list opened");

    QVERIFY(pressOnServer("Escape"));
    QTRY_VERIFY(!popup->isVisible());
    QTest::qWait(50); // anything still queued for the window arrives now
    QVERIFY(w.main->isVisible());
    QCOMPARE(w.platform.messages.saveQuestions, 0);
    QCOMPARE(declarations->toPlainText(), QStringLiteral("color: red;\n"));
}

void TestWindowKeys::escapeNoControlTakesAsksBeforeClosing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    for (const char *name : {"cboSelector", "txtSelector", "lvCss", "rtbCSS"})
        QTest::newRow(name) << name << 0;
    for (const char *name : {"txtValue", "txtEdit", "cmdViewWeb"})
        QTest::newRow(name) << name << 1;
}

void TestWindowKeys::escapeNoControlTakesAsksBeforeClosing()
{
    QFETCH(QString, control);
    QFETCH(int, page);
    Window w;
    child<QTabBar>(*w.main, "TabStrip1")->setCurrentIndex(page);
    child<SheetEditor>(*w.main, "rtbCSS")->setText(QStringLiteral("a{}\n"));
    QWidget *focused = child<QWidget>(*w.main, control);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    w.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Cancel};
    QVERIFY(pressOnServer("Escape"));
    QTRY_COMPARE(w.platform.messages.saveQuestions, 1);
    QVERIFY(w.main->isVisible()); // "stay"

    w.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Discard};
    QVERIFY(pressOnServer("Escape"));
    QTRY_COMPARE(w.platform.messages.saveQuestions, 2);
    QTRY_VERIFY(!w.main->isVisible());
}

void TestWindowKeys::noTextBoxCutsAPaste_data()
{
    QTest::addColumn<QString>("box");
    for (const char *name : {"txtSelector", "txtClass", "txtValue", "cboSelector", "cboPseudo", "cboValue2"})
        QTest::newRow(name) << name;
}

// A data: URI of 40 KB is an ordinary value; a line edit's default limit cut it.
void TestWindowKeys::noTextBoxCutsAPaste()
{
    QFETCH(QString, box);
    Window w;
    child<QTabBar>(*w.main, "TabStrip1")->setCurrentIndex(1);
    w.chooseRow(box == QLatin1String("cboValue2") ? 2 : 3);
    QWidget *control = child<QWidget>(*w.main, box);
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!edit)
        edit = qobject_cast<QComboBox *>(control)->lineEdit();
    QVERIFY(edit && edit->isVisible());

    const QString value =
        QStringLiteral("url(data:image/png;base64,") + QString(40000, QLatin1Char('A')) + QLatin1Char(')');
    QApplication::clipboard()->setText(value);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), value.size());
    QCOMPARE(edit->text(), value);
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
