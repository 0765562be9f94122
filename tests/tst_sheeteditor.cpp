/*
 * Drives the main window and its SheetEditor the way a user would, over a FakePlatform that takes
 * dialog and message-box answers from lists the test fills and records what was asked and shown.
 * Each test builds a Fixture, which loads the small catalogue, shows and activates the window, and
 * finds the editor named "rtbCSS". Opening a file queues its path as the open dialog's answer and
 * clicks cmdOpen; appending a rule fills the selector and declaration boxes and clicks cmdUse.
 * Checks read bytes back from disk, query the editor through Scintilla messages, or count the fake
 * platform's questions and messages.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "FileBytes.h"
#include "SmallDisk.h"
#include "app/frmMainCss.h"
#include "editor/CssLexer.h"
#include "editor/SheetEditor.h"
#include "lang/QtTranslations.h"

#include <Qsci/qscilexercss.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// The main window over the small catalogue, on its "Soubor" page.
struct Fixture
{
    // Declared before window, so it is constructed before the window that is built from its
    // services and destroyed after it.
    FakePlatform platform;
    std::unique_ptr<frmMainCss> window;
    // Not owned: a child of window, valid only while window exists.
    SheetEditor *sheet = nullptr;

    Fixture()
    {
        // The small catalogue decides which property names count as known;
        // knownAndUnknownNamesLookDifferent depends on "color" being in it and "colour" not.
        platform.addFixture("catalogue_small.txt", "css_style.txt");
        window = std::make_unique<frmMainCss>(platform.services());
        window->show();
        window->activateWindow();
        // Only a warning, so tests that never need keyboard focus still run on a desktop that
        // refuses activation.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("main window not active");
        sheet = child<SheetEditor>(*window, "rtbCSS");
    }
    ~Fixture()
    {
        // The destructor body runs before the members are destroyed, so sheet still exists here
        // and the window's unsaved-work question, which has no queued answer, is never reached.
        sheet->setModified(false); // no question when the test ends
    }
    template <typename T> T *get(const char *name) { return child<T>(*window, name); }
    void click(const char *button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // The path the window shows for the open sheet; it is empty for a new sheet or after a
    // cancelled open.
    QString path() { return get<QPlainTextEdit>("txtFile")->toPlainText(); }

    void open(const QString &file)
    {
        // One answer for the next open dialog; when the user stays with unsaved work the dialog
        // must not be asked at all, which openAsksAboutUnsavedWork checks through openRequests.
        platform.dialogs.openAnswers = {file};
        click("cmdOpen");
    }
    // Files live in the fake platform's app folder, so the test, the window and the dialogs all
    // see the same place.
    QString file(const QString &name) const { return QDir(platform.appDir()).filePath(name); }
    // The rule goes to the end in the sheet's own line end, after a line end of its own; for
    // example "h1" with "color: blue;\n" on an LF sheet adds "\nh1 {\ncolor: blue;\n}\n", and
    // empty declarations give "p {\n}".
    void appendRule(const QString &selector, const QString &declarations)
    {
        get<QLineEdit>("txtSelector")->setText(selector);
        get<QPlainTextEdit>("txtEdit")->setPlainText(declarations);
        click("cmdUse");
    }
};

} // namespace

class TestSheetEditor : public QObject
{
    Q_OBJECT
private slots:
    void unchangedRoundTrip_data();
    void unchangedRoundTrip();
    void appendChangesOnlyTheEnd_data();
    void appendChangesOnlyTheEnd();
    void undoAfterAppendAndClear();
    void knownAndUnknownNamesLookDifferent();
    void openedSheetStartsAtItsTop();
    void horizontalBarOnlyForWideLines();
    void longLineLooksTheSame();
    void wordRunsOverHyphens();
    void boldAndItalicStylesArrive_data();
    void boldAndItalicStylesArrive();
    void openAsksAboutUnsavedWork_data();
    void openAsksAboutUnsavedWork();
    void notTextIsNotOpened_data();
    void notTextIsNotOpened();
    void pathIsKeptAsChosen();
    void declarationsGoInAsTyped();
    void fullDiskKeepsFileAndWindow();
    void findAndGoToLine();
    void editorMenuInCzech();
};

// Each row is content that must come back byte for byte after an open and a save with no edits:
// mixed line ends, tabs, characters outside ASCII, bytes that are not UTF-8, extra marks and
// UTF-16.
void TestSheetEditor::unchangedRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no-break space in a string") << QByteArray("a::after { content: \"1\xC2\xA0kg\"; }\n");
    QTest::newRow("U+2028") << QByteArray("/* a\xE2\x80\xA8z */\r\np{}\r\n");
    QTest::newRow("mixed CR LF and LF") << QByteArray("a {\r\ncolor: red;\n}\r\n\nb{}\r");
    QTest::newRow("tab") << QByteArray("a {\r\n\tcolor: red;\r\n}\r\n");
    // 12 bytes repeated 25600 times is 307200 bytes with no line end at all.
    QTest::newRow("300 KB on one line") << QByteArray("a{color:red}").repeated(25600);
    QTest::newRow("emoji") << QByteArray("a::before { content: \"\xF0\x9F\x98\x80\"; }\r\n");
    QTest::newRow("windows-1250") << QByteArray("/* \x8elu\x9do\x75\xe8k\xfd */\r\na{}\r\n");
    // Only the first mark is taken as the byte-order mark; the second is kept as text and must be
    // written again.
    QTest::newRow("second byte-order mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                          "a{}\n");
    // The length is given because the bytes hold NULs: 2 for the mark plus 5 two-byte code units
    // gives 12.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "a\0{\0}\0\r\0\n\0",
                                             12);
}

