#include "Controls.h"
#include "FakePlatform.h"
#include "about/frmAbout.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The desktop program around the windows: a sheet named when the program
// starts, and the user's own language file.
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void sheetNamedAtStartOpensAsOpenDoes_data();
    void sheetNamedAtStartOpensAsOpenDoes();
    void personalLangFileComesFirst();
};

namespace {
struct Outcome
{
    QString path;
    QString title;
    QString sheet;
    QStringList messages;
};

Outcome outcome(FakePlatform &platform, frmMainCss &window)
{
    Outcome o{child<QPlainTextEdit>(window, "txtFile")->toPlainText(),
              window.windowTitle(),
              child<SheetEditor>(window, "rtbCSS")->text(),
              {}};
    for (const RecordingMessages::Message &message : platform.messages.shown)
        o.messages << message.text;
    return o;
}
} // namespace

void TestDesktop::sheetNamedAtStartOpensAsOpenDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheetText"); // what the editor shows afterwards
    QTest::addColumn<int>("messageCount");
    QTest::addColumn<bool>("becomesCurrent"); // the path box and the title name it

    QTest::newRow("a sheet") << "sheet.css" << QString::fromUtf8("h1 {\r\ncolor: red; /* Žluťoučký kůň */") << 0
                             << true;
    // A new name: the window starts a sheet that the first save writes there.
    QTest::newRow("a missing file") << "new.css" << QString() << 0 << true;
    // Unreadable: a later save must not write over it what the editor holds.
    QTest::newRow("a folder") << "folder.css" << QString() << 1 << false;
}

// The same file through the Open button and through openSheet: the path box,
// the title, the editor and the messages agree.
void TestDesktop::sheetNamedAtStartOpensAsOpenDoes()
{
    QFETCH(QString, name);
    QFETCH(QString, sheetText);
    QFETCH(int, messageCount);
    QFETCH(bool, becomesCurrent);

    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES_DIR "/sheets/cp1250_crlf.css"), dir.filePath("sheet.css")));
    QVERIFY(QDir(dir.path()).mkdir("folder.css"));
    const QString path = dir.filePath(name);

    FakePlatform byButton;
    frmMainCss first(byButton.services());
    byButton.dialogs.openAnswers = {path};
    QTest::mouseClick(child<QPushButton>(first, "cmdOpen"), Qt::LeftButton);

    FakePlatform atStart;
    frmMainCss second(atStart.services());
    second.openSheet(path);

    const Outcome expected = outcome(byButton, first);
    const Outcome got = outcome(atStart, second);
    QCOMPARE(got.path, becomesCurrent ? path : QString());
    QCOMPARE(got.title, becomesCurrent ? QStringLiteral("Veskaro - [%1]").arg(path) : QStringLiteral("Veskaro"));
    QVERIFY2(got.sheet.startsWith(sheetText), qPrintable(got.sheet));
    QCOMPARE(got.messages.size(), messageCount);
    QCOMPARE(got.path, expected.path);
    QCOMPARE(got.title, expected.title);
    QCOMPARE(got.sheet, expected.sheet);
    QCOMPARE(got.messages, expected.messages);
}

// ~/.config/veskaro/lang.abc comes before the application folder's, for both windows.
void TestDesktop::personalLangFileComesFirst()
{
    FakePlatform platform;
    QVERIFY(platform.writeFile("lang.abc", "0018 &Shared\r\n0181 Shared version\r\n"));
    QTemporaryDir config;
    QFile personal(config.filePath("lang.abc"));
    QVERIFY(personal.open(QIODevice::WriteOnly) && personal.write("0018 &Personal\r\n0181 Personal version\r\n") > 0);
    personal.close();
    PlatformServices services = platform.services();

    services.configDir = config.path();
    {
        frmMainCss window(services);
        QCOMPARE(child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("&Personal"));
        frmAbout about(services, QStringLiteral("veskaro"));
        QCOMPARE(element<QLabel>(about, "Label2", 0)->text(), QStringLiteral("Personal version"));
    }
    QVERIFY(QFile::remove(config.filePath("lang.abc")));
    {
        frmMainCss window(services);
        QCOMPARE(child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("&Shared"));
        frmAbout about(services, QStringLiteral("veskaro"));
        QCOMPARE(element<QLabel>(about, "Label2", 0)->text(), QStringLiteral("Shared version"));
    }
    QVERIFY(platform.messages.shown.isEmpty());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
