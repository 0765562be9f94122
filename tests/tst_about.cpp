/*
 * Drives the About window through its named child widgets and a fake platform. It checks what each
 * page shows, how the bar of page buttons answers mouse and keys, the access keys, the links, the
 * system-tool launch and translation. Each test builds a fresh FakePlatform, opens the window with
 * openAbout, which waits until it is exposed, and reads the results back through child() or, for
 * indexed controls, element(). visiblePage reduces the four page widgets to one answer. Tests that
 * open the window from the main window's logo run their checks in a zero-delay timer, because the
 * window is modal and the click returns only after it closes.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "about/frmAbout.h"
#include "app/frmMainCss.h"
#include "lang/TranslateForm.h"
#include "platform/PictureLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

// Lets these types serve as QTest data-table columns; Registry::Value travels inside a QList.
Q_DECLARE_METATYPE(OsVersionInfo)
Q_DECLARE_METATYPE(Registry::Value)

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openedFromLogo();
    void windowAtOpening();
    void programPage();
    // Each *_data slot fills the table that the slot of the same name then runs once per row.
    void systemPage_data();
    void systemPage();
    void startSysInfo_data();
    void startSysInfo();
    void licencePage_data();
    void licencePage();
    void licenceTakesNoKeys();
    void pageByClick_data();
    void pageByClick();
    void pressedFace();
    void keysOnBar_data();
    void keysOnBar();
    void altWithLetter();
    void accessKeyOverMainWindow();
    void englishAccessKeys_data();
    void englishAccessKeys();
    void links_data();
    void links();
    void mailSubjectTakesCaptionAtClick();
    void accessibleNames();
    void translatedWithExample();
    void translatedAccessLetters();
    void brokenLanguageFile();
};

namespace {

// Object names of the four pages in bar order. pageByClick_data maps button index i to kPages[i],
// and index 4 closes the window instead.
const QString kPages[] = {QStringLiteral("picProgram"), QStringLiteral("picAutor"), QStringLiteral("picSystem"),
                          QStringLiteral("rtfLicence")};

// The one page shown, "several" or "none" otherwise.
QString visiblePage(QWidget &window)
{
    QStringList shown;
    for (const QString &page : kPages) {
        if (child<QWidget>(window, page)->isVisible())
            shown.append(page);
    }
    // For example, only picSystem visible gives "picSystem", nothing visible gives "none", and two
    // visible pages give "several".
    return shown.size() == 1 ? shown.first() : shown.isEmpty() ? QStringLiteral("none") : QStringLiteral("several");
}

QString text(QWidget &window, const char *label)
{
    return child<QLabel>(window, QString::fromLatin1(label))->text();
}

std::unique_ptr<frmAbout> openAbout(FakePlatform &platform)
{
    // The second argument is the executable name, which programPage expects back in lblExeName
    // after a leading space.
    auto window = std::make_unique<frmAbout>(platform.services(), QStringLiteral("veskaro"));
    window->show();
    // Fatal rather than a failed check, because every caller needs a shown window and has nothing
    // to verify without one.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("About window not shown");
    return window;
}

// A key pressed and released with these modifiers held, without the modifier
// keys' own presses and releases (which the bar also answers).
void typeKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // The events go straight to the widget, bypassing focus, so the bar gets the key even while
    // another widget holds focus.
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

QImage face(QWidget &window, int index)
{
    // A snapshot of the face image at that index, so tests can compare faces pixel by pixel; a
    // pressed face differs from a normal one.
    return element<QLabel>(window, QStringLiteral("imgButt"), index)->pixmap().toImage();
}

} // namespace

void TestAbout::initTestCase()
{
    // systemPage expects comma group separators, as in 524,288, and these follow the default
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAbout::openedFromLogo()
{
    FakePlatform platform;
    frmMainCss main(platform.services());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *logo = child<PictureLabel>(main, QStringLiteral("imgLogo"));

    QPointer<QWidget> first;
    QWidget *parentSeen = nullptr;
    QString pageSeen;
    // The logo click below opens the window modally and returns only once it closes, so these
    // checks run from the event loop inside that modal session.
    QTimer::singleShot(0, this, [&] {
        first = QApplication::activeModalWidget();
        QVERIFY(first);
        parentSeen = first->parentWidget();
        // S shows the System page. Clicking caption 4 then closes the window, which ends the modal
        // loop and lets the logo click return.
        typeKey(child<QWidget>(*first, QStringLiteral("picDown")), Qt::Key_S);
        pageSeen = visiblePage(*first);
        QTest::mouseClick(element<QLabel>(*first, QStringLiteral("lblButt"), 4), Qt::LeftButton);
    });
    QTest::mouseClick(logo, Qt::LeftButton);
    // QPointer clears when the window is deleted, so a null pointer maps to "gone", showing that
    // closing destroys the window rather than hiding it.
    QCOMPARE(first ? first->objectName() : QStringLiteral("gone"), QStringLiteral("gone")); // unloaded on closing
    QCOMPARE(parentSeen, &main);
    QCOMPARE(pageSeen, QStringLiteral("picSystem"));

    // The next opening starts afresh, on the Program page.
    QString pageAtSecondOpening;
    QTimer::singleShot(0, this, [&] {
        QWidget *second = QApplication::activeModalWidget();
        QVERIFY(second);
        pageAtSecondOpening = visiblePage(*second);
        // Closed here so the second logo click can return.
        second->close();
    });
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(pageAtSecondOpening, QStringLiteral("picProgram"));
}

void TestAbout::windowAtOpening()
{
    FakePlatform platform;
    auto window = openAbout(platform);

    QCOMPARE(window->windowTitle(), QStringLiteral(" O programu..."));
    QCOMPARE(window->size(), QSize(634, 462));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    // A tool window with a close button but no minimize or maximize button.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->isModal());

    QCOMPARE(visiblePage(*window), QStringLiteral("picProgram"));
    QCOMPARE(window->focusWidget(), child<QWidget>(*window, QStringLiteral("picDown")));
    // All five faces start identical, with none pressed.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(face(*window, i), face(*window, 0));
    // The ampersand marks each caption's access letter; the caption at index 4 closes the window.
    const QStringList captions = {"&Program", "&Autor", "&System", "&Licence", "&Zavřít"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(element<QLabel>(*window, QStringLiteral("lblButt"), i)->text(), captions.at(i));
}

void TestAbout::programPage()
{
    FakePlatform platform;
    auto window = openAbout(platform);
    QCOMPARE(text(*window, "lblVerze"), QStringLiteral(" 1.0.1"));
    QCOMPARE(text(*window, "lblCompanyName"), QStringLiteral(" Veskaro project"));
    QCOMPARE(text(*window, "lblExeName"), QStringLiteral(" veskaro"));
    // lblPath shows the fake platform's application folder, with the same leading space as the
    // other values.
    QCOMPARE(text(*window, "lblPath"), QLatin1Char(' ') + platform.appDir());
    QCOMPARE(text(*window, "lblDescription"), QStringLiteral(" Editor stylů CSS: vlastnosti se vybírají, ne píší."));
}

void TestAbout::systemPage_data()
{
    QTest::addColumn<OsVersionInfo>("version");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("osVersion");

    // lblOSverze joins the second, third and fourth fields with dots, then adds a space and the
    // string. For example, 6, 0, 6002 and "Service Pack 2" give " 6.0.6002 Service Pack 2", and an
    // empty string leaves a trailing space, as in the last row.
    QTest::newRow("Linux") << OsVersionInfo{3, 6, 1, 0, "Debian GNU/Linux 12 (bookworm)"} << " neznámý"
                           << " 6.1.0 Debian GNU/Linux 12 (bookworm)";
    QTest::newRow("unlisted Windows NT leaves lblOS empty") << OsVersionInfo{2, 6, 0, 6002, "Service Pack 2"} << ""
                                                            << " 6.0.6002 Service Pack 2";
    QTest::newRow("Windows XP") << OsVersionInfo{2, 5, 1, 2600, ""} << " Windows XP"
                                << " 5.1.2600 ";
}

void TestAbout::systemPage()
{
    QFETCH(OsVersionInfo, version);
    QFETCH(QString, os);
    QFETCH(QString, osVersion);

    FakePlatform platform;
    platform.system.versionInfo = version;
    // Sizes are given in bytes and shown in kB: 536870912 / 1024 = 524,288, and 2^47 / 1024 =
    // 137,438,953,472. Taking away 250000*1024 bytes leaves 137,438,703,472 kB. The 1023-byte
    // value is expected to show no number at all.
    platform.system.memoryStatus = {536870912, 1023, quint64(1) << 47, (quint64(1) << 47) - 250000 * 1024};
    auto window = openAbout(platform);
    QCOMPARE(text(*window, "lblOS"), os);
    QCOMPARE(text(*window, "lblOSverze"), osVersion);
    QCOMPARE(text(*window, "lblUserName"), QStringLiteral(" tester"));
    QCOMPARE(text(*window, "lblComputerName"), QStringLiteral(" testhost"));
    QCOMPARE(text(*window, "lblMonitor"), QStringLiteral(" 1280 x 800"));
    QCOMPARE(text(*window, "lblTotalFys"), QStringLiteral(" 524,288 kB"));
    QCOMPARE(text(*window, "lblAvaFyz"), QStringLiteral("  kB"));
    QCOMPARE(text(*window, "lblTotalVir"), QStringLiteral(" 137,438,953,472 kB"));
    QCOMPARE(text(*window, "lblAvaVir"), QStringLiteral(" 137,438,703,472 kB"));
}

void TestAbout::startSysInfo_data()
{
    QTest::addColumn<QList<Registry::Value>>("pathValue"); // empty: no "PATH" entry
    QTest::addColumn<bool>("folderEntry");                 // "MSINFO" names the application folder
    QTest::addColumn<bool>("toolInFolder");                // MSINFO32.EXE lies there
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QString>("started"); // "<app>" stands for the application folder
    QTest::addColumn<bool>("message");

    // Registry strings here carry their terminating zero byte. Text entries use type 1; the
    // "another type" row uses 3.
    const QList<Registry::Value> path = {{1, QByteArray("/usr/bin/hardinfo\0", 18)}};
    // The rows show that any PATH entry decides the outcome. Its text is started without a file
    // check, even when starting fails. An empty text, whether from missing data or another value
    // type, starts nothing and shows the message. The folder entry counts only when PATH is
    // absent, and then only if the tool file lies in that folder.
    QTest::newRow("PATH, not checked for a file") << path << false << false << true << "/usr/bin/hardinfo" << false;
    QTest::newRow("PATH fails to start; folder not tried")
        << path << true << true << false << "/usr/bin/hardinfo" << true;
    QTest::newRow("folder with the tool")
        << QList<Registry::Value>{} << true << true << true << "<app>/MSINFO32.EXE" << false;
    QTest::newRow("folder without the tool") << QList<Registry::Value>{} << true << false << true << "" << true;
    QTest::newRow("no entries") << QList<Registry::Value>{} << false << false << true << "" << true;
    QTest::newRow("PATH of another type: empty path")
        << QList<Registry::Value>{{3, QByteArray("\x01", 1)}} << true << true << true << "" << true;
    QTest::newRow("PATH without data") << QList<Registry::Value>{{1, QByteArray()}} << true << true << true << ""
                                       << true;
}

void TestAbout::startSysInfo()
{
    QFETCH(QList<Registry::Value>, pathValue);
    QFETCH(bool, folderEntry);
    QFETCH(bool, toolInFolder);
    QFETCH(bool, startSucceeds);
    QFETCH(QString, started);
    QFETCH(bool, message);

    FakePlatform platform;
    if (!pathValue.isEmpty())
        platform.registry.keys[QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO")][QStringLiteral("PATH")] =
            pathValue.first();
    if (folderEntry)
        platform.registry.keys[QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location")][QStringLiteral("MSINFO")] =
            {1, platform.appDir().toLocal8Bit() + '\0'};
    if (toolInFolder)
        QVERIFY(platform.writeFile(QStringLiteral("MSINFO32.EXE"), "tool"));
    platform.launcher.startSucceeds = startSucceeds;

    auto window = openAbout(platform);
    // Switches to the System page, which holds the button.
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_S);
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("cmdSysInfo")), Qt::LeftButton);

    started.replace(QStringLiteral("<app>"), platform.appDir());
    // The fake launcher records a failed start too, so the "fails to start" row still lists the
    // attempt.
    QCOMPARE(platform.launcher.started, started.isEmpty() ? QStringList() : QStringList{started});
    QCOMPARE(platform.messages.shown.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(platform.messages.shown.first().title, QStringLiteral("Veskaro"));
        QCOMPARE(platform.messages.shown.first().text,
                 QStringLiteral("Information on system are not in this sometime available."));
        QCOMPARE(platform.messages.shown.first().icon, MessageBoxBackend::Icon::None);
    }
    // Every key opened during the lookup must be closed again, whichever branch was taken.
    QCOMPARE(platform.registry.openKeys, 0);
    // Neither starting the tool nor failing to start it changes the page.
    QCOMPARE(visiblePage(*window), QStringLiteral("picSystem"));
}

void TestAbout::licencePage_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no licence.txt
    QTest::addColumn<QString>("shown");

    QTest::newRow("no file") << QByteArray() << "Soubor s licencí (licence.txt) nebyl nalezen.";
    // CRLF line ends come back as plain newlines in the view.
    QTest::newRow("plain text") << QByteArray("MIT License\r\n\r\nCopyright (c) 2026 Veskaro developers\r\n")
                                << "MIT License\n\nCopyright (c) 2026 Veskaro developers\n";
    // A file with a rich-text header is rendered, and its plain text is what the test compares.
    QTest::newRow("rich text") << QByteArray("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Licence\\par "
                                             "Voln\\'e9 \\b u\\'9eit\\'ed\\b0\\par}")
                               << "Licence\nVolné užití\n";
}

void TestAbout::licencePage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    FakePlatform platform;
    if (!file.isEmpty())
        QVERIFY(platform.writeFile(QStringLiteral("licence.txt"), file));
    auto window = openAbout(platform);
    QCOMPARE(child<QTextEdit>(*window, QStringLiteral("rtfLicence"))->toPlainText(), shown);
}

void TestAbout::licenceTakesNoKeys()
{
    FakePlatform platform;
    QByteArray longText;
    // Two hundred lines make the view scrollable, so any key that scrolled it would show in the
    // scroll bar value.
    for (int i = 0; i < 200; ++i)
        longText += "line " + QByteArray::number(i) + "\n";
    QVERIFY(platform.writeFile(QStringLiteral("licence.txt"), longText));
    auto window = openAbout(platform);
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_L);
    auto *view = child<QTextEdit>(*window, QStringLiteral("rtfLicence"));
    QVERIFY(view->isVisible());
    view->setFocus();

    // Navigation, typing, deletion and Enter must all leave the text, the scroll position and the
    // selection unchanged, and Enter must not close the window.
    for (const auto key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End, Qt::Key_X, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(view, key);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), QString::fromLatin1(longText));
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QVERIFY(!view->textCursor().hasSelection());
    QVERIFY(window->isVisible());
}

void TestAbout::pageByClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page"); // empty: the window closed

    for (const QString &control : {QStringLiteral("imgButt"), QStringLiteral("lblButt")}) {
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s(%d)", qPrintable(control), i) << control << i << (i < 4 ? kPages[i] : QString());
    }
}

void TestAbout::pageByClick()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, page);

    FakePlatform platform;
    auto window = openAbout(platform);
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_A); // start elsewhere
    QTest::mouseClick(element<QLabel>(*window, control, index), Qt::LeftButton);
    if (page.isEmpty()) {
        QVERIFY(!window->isVisible());
    } else {
        QVERIFY(window->isVisible());
        QCOMPARE(visiblePage(*window), page);
    }
}

void TestAbout::pressedFace()
{
    FakePlatform platform;
    auto window = openAbout(platform);
    const QImage normal = face(*window, 2);

    // Any mouse button presses the face; nothing but a click of that index releases it.
    QTest::mouseClick(element<QLabel>(*window, QStringLiteral("imgButt"), 2), Qt::RightButton);
    const QImage pressed = face(*window, 2);
    QVERIFY(pressed != normal);
    // Clicking face 1 shows its page. Face 1 ends normal after its own release, while face 2 stays
    // down.
    QTest::mouseClick(element<QLabel>(*window, QStringLiteral("imgButt"), 1), Qt::LeftButton);
    QCOMPARE(face(*window, 2), pressed);
    QCOMPARE(face(*window, 1), normal);
    // A bar key changes the page without releasing the pressed face.
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_S);
    QCOMPARE(face(*window, 2), pressed);
    QCOMPARE(visiblePage(*window), QStringLiteral("picSystem"));

    // The caption presses and releases the face of its own index.
    QTest::mouseClick(element<QLabel>(*window, QStringLiteral("lblButt"), 2), Qt::LeftButton);
    QCOMPARE(face(*window, 2), normal);
    // A press on caption 3 without a release pushes face 3 down but leaves the page alone.
    QTest::mousePress(element<QLabel>(*window, QStringLiteral("lblButt"), 3), Qt::MiddleButton);
    QCOMPARE(face(*window, 3), pressed);
    QCOMPARE(visiblePage(*window), QStringLiteral("picSystem"));
}

void TestAbout::keysOnBar_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("page"); // empty: the window closed

    const int none = Qt::NoModifier;
    QTest::newRow("A") << QList<int>{Qt::Key_A} << none << "picAutor";
    QTest::newRow("S") << QList<int>{Qt::Key_S} << none << "picSystem";
    QTest::newRow("L") << QList<int>{Qt::Key_L} << none << "rtfLicence";
    // Modifiers held with the letter do not change its meaning.
    QTest::newRow("S with Shift and Ctrl")
        << QList<int>{Qt::Key_S} << int(Qt::ShiftModifier | Qt::ControlModifier) << "picSystem";
    // Any key after a letter returns to the Program page, including a released modifier, Esc or
    // Enter; P does so by its own meaning.
    QTest::newRow("P after A") << QList<int>{Qt::Key_A, Qt::Key_P} << none << "picProgram";
    QTest::newRow("another key after S") << QList<int>{Qt::Key_S, Qt::Key_F5} << none << "picProgram";
    QTest::newRow("Alt released after S") << QList<int>{Qt::Key_S, Qt::Key_Alt} << none << "picProgram";
    QTest::newRow("Shift released after L") << QList<int>{Qt::Key_L, Qt::Key_Shift} << none << "picProgram";
    QTest::newRow("Esc after A: no closing") << QList<int>{Qt::Key_A, Qt::Key_Escape} << none << "picProgram";
    QTest::newRow("Enter after S") << QList<int>{Qt::Key_S, Qt::Key_Return} << none << "picProgram";
    // Z, the letter of the closing caption, closes the window from the bar.
    QTest::newRow("Z") << QList<int>{Qt::Key_Z} << none << "";
}

void TestAbout::keysOnBar()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, modifiers);
    QFETCH(QString, page);

    FakePlatform platform;
    auto window = openAbout(platform);
    auto *bar = child<QWidget>(*window, QStringLiteral("picDown"));
    // Each row's modifier flags ride on the key events without the modifiers' own press and
    // release, so Alt or Shift counts as a key only when it is listed.
    for (int key : keys)
        typeKey(bar, key, Qt::KeyboardModifiers(modifiers));
    if (page.isEmpty()) {
        QVERIFY(!window->isVisible());
    } else {
        QVERIFY(window->isVisible());
        QCOMPARE(visiblePage(*window), page);
        QVERIFY(platform.launcher.started.isEmpty()); // Enter does not reach cmdSysInfo
    }
}

void TestAbout::altWithLetter()
{
    FakePlatform platform;
    auto window = openAbout(platform);
    // Access keys need an active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *bar = child<QWidget>(*window, QStringLiteral("picDown"));
    QTest::keyClick(bar, Qt::Key_S);
    auto *button = child<QPushButton>(*window, QStringLiteral("cmdSysInfo"));
    // Moving focus off the bar makes the access key, not the bar, handle L.
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);

    // Alt+L from elsewhere shows the licence and leaves the focus on the bar.
    QTest::keyClick(button, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(visiblePage(*window), QStringLiteral("rtfLicence"));
    QCOMPARE(QApplication::focusWidget(), bar);
    // The releases of the access key's own keys are not keys of the bar.
    QKeyEvent releaseAlt(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(bar, &releaseAlt);
    QCOMPARE(visiblePage(*window), QStringLiteral("rtfLicence"));
    typeKey(bar, Qt::Key_A);
    QCOMPARE(visiblePage(*window), QStringLiteral("picAutor"));

    // Alt+Z is the access key of the closing caption.
    QTest::keyClick(bar, Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!window->isVisible());
}

void TestAbout::accessKeyOverMainWindow()
{
    // Opened from the logo, the window belongs to the main window; its access keys still work.
    FakePlatform platform;
    frmMainCss main(platform.services());
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> about;
    QString page;
    QTimer::singleShot(0, this, [&] {
        about = QApplication::activeModalWidget();
        QVERIFY(about);
        about->activateWindow(); // no window manager here to do it
        // Waits inside the nested modal loop until the activation takes effect.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == about; }));
        // Keys go to whatever widget has focus, as they would from a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        page = visiblePage(*about);
        // Alt+Z closes the window, which ends the modal loop and lets the logo click below return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        if (about && about->isVisible())
            about->close(); // never leave the test waiting
    });
    QTest::mouseClick(child<PictureLabel>(main, QStringLiteral("imgLogo")), Qt::LeftButton);
    QCOMPARE(page, QStringLiteral("rtfLicence"));
}

void TestAbout::englishAccessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("page"); // empty: the window closed

    const int alt = Qt::AltModifier;
    // With the English file the closing caption reads "&Close", so Alt+C closes the window. A bare
    // C on the bar is just another key and returns to Program, while Z stays the bar's closing
    // key.
    QTest::newRow("Alt+C closes") << int(Qt::Key_C) << alt << "";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << "picAutor";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << "picSystem";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << alt << "rtfLicence";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << "picProgram";
    // M is the access letter of the System page's button caption.
    QTest::newRow("Alt+M starts the tool, the page stays") << int(Qt::Key_M) << alt << "picSystem";
    QTest::newRow("Z on the bar closes") << int(Qt::Key_Z) << 0 << "";
    QTest::newRow("A on the bar") << int(Qt::Key_A) << 0 << "picAutor";
    QTest::newRow("C on the bar is another key") << int(Qt::Key_C) << 0 << "picProgram";
}

void TestAbout::englishAccessKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, page);

    FakePlatform platform;
    // APP_DIR names the folder that holds languages/en.abc. Copying it as lang.abc into the fake
    // application folder makes the window translate itself from it.
    QFile english(QStringLiteral(APP_DIR "/languages/en.abc"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), english.readAll()));
    auto window = openAbout(platform);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("lblButt"), 4)->text(), QStringLiteral("&Close"));
    auto *bar = child<QWidget>(*window, QStringLiteral("picDown"));
    typeKey(bar, Qt::Key_S); // start on the System page, where "&More system information" is shown

    QWidget *target = QApplication::focusWidget();
    // The modifier's own press and release come with the key, as from a keyboard.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(150); // a button pressed by its access key lets go a moment later
    if (page.isEmpty()) {
        QVERIFY(!window->isVisible());
        return;
    }
    QVERIFY(window->isVisible());
    QCOMPARE(visiblePage(*window), page);
    // The tool started, or the message that it is not there: either way the button was pressed.
    QCOMPARE(platform.launcher.started.size() + platform.messages.shown.size(), key == Qt::Key_M ? 1 : 0);
}

void TestAbout::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("url"); // empty: nothing opened

    // An index of -1 means the control is a single named child rather than an element of an array.
    QTest::newRow("badge") << "Image3" << -1 << "http://www.veskaro.example";
    // The subject is a name, a space and the lblVerze text. The text's own leading space makes the
    // double space.
    QTest::newRow("e-mail value") << "Label2" << 23 << "mailto:team@veskaro.example?subject=Veskaro  1.0.1";
    QTest::newRow("web value") << "Label2" << 25 << "http://www.veskaro.example";
    // The captions at 26 and 37 open their sites and carry the address as a tooltip. Their value
    // labels, the e-mail caption and the name caption open nothing.
    QTest::newRow("Skype caption") << "Label2" << 26 << "https://www.skype.com/";
    QTest::newRow("ICQ caption") << "Label2" << 37 << "https://icq.com/";
    QTest::newRow("e-mail caption") << "Label2" << 22 << "";
    QTest::newRow("Skype value") << "Label2" << 27 << "";
    QTest::newRow("ICQ value") << "Label2" << 38 << "";
    QTest::newRow("name caption") << "Label2" << 6 << "";
}

void TestAbout::links()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, url);

    FakePlatform platform;
    auto window = openAbout(platform);
    // The links sit on the Autor page.
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_A);
    QLabel *target = index < 0 ? child<QLabel>(*window, control) : element<QLabel>(*window, control, index);
    QTest::mouseClick(target, Qt::LeftButton);
    QStringList opened;
    // Decoded fully so the expected strings can hold spaces unescaped.
    for (const QUrl &each : platform.launcher.opened)
        opened.append(each.toString(QUrl::FullyDecoded));
    QCOMPARE(opened, url.isEmpty() ? QStringList() : QStringList{url});
    if (index == 26 || index == 37)
        QCOMPARE(target->toolTip(), url);
    // Clicking a link never changes the page.
    QCOMPARE(visiblePage(*window), QStringLiteral("picAutor"));
}

void TestAbout::mailSubjectTakesCaptionAtClick()
{
    FakePlatform platform;
    auto window = openAbout(platform);
    // Changing the version label after opening shows that the subject is built at click time, not
    // when the window opened.
    child<QLabel>(*window, QStringLiteral("lblVerze"))->setText(QStringLiteral(" 2.5.0 beta"));
    QTest::keyClick(child<QWidget>(*window, QStringLiteral("picDown")), Qt::Key_A);
    QTest::mouseClick(element<QLabel>(*window, QStringLiteral("Label2"), 23), Qt::LeftButton);
    QCOMPARE(platform.launcher.opened.size(), 1);
    const QUrl mail = platform.launcher.opened.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("team@veskaro.example"));
    // The decoded query value keeps the double space from the label's leading space.
    QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Veskaro  2.5.0 beta"));
}

void TestAbout::accessibleNames()
{
    FakePlatform platform;
    auto window = openAbout(platform);
    int focusable = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Skips widgets that take no focus and Qt's internal children, whose names start with qt_.
        if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++focusable;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    QVERIFY(focusable >= 8); // the bar, the badge, four links, the button, the licence
    for (int i = 0; i < 5; ++i)
        QVERIFY(!element<QLabel>(*window, QStringLiteral("imgButt"), i)->accessibleName().isEmpty());
}

void TestAbout::translatedWithExample()
{
    FakePlatform platform;
    // Identifier 0011 appears twice. The file's entries, duplicates included, must raise no
    // message.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0001 &Selector:\r\n0011 Preview\r\n0018 &Close\r\n"
                                                           "0019 File\r\n0020 Style\r\n0011 Show preview\r\n"));
    auto window = openAbout(platform);
    // translationLookups lists the lookups the window made at opening; this window makes 33.
    QCOMPARE(translationLookups(window.get()).size(), 33);
    QVERIFY(platform.messages.shown.isEmpty());

    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        // Under this file, each label that carries a Tag property is expected to end up empty.
        if (label->property("Tag").isValid())
            QVERIFY2(label->text().isEmpty(), qPrintable(name + label->property("Tag").toString()));
    }
    auto *sysInfo = child<QPushButton>(*window, QStringLiteral("cmdSysInfo"));
    QCOMPARE(sysInfo->text(), QString());
    QCOMPARE(sysInfo->toolTip(), QString());
    // The faces name their pages, not the main window's labels that share identifiers 1 to 4.
    const QStringList pages = {"Program", "Autor", "System", "Licence", "Zavřít"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(element<QLabel>(*window, QStringLiteral("imgButt"), i)->toolTip(), pages.at(i));

    // Texts without identifiers stay as filled.
    QCOMPARE(window->windowTitle(), QStringLiteral(" O programu..."));
    QCOMPARE(text(*window, "lblVerze"), QStringLiteral(" 1.0.1"));
    QCOMPARE(text(*window, "lblOS"), QStringLiteral(" neznámý"));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("Label2"), 1)->text(), QStringLiteral("Veskaro"));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("Label2"), 22)->text(), QStringLiteral(" E-mail:"));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("Label2"), 26)->text(), QStringLiteral(" Skype:"));
    QVERIFY(!sysInfo->accessibleName().isEmpty());
}

void TestAbout::translatedAccessLetters()
{
    FakePlatform platform;
    // The 0207 entry becomes the licence caption "&Terms"; its tooltip drops the ampersand.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0203 More\r\n0207 &Terms\r\n"));
    auto window = openAbout(platform);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("lblButt"), 3)->text(), QStringLiteral("&Terms"));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("imgButt"), 3)->toolTip(), QStringLiteral("Terms"));

    auto *bar = child<QWidget>(*window, QStringLiteral("picDown"));
    QTest::keyClick(bar, Qt::Key_S);
    auto *button = child<QPushButton>(*window, QStringLiteral("cmdSysInfo"));
    button->setFocus();
    // Alt+T does what its caption says; on the bar, L still means the licence and T is another key.
    QTest::keyClick(button, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(visiblePage(*window), QStringLiteral("rtfLicence"));
    QCOMPARE(QApplication::focusWidget(), bar);
    typeKey(bar, Qt::Key_T);
    QCOMPARE(visiblePage(*window), QStringLiteral("picProgram"));
    typeKey(bar, Qt::Key_L);
    QCOMPARE(visiblePage(*window), QStringLiteral("rtfLicence"));
}

void TestAbout::brokenLanguageFile()
{
    FakePlatform platform;
    // The second line has no numeric identifier, so loading fails. One critical message names
    // lang.abc, and the built-in captions stay.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0204 Start\r\nabc def\r\n"));
    auto window = openAbout(platform);
    QCOMPARE(platform.messages.shown.size(), 1);
    QCOMPARE(platform.messages.shown.first().icon, MessageBoxBackend::Icon::Critical);
    QVERIFY(platform.messages.shown.first().text.contains(QStringLiteral("lang.abc")));
    QCOMPARE(element<QLabel>(*window, QStringLiteral("lblButt"), 0)->text(), QStringLiteral("&Program"));
    QVERIFY(window->isVisible());
}

// Creates the application object the widget tests need, then runs each private slot in the order
// declared.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