void TestSheetEditor::unchangedRoundTrip()
{
    QFETCH(QByteArray, bytes);
    Fixture f;
    const QString path = f.file("sheet.css");
    QVERIFY(writeRaw(path, bytes));
    f.open(path);
    QCOMPARE(f.path(), path);
    QVERIFY(!f.sheet->isModified()); // an unchanged sheet asks nothing on close
    // The file is deleted before saving, so the comparison can only pass if the save writes every
    // byte afresh from what the editor holds.
    QVERIFY(QFile::remove(path));
    f.click("cmdSave");
    QCOMPARE(readAll(path), bytes);
    // An empty list means no error box appeared during the open or the save.
    QVERIFY(f.platform.messages.shown.isEmpty());
}

// The line end added with a rule follows the first line end in the file, not the most common one:
// "a {\r\ncolor: red;\n}\n" has one CR LF and two LF, yet gets CR LF. A line end always comes
// first, even when the file already ends with one.
void TestSheetEditor::appendChangesOnlyTheEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("appended");
    QTest::newRow("first line end CR LF")
        << QByteArray("a {\r\ncolor: red;\n}\n") << QByteArray("\r\nh1 {\r\ncolor: blue;\r\n}\r\n");
    QTest::newRow("first line end LF") << QByteArray("a {\ncolor: red;\r\n}")
                                       << QByteArray("\nh1 {\ncolor: blue;\n}\n");
    QTest::newRow("first line end CR") << QByteArray("a {\rx: y;\r\n}\r") << QByteArray("\rh1 {\rcolor: blue;\r}\r");
}

void TestSheetEditor::appendChangesOnlyTheEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, appended);
    Fixture f;
    const QString path = f.file("sheet.css");
    QVERIFY(writeRaw(path, bytes));
    f.open(path);
    f.appendRule("h1", "color: blue;\n");
    QVERIFY(f.sheet->isModified());
    f.click("cmdSave");
    // The original bytes must stay a prefix untouched; only the appended rule differs.
    QCOMPARE(readAll(path), bytes + appended);

    // Typed new lines take the same line end.
    f.sheet->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    QTest::keyClick(f.sheet, Qt::Key_Return);
    // appended.left(indexOf('h')) is the leading line end, such as "\r\n"; the text must end with
    // it twice, once closing the rule's brace and once from the typed Return.
    QVERIFY(f.sheet->textBytes().endsWith(appended.left(appended.indexOf('h')) + appended.left(appended.indexOf('h'))));
}

