/*
 * Checks parseCommandLine, which turns an argument list into one action, the files to act on, an
 * exit status and any text to print. Each row gives the arguments and the expected action, files,
 * status and output fragments. The working folder is fixed at /home/u, so relative names resolve
 * to known paths. The test also requires that opening a window and checking print nothing.
 */
#include "app/CommandLine.h"

#include <QTest>

using Action = CommandLine::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QStringList>("outputHas");

    // An empty list, shared by the rows that expect no files or no output.
    const QStringList none;
    // No file: the window starts with an empty sheet, as it always has.
    QTest::newRow("no argument") << QStringList{"veskaro"} << int(Action::OpenWindow) << none << 0 << none;
    QTest::newRow("relative file") << QStringList{"veskaro", "a.css"} << int(Action::OpenWindow)
                                   << QStringList{"/home/u/a.css"} << 0 << none;
    // Relative names are joined to /home/u and cleaned, so ../x/./b.css resolves to /home/x/b.css.
    QTest::newRow("dots cleaned") << QStringList{"veskaro", "../x/./b.css"} << int(Action::OpenWindow)
                                  << QStringList{"/home/x/b.css"} << 0 << none;
    // Whether the file exists is the window's business: a new name starts a new sheet.
    QTest::newRow("absolute, missing") << QStringList{"veskaro", "/nowhere/new.css"} << int(Action::OpenWindow)
                                       << QStringList{"/nowhere/new.css"} << 0 << none;
    QTest::newRow("two files, in order") << QStringList{"veskaro", "b.css", "/t/a.css"} << int(Action::OpenWindow)
                                         << QStringList{"/home/u/b.css", "/t/a.css"} << 0 << none;
    // After "--", a name starting with a dash is taken as a file, not as an option.
    QTest::newRow("dash name after --") << QStringList{"veskaro", "--", "-x.css"} << int(Action::OpenWindow)
                                        << QStringList{"/home/u/-x.css"} << 0 << none;

    // The usage line uses the base name even when argument zero is a full path, and the help names
    // both places a lang.abc can be read from.
    QTest::newRow("--help") << QStringList{"/usr/bin/veskaro", "--help"} << int(Action::PrintHelp) << none << 0
                            << QStringList{"Usage: veskaro [options] [file...]", "--version", "lang.abc",
                                           "~/.config/veskaro/lang.abc"};
    // A help flag takes precedence over files given before it, and the file list is then left
    // empty.
    QTest::newRow("-h wins over files") << QStringList{"veskaro", "a.css", "-h"} << int(Action::PrintHelp) << none << 0
                                        << QStringList{"Usage: veskaro"};
    QTest::newRow("--version") << QStringList{"veskaro", "--version"} << int(Action::PrintVersion) << none << 0
                               << QStringList{"veskaro 1.0.1\n"};
    QTest::newRow("-v") << QStringList{"veskaro", "-v"} << int(Action::PrintVersion) << none << 0
                        << QStringList{"veskaro 1."};

    // The check keeps the names as written: its report lines start with them.
    QTest::newRow("--check") << QStringList{"veskaro", "--check", "a.css", "/t/b.css"} << int(Action::Check)
                             << QStringList{"a.css", "/t/b.css"} << 0 << none;
    // Check is chosen wherever --check stands, and its files keep their written form, unlike the
    // files for a window.
    QTest::newRow("--check after a file")
        << QStringList{"veskaro", "a.css", "--check"} << int(Action::Check) << QStringList{"a.css"} << 0 << none;
    // Check with no files is still Check with status 0; the test does not treat it as an error.
    QTest::newRow("--check alone") << QStringList{"veskaro", "--check"} << int(Action::Check) << none << 0 << none;

    // An unknown option gives Fail, no files and status 2, even when a file follows it. The
    // message quotes the option without its dashes.
    QTest::newRow("unknown long option") << QStringList{"veskaro", "--bogus", "a.css"} << int(Action::Fail) << none << 2
                                         << QStringList{"veskaro: Unknown option 'bogus'.", "Try 'veskaro --help'"};
    QTest::newRow("unknown short option")
        << QStringList{"veskaro", "-x"} << int(Action::Fail) << none << 2 << QStringList{"Unknown option 'x'."};
    // Qt's own options are not taken from the command line.
    QTest::newRow("Qt option") << QStringList{"veskaro", "-platform", "xcb"} << int(Action::Fail) << none << 2
                               << QStringList{"Unknown option"};
    // A flag given a value with = also fails with status 2.
    QTest::newRow("value on a flag") << QStringList{"veskaro", "--help=yes"} << int(Action::Fail) << none << 2
                                     << QStringList{"Unexpected value"};
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, outputHas);

    // The second argument is the folder that relative names are resolved against.
    const CommandLine command = parseCommandLine(arguments, QStringLiteral("/home/u"));
    QCOMPARE(int(command.action), action);
    QCOMPARE(command.files, files);
    QCOMPARE(command.exitStatus, exitStatus);
    // The output only has to contain each fragment, not equal it.
    for (const QString &part : outputHas)
        QVERIFY2(command.output.contains(part), qPrintable(command.output));
    if (action == int(Action::OpenWindow) || action == int(Action::Check))
        QCOMPARE(command.output, QString());
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
