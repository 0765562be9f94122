/*
 * Tests how help is found and opened: the candidate paths built from the application folder, the
 * message listing them when none exists, and OpenHelpFiles opening every existing candidate in
 * order. It also tests the main window's two help buttons. FakePlatform stands in for the files,
 * the launcher and the message boxes, so each check reads what the fake recorded.
 */
#include "FakePlatform.h"
#include "app/frmMainCss.h"
#include "help/OpenHelpFiles.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void candidatesAndMessage();
    void openHelpFiles_data();
    void openHelpFiles();
    void helpButtons();
};

void TestHelp::candidatesAndMessage()
{
    // Program help has four candidates under help/default, always in the order chm, htm, hlp, pdf.
    // Property help uses help/css and names its page after the property with its colon dropped.
    const HelpCandidates program = programHelpCandidates(QStringLiteral("/opt/Sheets"));
    QCOMPARE(program, (HelpCandidates{"/opt/Sheets/help/default/VESKAR.chm", "/opt/Sheets/help/default/index.htm",
                                      "/opt/Sheets/help/default/VESKAR.hlp", "/opt/Sheets/help/default/VESKAR.pdf"}));
    const HelpCandidates property = propertyHelpCandidates(QStringLiteral("/opt/Sheets"), QStringLiteral("color:"));
    QCOMPARE(property, (HelpCandidates{"/opt/Sheets/help/css/CSS.chm", "/opt/Sheets/help/css/color.htm",
                                       "/opt/Sheets/help/css/CSS.hlp", "/opt/Sheets/help/css/CSS.pdf"}));
    // An empty property name still gives a page path, named just ".htm".
    QCOMPARE(propertyHelpCandidates(QStringLiteral("/a"), QString())[1], QStringLiteral("/a/help/css/.htm"));

    // The message puts the first text, a blank line, each candidate in "[ ]" on its own CR LF
    // line, another blank line, then the last text.
    QCOMPARE(helpMissingText(QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!"),
                             program, QStringLiteral("Prosím doinstalujte si tento soubor.")),
             QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!\r\n\r\n"
                            "[ /opt/Sheets/help/default/VESKAR.chm ]\r\n"
                            "[ /opt/Sheets/help/default/index.htm ]\r\n"
                            "[ /opt/Sheets/help/default/VESKAR.hlp ]\r\n"
                            "[ /opt/Sheets/help/default/VESKAR.pdf ]\r\n\r\n"
                            "Prosím doinstalujte si tento soubor."));
}

void TestHelp::openHelpFiles_data()
{
    QTest::addColumn<QStringList>("files");   // present in help/default
    QTest::addColumn<QStringList>("folders"); // folders named like a candidate
    QTest::addColumn<QStringList>("opened");

    const QStringList all = {"VESKAR.chm", "index.htm", "VESKAR.hlp", "VESKAR.pdf"};
    // The files open in candidate order, not in the order they were written, as the "page and help
    // file" row shows.
    QTest::newRow("all four, in order") << all << QStringList() << all;
    QTest::newRow("only the PDF") << QStringList{"VESKAR.pdf"} << QStringList() << QStringList{"VESKAR.pdf"};
    QTest::newRow("page and help file") << QStringList{"VESKAR.hlp", "index.htm"} << QStringList()
                                        << QStringList{"index.htm", "VESKAR.hlp"};
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    // A folder named like a candidate does not count, so nothing opens and the message appears.
    QTest::newRow("a folder is no file") << QStringList() << QStringList{"VESKAR.chm"} << QStringList();
}

void TestHelp::openHelpFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, opened);

    FakePlatform platform;
    for (const QString &file : files)
        QVERIFY(platform.writeFile(QStringLiteral("help/default/") + file, "x"));
    for (const QString &folder : folders)
        QVERIFY(QDir(platform.appDir()).mkpath(QStringLiteral("help/default/") + folder));
    const HelpCandidates candidates = programHelpCandidates(platform.appDir());
    // "first" and "last" are the texts that frame the path list when nothing could be opened.
    OpenHelpFiles(candidates, QStringLiteral("first"), QStringLiteral("last"), platform.services(), nullptr);

    QList<QUrl> expected;
    for (const QString &file : opened)
        expected << QUrl::fromLocalFile(platform.appDir() + QStringLiteral("/help/default/") + file);
    QCOMPARE(platform.launcher.opened, expected);
    // When nothing opened, there must be exactly one message: titled Veskaro, with no icon, and
    // with the same text helpMissingText builds from these candidates. Otherwise there must be no
    // message.
    if (opened.isEmpty()) {
        QCOMPARE(platform.messages.shown.size(), 1);
        QCOMPARE(platform.messages.shown.first().title, QStringLiteral("Veskaro"));
        QCOMPARE(platform.messages.shown.first().icon, MessageBoxBackend::Icon::None);
        QCOMPARE(platform.messages.shown.first().text,
                 helpMissingText(QStringLiteral("first"), candidates, QStringLiteral("last")));
    } else {
        QVERIFY(platform.messages.shown.isEmpty());
    }
}

void TestHelp::helpButtons()
{
    FakePlatform platform;
    // The small catalogue is copied in as css_style.txt. Only color.htm exists as a property page.
    QVERIFY(platform.addFixture(QStringLiteral("catalogue_small.txt"), QStringLiteral("css_style.txt")));
    QVERIFY(platform.writeFile(QStringLiteral("help/css/color.htm"), "x"));
    frmMainCss window(platform.services());
    auto *cmdHelp = window.findChild<QPushButton *>(QStringLiteral("cmdHelp"));
    auto *cmdHelp1 = window.findChild<QPushButton *>(QStringLiteral("cmdHelp1"));
    auto *lvCss = window.findChild<QTableWidget *>(QStringLiteral("lvCss"));
    QVERIFY(cmdHelp && cmdHelp1 && lvCss);

    // cmdHelp acts on the current catalogue row.
    cmdHelp->click(); // nothing selected: nothing happens
    QVERIFY(platform.launcher.opened.isEmpty());
    QVERIFY(platform.messages.shown.isEmpty());

    lvCss->setCurrentCell(0, 0); // color:
    cmdHelp->click();
    QCOMPARE(platform.launcher.opened, QList<QUrl>{QUrl::fromLocalFile(platform.appDir() + "/help/css/color.htm")});

    // The missing page produces a message that lists that property's candidate paths.
    lvCss->setCurrentCell(1, 0); // background-image: has no page
    cmdHelp->click();
    QCOMPARE(platform.messages.shown.size(), 1);
    QVERIFY(platform.messages.shown.last().text.contains(
        QStringLiteral("[ %1/help/css/background-image.htm ]").arg(platform.appDir())));

    cmdHelp1->click(); // the program's help is missing: the hidden labels' texts frame the paths
    QCOMPARE(platform.messages.shown.size(), 2);
    QCOMPARE(platform.messages.shown.last().text,
             helpMissingText(QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!"),
                             programHelpCandidates(platform.appDir()),
                             QStringLiteral("Prosím doinstalujte si tento soubor.")));
    // Still one opened page, because the program's help opened nothing.
    QCOMPARE(platform.launcher.opened.size(), 1);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