// A new sheet starts empty and unmodified; the first rule brings the banner comment with it.
void TestSheetEditor::undoAfterAppendAndClear()
{
    Fixture f;
    f.appendRule("h1", "color: red;\n");
    const QByteArray first = f.sheet->textBytes();
    QVERIFY(first.startsWith("/* --- Created in software Veskaro"));
    // A new sheet uses CR LF.
    QVERIFY(first.endsWith("\r\nh1 {\r\ncolor: red;\r\n}\r\n"));
    f.appendRule("p", "margin: 0;\n");
    f.sheet->undo(); // the whole second rule, in one step
    QCOMPARE(f.sheet->textBytes(), first);
    f.sheet->undo(); // banner and first rule went in together
    QCOMPARE(f.sheet->textBytes(), QByteArray());
    // Undoing back to the empty start counts as unmodified again.
    QVERIFY(!f.sheet->isModified());
    // Brings the first rule back so that cmdDel has text to clear.
    f.sheet->redo();

    f.click("cmdDel");
    QCOMPARE(f.sheet->textBytes(), QByteArray());
    // Clearing is an edit like any other, so the sheet is modified and the clear can be undone.
    QVERIFY(f.sheet->isModified());
    f.sheet->undo();
    QCOMPARE(f.sheet->textBytes(), first);
}

void TestSheetEditor::knownAndUnknownNamesLookDifferent()
{
    Fixture f;
    // "color" is in the small catalogue; "colour" is not.
    f.sheet->setText("a:hover {\ncolor: red;\ncolour: red;\n}\na:hoover {}\n");
    // Styles the whole document now; otherwise styling can wait for painting and GETSTYLEAT could
    // read unstyled text.
    f.sheet->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    // Positions are byte offsets into textBytes, the same units Scintilla uses; +1 reads a byte
    // inside the word rather than at its edge.
    const auto styleAt = [&](const char *word) {
        const auto position = f.sheet->textBytes().indexOf(word);
        return int(f.sheet->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(position + 1)));
    };
    QVERIFY(styleAt("color:") != QsciLexerCSS::UnknownProperty);
    QCOMPARE(styleAt("colour:"), int(QsciLexerCSS::UnknownProperty));
    QCOMPARE(styleAt("hover"), int(QsciLexerCSS::PseudoClass));
    QCOMPARE(styleAt("hoover"), int(QsciLexerCSS::UnknownPseudoClass));
    const auto colourOf = [&](const char *word) {
        return f.sheet->SendScintilla(QsciScintilla::SCI_STYLEGETFORE, styleAt(word));
    };
    // The styles must differ in colour too, not only in number, or the user would see no
    // difference.
    QVERIFY(colourOf("color:") != colourOf("colour:"));
}

void TestSheetEditor::openedSheetStartsAtItsTop()
{
    Fixture f;
    const QString first = f.file("first.css");
    const QString second = f.file("second.css");
    // 300 lines of 480 bytes each, so the first sheet can scroll both down and sideways.
    QVERIFY(writeRaw(first, QByteArray("a{color:red}").repeated(40).append('\n').repeated(300)));
    QVERIFY(writeRaw(second, QByteArray("b{}\n").repeated(300)));
    f.open(first);
    f.sheet->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    f.sheet->SendScintilla(QsciScintilla::SCI_SETXOFFSET, 400L);
    f.sheet->SendScintilla(QsciScintilla::SCI_SETSELECTION, 10L, 50L);
    // Makes sure the view really moved, or the checks after the second open would prove nothing.
    QVERIFY(f.sheet->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE) > 0);

    f.open(second);
    // Scroll position, sideways offset, caret and anchor all go back to zero for the next sheet.
    QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0L);
    QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0L);
    QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS), 0L);
    QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_GETANCHOR), 0L);
}

