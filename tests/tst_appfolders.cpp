/*
 * Checks two folder lookups against small folder trees built inside temporary folders.
 * findAppFolders decides from a program folder whether the data catalogue lies beside the program
 * or under the install prefix. langFileFolder picks the folder whose lang.abc is used. Each row
 * lists the paths to create, the make helper writes them, and the test compares the folders found
 * with the expected ones joined to the temporary root. The not-found message is checked on every
 * layout row, not only on the rows that find nothing.
 */
#include "platform/AppFolders.h"
#include "platform/LangFileFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Layout = AppFolders::Layout;

// Each data slot fills the rows for the test slot of the same name, and QTest runs that test once
// per row.
class TestAppFolders : public QObject
{
    Q_OBJECT
private slots:
    void dataFolder_data();
    void dataFolder();
    void langFileOrder_data();
    void langFileOrder();
};

namespace {
// Creates the files (paths ending in "/" are folders) under root.
bool make(const QString &root, const QStringList &paths)
{
    // Paths are joined to root with a plain slash, so each entry must be relative. An entry ending
    // in a slash becomes a folder, and any other entry becomes a file holding one byte.
    for (const QString &path : paths) {
        const QString full = root + QLatin1Char('/') + path;
        if (path.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(full))
                return false;
            continue;
        }
        // Parent folders are made first, so an entry such as share/veskaro/css_style.txt needs no
        // separate folder entry. The result is not checked here because the open below fails if
        // the folder is missing.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            return false;
    }
    return true;
}
} // namespace

void TestAppFolders::dataFolder_data()
{
    // The data and library columns are relative paths; the test joins them with prefix.filePath
    // before comparing.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("data"); // relative to the prefix
    QTest::addColumn<QString>("library");

    QTest::newRow("beside the program (build folder)")
        << QStringList{"bin/veskaro", "bin/css_style.txt"} << int(Layout::BesideProgram) << "bin"
        << "bin";
    QTest::newRow("installed under the prefix")
        << QStringList{"bin/veskaro", "share/veskaro/css_style.txt", "lib/veskaro/"} << int(Layout::Installed)
        << "share/veskaro"
        << "lib/veskaro";
    QTest::newRow("both: beside wins") << QStringList{"bin/veskaro", "bin/css_style.txt", "share/veskaro/css_style.txt"}
                                       << int(Layout::BesideProgram) << "bin"
                                       << "bin";
    QTest::newRow("neither: the program's folder")
        << QStringList{"bin/veskaro", "share/veskaro/empty.htm"} << int(Layout::NotFound) << "bin"
        << "bin";
    // A folder named css_style.txt, in either place, does not count as the catalogue, so the
    // lookup falls back to bin.
    QTest::newRow("a folder is not the catalogue")
        << QStringList{"bin/veskaro", "bin/css_style.txt/", "share/veskaro/css_style.txt/"} << int(Layout::NotFound)
        << "bin"
        << "bin";
    QTest::newRow("other data folders are not searched")
        << QStringList{"bin/veskaro", "share/css_style.txt", "veskaro/css_style.txt"} << int(Layout::NotFound) << "bin"
        << "bin";
}

void TestAppFolders::dataFolder()
{
    QFETCH(QStringList, files);
    QFETCH(int, layout);
    QFETCH(QString, data);
    QFETCH(QString, library);

    QTemporaryDir prefix;
    QVERIFY(make(prefix.path(), files));
    // The program folder is always prefix/bin, so the installed layout is looked for one level up,
    // under share and lib.
    const QString programDir = prefix.filePath("bin");
    const AppFolders found = findAppFolders(programDir);
    QCOMPARE(int(found.layout), layout);
    QCOMPARE(found.data, prefix.filePath(data));
    QCOMPARE(found.library, prefix.filePath(library));

    const QString message = appFoldersNotFoundMessage(programDir);
    // The message must name both places that were searched: the program folder and share/veskaro
    // under the prefix.
    QVERIFY2(message.contains(programDir) && message.contains(prefix.filePath("share/veskaro")), qPrintable(message));
}

void TestAppFolders::langFileOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QString>("expected"); // "config", "app" or empty

    QTest::newRow("personal file first") << QStringList{"config/lang.abc", "app/lang.abc"} << true << "config";
    QTest::newRow("personal file alone") << QStringList{"config/lang.abc", "app/"} << true << "config";
    QTest::newRow("program's file") << QStringList{"config/", "app/lang.abc"} << true << "app";
    QTest::newRow("none") << QStringList{"config/", "app/"} << true << QString();
    QTest::newRow("no configuration folder") << QStringList{"config/lang.abc", "app/lang.abc"} << false << "app";
    // Only a file with the exact name lang.abc counts, so a folder of that name or a hidden name
    // is passed over.
    QTest::newRow("a folder named lang.abc") << QStringList{"config/lang.abc/", "app/lang.abc"} << true << "app";
    QTest::newRow("hidden names do not count") << QStringList{"config/.lang.abc", "app/"} << true << QString();
}

void TestAppFolders::langFileOrder()
{
    QFETCH(QStringList, files);
    QFETCH(bool, withConfig);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(make(root.path(), files));
    // An empty string stands for no configuration folder. The row without one therefore finds the
    // app copy, even though config/lang.abc exists.
    const QString config = withConfig ? root.filePath("config") : QString();
    const QString found = langFileFolder(config, root.filePath("app"));
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

// No application object is created, so these tests must not need a GUI or an event loop.
QTEST_APPLESS_MAIN(TestAppFolders)
#include "tst_appfolders.moc"