void TestSheetEditor::horizontalBarOnlyForWideLines()
{
    Fixture f;
    const QScrollBar *bar = f.sheet->horizontalScrollBar();
    // Lets the empty editor paint, so the bar's state is the one after layout.
    QTest::qWait(50); // painted
    QVERIFY(!bar->isVisible()); // a new sheet has nothing to scroll to
    const QString wide = f.file("wide.css");
    const QString narrow = f.file("narrow.css");
    // One line of 4800 bytes, against three short lines in the narrow sheet.
    QVERIFY(writeRaw(wide, QByteArray("a{color:red}").repeated(400)));
    QVERIFY(writeRaw(narrow, QByteArray("b{}\n").repeated(3)));
    f.open(wide);
    // Waited for, because the bar appears only after the editor has measured the text.
    QTRY_VERIFY(bar->isVisible());
    // The next sheet is measured afresh, not against the widest line seen.
    f.open(narrow);
    QTest::qWait(50);
    QVERIFY(!bar->isVisible());
}

// A minified sheet's line takes every other character in a twin style, so
// that the editor lays it out fast; the twins must look like their styles.
void TestSheetEditor::longLineLooksTheSame()
{
    Fixture f;
    // Two-byte characters too: both bytes of one must keep one style.
    QByteArray line = QByteArray("a:hover{color:red}b:hoover{colour:blue!important}p::after{content:'\xC5\xBE'}")
                          .repeated(100);
    // Twin styling applies only to lines longer than kLongLine; a shorter line would pass the loop
    // without testing anything.
    QVERIFY(line.size() > CssLexer::kLongLine);
    f.sheet->loadText(line + "\nc{color:red}\n", SheetFormat::LineEnd::Lf);
    f.sheet->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const auto styleAt = [&](qsizetype position) {
        return int(f.sheet->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    };
    const auto look = [&](int style) {
        const auto get = [&](unsigned int message) { return f.sheet->SendScintilla(message, long(style)); };
        return QList<long>{get(QsciScintilla::SCI_STYLEGETFORE), get(QsciScintilla::SCI_STYLEGETBACK),
                           get(QsciScintilla::SCI_STYLEGETITALIC), get(QsciScintilla::SCI_STYLEGETWEIGHT),
                           get(QsciScintilla::SCI_STYLEGETSIZE)};
    };
    QSet<int> twinned;
    bool twin = true;
    // The flag flips on every character start and begins at false, so the first character has a
    // plain style, the second a twin style, and so on.
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 character and must carry the style of the
        // byte before it.
        const bool continuation = (static_cast<unsigned char>(line.at(i)) & 0xC0) == 0x80;
        if (continuation) {
            QCOMPARE(styleAt(i), styleAt(i - 1));
            continue;
        }
        twin = !twin;
        QVERIFY2((styleAt(i) >= CssLexer::kTwinOffset) == twin, qPrintable(QStringLiteral("at %1").arg(i)));
        if (twin)
            twinned.insert(styleAt(i));
    }
    // Each twin must match its base style, found by subtracting kTwinOffset, in foreground,
    // background, italic, weight and size.
    for (const int twin : std::as_const(twinned))
        QCOMPARE(look(twin), look(twin - CssLexer::kTwinOffset));
    // Taking the style modulo kTwinOffset gives the base style whether or not the character was
    // twinned, so "colour" is still an unknown property.
    QCOMPARE(styleAt(line.indexOf("colour") + 1) % CssLexer::kTwinOffset, int(QsciLexerCSS::UnknownProperty));
    // A short line keeps whole styles.
    const qsizetype c = line.size() + 1;
    QCOMPARE(styleAt(c + 3), styleAt(c + 2)); // "co" of "color"
}

void TestSheetEditor::wordRunsOverHyphens()
{
    Fixture f;
    // Hyphens and underscores count as word characters, so a custom property such as --my_gap is
    // one word.
    f.sheet->loadText("a { background-color: red; --my_gap: 1px; }\n", SheetFormat::LineEnd::Lf);
    const QByteArray text = f.sheet->textBytes();
    for (const QByteArray &word : {QByteArray("background-color"), QByteArray("--my_gap")}) {
        // Three bytes into the word; start and end must reach its edges, e.g. "background-color"
        // runs 16 bytes from its first byte.
        const long inside = long(text.indexOf(word) + 3);
        QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_WORDSTARTPOSITION, inside, 1L), long(text.indexOf(word)));
        QCOMPARE(f.sheet->SendScintilla(QsciScintilla::SCI_WORDENDPOSITION, inside, 1L),
                 long(text.indexOf(word) + word.size()));
    }
}

// The bold and italic fonts are left out of the first paint of an empty
// editor; they must still come, with the first text or right after that paint.
void TestSheetEditor::boldAndItalicStylesArrive_data()
{
    QTest::addColumn<bool>("loadTextUnshown");
    QTest::newRow("text loaded before any paint") << true;
    QTest::newRow("empty editor painted") << false;
}

void TestSheetEditor::boldAndItalicStylesArrive()
{
    QFETCH(bool, loadTextUnshown);
    // A bare editor outside any window, so the first branch can load text before any paint.
    SheetEditor sheet;
    // QScintilla hands Scintilla Qt's font weight negated.
    const auto bold = [&] {
        // Tag stands in for the bold styles and UnknownProperty for the italic ones.
        return qAbs(sheet.SendScintilla(QsciScintilla::SCI_STYLEGETWEIGHT, long(QsciLexerCSS::Tag))) >= QFont::Bold;
    };
    const auto italic = [&] {
        return sheet.SendScintilla(QsciScintilla::SCI_STYLEGETITALIC, long(QsciLexerCSS::UnknownProperty));
    };
    if (loadTextUnshown) {
        // Never shown, so the fonts must be set by loadText alone.
        sheet.loadText("a { colour: red; }\n", SheetFormat::LineEnd::Lf);
        QVERIFY(bold());
        QVERIFY(italic());
    } else {
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Waited for, since the fonts may only arrive right after the first paint.
        QTRY_VERIFY(bold());
        QVERIFY(italic());
    }
}

void TestSheetEditor::openAsksAboutUnsavedWork_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("shown");   // the editor's text afterwards
    QTest::addColumn<bool>("typedWasSaved"); // the typed text went to out.css
    QTest::newRow("save") << int(MessageBoxBackend::SaveAnswer::Save) << QByteArray("b{}\n") << true;
    QTest::newRow("discard") << int(MessageBoxBackend::SaveAnswer::Discard) << QByteArray("b{}\n") << false;
    QTest::newRow("stay") << int(MessageBoxBackend::SaveAnswer::Cancel) << QByteArray("typed") << false;
}

void TestSheetEditor::openAsksAboutUnsavedWork()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, shown);
    QFETCH(bool, typedWasSaved);
    Fixture f;
    const QString other = f.file("other.css");
    QVERIFY(writeRaw(other, "b{}\n"));
    // Typing into the new sheet marks it modified, which makes opening another file ask first.
    f.sheet->setFocus();
    QTest::keyClicks(f.sheet, "typed");
    f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer(answer)};
    // The new sheet has no path, so saving it asks for one; out.css is the answer.
    f.platform.dialogs.saveAnswers = {f.file("out.css")};
    f.open(other);
    // Exactly one question, whatever the answer.
    QCOMPARE(f.platform.messages.saveQuestions, 1);
    QCOMPARE(f.sheet->textBytes(), shown);
    QCOMPARE(QFile::exists(f.file("out.css")), typedWasSaved);
    // Staying keeps the typed sheet: no path, the bare window title, no open dialog, and the
    // typing still in the undo history.
    if (answer == int(MessageBoxBackend::SaveAnswer::Cancel)) {
        QCOMPARE(f.path(), QString());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Veskaro"));
        QCOMPARE(f.platform.dialogs.openRequests.size(), 0);
        f.sheet->undo();
        QCOMPARE(f.sheet->textBytes(), QByteArray()); // the typing is still there to undo
    } else {
        QCOMPARE(f.path(), other);
        QVERIFY(!f.sheet->isModified());
    }
    // An unchanged sheet (also one undone back to where it was) asks nothing.
    f.open(other);
    QCOMPARE(f.platform.messages.saveQuestions, 1);
}

void TestSheetEditor::notTextIsNotOpened_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 33)
                         << QString::fromUtf8("není to textový soubor se styly");
    // The bad byte sits on the second line, and the message must name that line.
    QTest::newRow("UTF-8 mark, bad byte")
        << QByteArray("\xEF\xBB\xBFp{}\n/* \xE9 */\n") << QString::fromUtf8("na řádku 2");
}

void TestSheetEditor::notTextIsNotOpened()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    Fixture f;
    const QString kept = f.file("kept.css");
    QVERIFY(writeRaw(kept, "a{}\r\n"));
    // A good sheet is opened first, so the test can check that the failed open leaves it in place.
    f.open(kept);
    const QString picture = f.file("picture.png");
    QVERIFY(writeRaw(picture, bytes));
    f.open(picture);
    QCOMPARE(f.platform.messages.shown.size(), 1);
    const QString text = f.platform.messages.shown.first().text;
    // The one message must name the refused file and give the reason.
    QVERIFY2(text.contains(picture) && text.contains(says), qPrintable(text));
    QCOMPARE(f.sheet->textBytes(), QByteArray("a{}\r\n"));
    QCOMPARE(f.path(), kept);
    // Title, path and text all still belong to kept.css.
    QCOMPARE(f.window->windowTitle(), "Veskaro - [" + kept + "]");
    // A refused file is never written.
    QCOMPARE(readAll(picture), bytes);
}

void TestSheetEditor::pathIsKeptAsChosen()
{
    // A no-break space in a name stays one: the path is never read back from the box.
    Fixture f;
    const QString path = f.file(QString::fromUtf8("můj\u00A0list.css"));
    QVERIFY(writeRaw(path, "a{}\n"));
    f.open(path);
    f.appendRule("p", "");
    f.click("cmdSave");
    // An LF sheet: the rule gets a separating "\n", and empty declarations give "p {\n}\n".
    QCOMPARE(readAll(path), QByteArray("a{}\n\np {\n}\n"));
    // One .css file means the save went to the chosen name and not to a second file whose name had
    // a plain space.
    QCOMPARE(QDir(f.platform.appDir()).entryList({"*.css"}).size(), 1);
}

void TestSheetEditor::declarationsGoInAsTyped()
{
    // A no-break space typed in the declaration box reaches the sheet; Shift+Enter is a line end.
    Fixture f;
    auto *box = f.get<QPlainTextEdit>("txtEdit");
    child<QTabBar>(*f.window, "TabStrip1")->setCurrentIndex(1);
    box->setFocus();
    QTest::keyClicks(box, QString::fromUtf8("content: \"1\u00A0kg\";"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, "margin: 0;");
    QTest::keyClick(box, Qt::Key_Return);
    f.get<QLineEdit>("txtSelector")->setText("p");
    f.click("cmdUse");
    // A new sheet uses CR LF, so the Shift+Enter break arrives as "\r\n" like every other line
    // end.
    QVERIFY2(f.sheet->textBytes().endsWith(
                 QString::fromUtf8("\r\np {\r\ncontent: \"1\u00A0kg\";\r\nmargin: 0;\r\n}\r\n").toUtf8()),
             f.sheet->textBytes().constData());
}

void TestSheetEditor::fullDiskKeepsFileAndWindow()
{
    SmallDisk disk;
    // The disk needs a mount; without one the test is skipped with the reason.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    Fixture f;
    const QString path = disk.filePath("sheet.css");
    QVERIFY(writeRaw(path, "a {}\r\n"));
    f.open(path);
    QVERIFY(disk.fill());
    // 20000 bytes of declarations, more than the filled disk can take.
    f.appendRule("h1", QString(20000, QLatin1Char('x')) + "\n");

    // "Save" in the closing question: the save fails, so the window stays open.
    f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Save};
    // Closing a modified sheet asks the question; the queued answer is Save, and the save fails.
    f.window->close();
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.platform.messages.saveQuestions, 1);
    QCOMPARE(f.platform.messages.shown.size(), 1);
    const QString text = f.platform.messages.shown.first().text;
    // The message names the file, the Czech sentence for a full disk and the system's own text for
    // ENOSPC.
    QVERIFY2(text.contains(path) && text.contains(QString::fromUtf8("Na disku není dost volného místa.")) &&
                 text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(text));
    QCOMPARE(readAll(path), QByteArray("a {}\r\n"));
    // The sheet stays modified, so the work can still be saved elsewhere.
    QVERIFY(f.sheet->isModified());
}

void TestSheetEditor::findAndGoToLine()
{
    Fixture f;
    f.sheet->setText("a {\ncolor: red;\n}\nb {\ncolor: blue;\n}\n");
    f.sheet->setFocus();
    f.sheet->setCursorPosition(0, 0);
    QTest::keyClick(f.sheet, Qt::Key_F, Qt::ControlModifier);
    auto *find = f.window->findChild<QLineEdit *>("txtFind");
    QVERIFY(find && find->isVisible() && find->hasFocus());
    QTest::keyClicks(find, "color");
    int line = -1, index = -1;
    f.sheet->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    QCOMPARE(f.sheet->selectedText(), QStringLiteral("color"));
    QTest::keyClick(find, Qt::Key_Return);
    f.sheet->getCursorPosition(&line, &index);
    QCOMPARE(line, 4);
    // Esc hides the bar and gives focus back to the editor.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    QVERIFY(f.window->isVisible()); // the bar took the Esc, not the window
    QVERIFY(f.sheet->hasFocus());
    QTest::keyClick(f.sheet, Qt::Key_F3); // wraps round to the first
    f.sheet->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);

    QTest::keyClick(find, Qt::Key_X); // a key to the hidden bar changes nothing
    // Ctrl+G opens the same box for a line number.
    QTest::keyClick(f.sheet, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(find->isVisible());
    find->clear();
    QTest::keyClicks(find, "4");
    QTest::keyClick(find, Qt::Key_Return);
    f.sheet->getCursorPosition(&line, &index);
    QCOMPARE(line, 3);
    QVERIFY(!find->isVisible());
}

void TestSheetEditor::editorMenuInCzech()
{
    Fixture f;
    const auto texts = [&] {
        // The caller owns the menu; unique_ptr deletes it after its texts are read.
        std::unique_ptr<QMenu> menu(f.sheet->createContextMenu());
        QStringList shown;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                shown << action->text();
        }
        return shown;
    };
    // Without translations the entries are Qt's and QScintilla's English texts.
    QCOMPARE(texts(), QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    // Translations for both Qt and QScintilla must load, for the menu is built from both.
    const QtTranslations czech(QStringLiteral("cs"));
    QCOMPARE(czech.loaded(), QStringList({"qtbase", "qscintilla"}));
    // A menu built after loading has the same seven entries, now in Czech.
    const QStringList translated = texts();
    QCOMPARE(translated.size(), 7);
    QVERIFY2(translated.contains(QString::fromUtf8("&Kopírovat")), qPrintable(translated.join(' ')));
}

QTEST_MAIN(TestSheetEditor)
#include "tst_sheeteditor.moc"
