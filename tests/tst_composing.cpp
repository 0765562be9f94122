/*
 * Drives the main window's style-composing page with simulated clicks, keys and typing, then
 * checks widget states, the declaration text, the preview page, the sheet editor and files on
 * disk. Each test builds its own Fixture, so no window state carries from one test to the next.
 * The Fixture's FakePlatform is scripted before a click by queueing dialog and message answers.
 * Afterwards its recorded requests, questions and shown messages tell what the window asked for.
 * Data-driven tests take their rows from the matching _data functions.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "PreviewProbe.h"
#include "ReadOnlyFolder.h"
#include "app/frmMainCss.h"
#include "preview/view/PreviewView.h"
#include "editor/SheetEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Returns the whole file, or an empty array when it cannot be opened. A missing file and an empty
// one therefore compare alike, so tests that must tell them apart also call QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A main window over the small catalogue, shown on the "Styl" page.
struct Fixture
{
    // Declared before window so it is built first and destroyed last: the window is made from its
    // services and is destroyed before them.
    FakePlatform platform;
    std::unique_ptr<frmMainCss> window;

    Fixture()
    {
        // The catalogue and style fixtures are added before the window is constructed from the
        // platform's services.
        platform.addFixture("catalogue_small.txt", "css_style.txt");
        window = std::make_unique<frmMainCss>(platform.services());
        window->show();
        // A failed exposure only logs a warning and the test goes on; the mouse clicks on cell
        // centres and the x() and width() checks rely on the window being laid out.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        // Index 1 selects the second tab, the page that every test works on.
        child<QTabBar>(*window, "TabStrip1")->setCurrentIndex(1);
    }
    template <typename T>
    T *get(const char *name) { return child<T>(*window, name); }

    // Clicks the centre of the row's first cell in the viewport, as a user would, so the table's
    // own click handling runs. The row must exist, because item(row, 0) is used without a null
    // check.
    void clickRow(int row)
    {
        auto *lvCss = get<QTableWidget>("lvCss");
        const QRect cell = lvCss->visualItemRect(lvCss->item(row, 0));
        QTest::mouseClick(lvCss->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void click(const char *button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to reach whatever
    // reacts to a user's choice. An element missing from the list gives index -1, which clears the
    // combo.
    void chooseElement(const QString &element)
    {
        auto *combo = get<QComboBox>("cboSelector");
        const int index = combo->findText(element);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

} // namespace

class TestComposing : public QObject
{
    Q_OBJECT
private slots:
    void editorsFollowTheKind_data();
    void editorsFollowTheKind();
    void onlyArrowKeysChoose();
    void doubleClickWritesEmptyDeclaration();
    void addDeclarationWritesPreview();
    void colourAndFilePicks();
    void webViewShowsThePage();
    void previewNeverShowsAStalePage();
    void ruleWriterWorkedExample();
    void ruleGoesToTheVeryEnd();
    void pseudoListFollowsElement();
    void openAndSave();
    void failedSaveKeepsPathTitleAndFile();
    void closeAsksOnlyWithUnsavedWork_data();
    void closeAsksOnlyWithUnsavedWork();
};

// Each row picks a catalogue row and states which value editors show, the expected width of
// txtValue and whether cmdValue is enabled.
void TestComposing::editorsFollowTheKind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("visible"); // the editors shown, in order txtValue,cmdColor,cmdFile,cboValue2
    QTest::addColumn<int>("valueWidth");
    QTest::addColumn<bool>("valueEnabled");
    // Geometry is compared in whole pixels after integer division, so 3975 / 15 expects 265.
    QTest::newRow("color") << 0 << "txtValue,cmdColor" << 3975 / 15 << false;
    QTest::newRow("url") << 1 << "txtValue,cmdFile" << 3975 / 15 << false;
    QTest::newRow("keywords") << 2 << "cboValue2" << 0 << true;
    QTest::newRow("text") << 3 << "txtValue" << 4455 / 15 << false;
    // An empty list means no editor shows; a width of 0 skips the width check.
    QTest::newRow("none") << 4 << "" << 0 << false;
}

void TestComposing::editorsFollowTheKind()
{
    QFETCH(int, row);
    QFETCH(QString, visible);
    QFETCH(int, valueWidth);
    QFETCH(bool, valueEnabled);
    Fixture f;
    // Text is typed in before the click, so the test can see that choosing a row clears a leftover
    // value.
    f.get<QLineEdit>("txtValue")->setText("left over");
    f.clickRow(row);

    QStringList shown;
    // The names are checked in the same order as the data column, so join(',') can be compared
    // directly.
    for (const char *name : {"txtValue", "cmdColor", "cmdFile", "cboValue2"}) {
        if (!f.get<QWidget>(name)->isHidden())
            shown << QLatin1String(name);
    }
    QCOMPARE(shown.join(','), visible);
    QCOMPARE(f.get<QLineEdit>("txtValue")->text(), QString());
    QCOMPARE(f.get<QPushButton>("cmdValue")->isEnabled(), valueEnabled);
    if (valueWidth)
        QCOMPARE(f.get<QLineEdit>("txtValue")->width(), valueWidth);
    // txtValue comes first in the loop, so shown.at(1) is the picker button; 5520 / 15 expects it
    // at x 368.
    if (shown.contains("cmdColor") || shown.contains("cmdFile"))
        QCOMPARE(f.get<QWidget>(shown.at(1).toLatin1().constData())->x(), 5520 / 15);
    // The help box must show column 2 of the clicked row, whichever kind that row is.
    const QString description = f.get<QTableWidget>("lvCss")->item(row, 2)->text();
    QCOMPARE(f.get<QPlainTextEdit>("txtHelp")->toPlainText(), description);
    // Only the keywords row reaches this: four choices with "normal" selected, at x 96 and 297
    // pixels wide.
    if (visible == "cboValue2") {
        auto *keywords = f.get<QComboBox>("cboValue2");
        QCOMPARE(keywords->count(), 4);
        QCOMPARE(keywords->currentText(), QStringLiteral("normal"));
        QCOMPARE(keywords->x(), 1440 / 15);
        QCOMPARE(keywords->width(), 4455 / 15);
    }
}

void TestComposing::onlyArrowKeysChoose()
{
    Fixture f;
    auto *lvCss = f.get<QTableWidget>("lvCss");
    auto *help = f.get<QPlainTextEdit>("txtHelp");
    f.clickRow(0);
    // Down moves to row 1 and updates the help text and editors, here showing the file button.
    QTest::keyClick(lvCss, Qt::Key_Down);
    QCOMPARE(lvCss->currentRow(), 1);
    QCOMPARE(help->toPlainText(), QStringLiteral("Obrázek na pozadí"));
    QVERIFY(!f.get<QPushButton>("cmdFile")->isHidden());
    // End jumps to the last row (5), but the help and the file button stay those of row 1, so only
    // arrow keys choose.
    QTest::keyClick(lvCss, Qt::Key_End);
    QCOMPARE(lvCss->currentRow(), 5);
    QCOMPARE(help->toPlainText(), QStringLiteral("Obrázek na pozadí"));
    QVERIFY(!f.get<QPushButton>("cmdFile")->isHidden());
}

void TestComposing::doubleClickWritesEmptyDeclaration()
{
    Fixture f;
    auto *lvCss = f.get<QTableWidget>("lvCss");
    // Row 3 first, then row 0; each double-click appends the property with an empty value and no
    // line break.
    for (int row : {3, 0}) {
        const QPoint at = lvCss->visualItemRect(lvCss->item(row, 0)).center();
        QTest::mouseClick(lvCss->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(lvCss->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(f.get<QPlainTextEdit>("txtEdit")->toPlainText(), QStringLiteral("width: ;color: ;"));
    // The double-click shortcut writes no preview file in the app folder.
    QVERIFY(!QFile::exists(QDir(f.platform.appDir()).filePath("tcss.htm"))); // no preview for this shortcut
}

void TestComposing::addDeclarationWritesPreview()
{
    Fixture f;
    f.clickRow(3); // width:, a text value
    QTest::keyClicks(f.get<QLineEdit>("txtValue"), "10px");
    f.get<QCheckBox>("chkImportant")->setChecked(true);
    // Two clicks give two declarations, each followed by a line break in the editor.
    f.click("cmdValue");
    f.click("cmdValue");
    QCOMPARE(f.get<QPlainTextEdit>("txtEdit")->toPlainText(),
             QStringLiteral("width: 10px!important;\nwidth: 10px!important;\n"));
    const QByteArray page = readAll(QDir(f.platform.appDir()).filePath("tcss.htm"));
    // The page ends its lines with CRLF and puts the editor's declarations inside a .test1 rule,
    // followed by one more width: 10px; line.
    QVERIFY(page.startsWith("<html><head><title>test</title></head><style type=\"text/css\"><!-- \r\n"
                            ".test1 {\r\nwidth: 10px!important;\r\nwidth: 10px!important;\r\nwidth: 10px;\r\n}\r\n"));
    QVERIFY(page.contains("<span class=\"test1\"> Text 'test1' </span>"));
    QVERIFY(page.endsWith("</body></html>\r\n"));

    f.click("cmdClear");
    QCOMPARE(f.get<QPlainTextEdit>("txtEdit")->toPlainText(), QString());
    // The cleared text comes back through the edit's own undo stack, so clearing must stay
    // undoable.
    f.get<QPlainTextEdit>("txtEdit")->undo();
    QVERIFY(!f.get<QPlainTextEdit>("txtEdit")->toPlainText().isEmpty());
}

void TestComposing::colourAndFilePicks()
{
    Fixture f;
    auto *value = f.get<QLineEdit>("txtValue");
    f.clickRow(0);
    value->setText("typed");
    // Two queued answers: the first picks orange, the second (nullopt) cancels the dialog.
    f.platform.dialogs.colors = {QColor(255, 128, 0), std::nullopt};
    f.click("cmdColor");
    // The colour is written as upper-case hex: 255, 128, 0 gives FF, 80, 00.
    QCOMPARE(value->text(), QStringLiteral("#FF8000"));
    f.click("cmdColor"); // cancelled
    QCOMPARE(value->text(), QStringLiteral("#FF8000"));

    f.clickRow(1);
    value->setText("typed");
    // No open answer is queued yet, so this pick is cancelled and the typed text stays.
    f.click("cmdFile"); // cancelled
    QCOMPARE(value->text(), QStringLiteral("typed"));
    // The box shows the name as picked; the declaration writes it as a CSS string.
    const QString picked = QStringLiteral("/home/eva/obr\u00e1zky/it's a\\b.png");
    f.platform.dialogs.openAnswers = {picked};
    f.click("cmdFile");
    QCOMPARE(value->text(), picked);
    // The dialog is checked as it was asked: no start name, the flag set, and the image, sound and
    // all-files filters in that order.
    const auto request = f.platform.dialogs.openRequests.first();
    QCOMPARE(request.startName, QString());
    QVERIFY(request.flag);
    QCOMPARE(request.nameFilters,
             QStringList({"Internet obrázky (.gif,.jpg,.png) (*.gif *.jpg *.png)",
                          "Internet zvuky (.aiff,.au,.mid,.mp3,.wav) (*.aiff *.au *.mid *.mp3 *.wav)",
                          "Všechny soubory (*.*) (*)"}));

    // In the declaration the apostrophe becomes \' and the backslash becomes \\, inside
    // url('...'), while the box keeps the raw name.
    f.click("cmdValue");
    QCOMPARE(f.get<QPlainTextEdit>("txtEdit")->toPlainText(),
             QStringLiteral("background-image: url('/home/eva/obr\u00e1zky/it\\'s a\\\\b.png');\n"));

    // The shared dialog keeps the picked name: the first save-as starts with it.
    f.click("cmdSave");
    QCOMPARE(f.platform.dialogs.saveRequests.size(), 1);
    QCOMPARE(f.platform.dialogs.saveRequests.first().startName, picked);
    QVERIFY(f.platform.dialogs.saveRequests.first().flag); // replacing is asked about
    // No save answer was queued, so the save-as ends without a path and the title carries none.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Veskaro"));
}

void TestComposing::webViewShowsThePage()
{
    Fixture f;
    f.get<QLineEdit>("txtClass")->setText("note");
    f.clickRow(3);
    f.get<QLineEdit>("txtValue")->setText("10px");
    PreviewView *view = f.window->webView();
    // The probe is attached before the click so the load it triggers cannot be missed.
    PreviewProbe loaded(view);
    f.click("cmdValue");
    // The QTRY macros poll the event loop for up to 20 seconds while the page loads.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.loads() > 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl::fromLocalFile(QDir(f.platform.appDir()).filePath("tcss.htm")), 20000);
    QVERIFY(loaded.lastLoadOk());

    QString html = loaded.html();
    QVERIFY2(html.contains("<span class=\"note\"> Text 'note' </span>"), qPrintable(html));
    QVERIFY(html.contains(QString::fromUtf8("Hypertextový odkaz")));

    // The same path again still shows the new content.
    loaded.clearLoads();
    f.get<QLineEdit>("txtClass")->setText("second");
    // The class changes while the file path stays the same, so the new span proves the view
    // reloaded instead of keeping its old copy.
    f.click("cmdViewWeb");
    QTRY_VERIFY_WITH_TIMEOUT(loaded.loads() > 0, 20000);
    html = loaded.html();
    QVERIFY2(html.contains("class=\"second\""), qPrintable(html));
}

void TestComposing::previewNeverShowsAStalePage()
{
    Fixture f;
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    PreviewView *view = f.window->webView();
    PreviewProbe probe(view);
    const auto pageText = [&probe] { return probe.text(); };

    // While the app folder is read-only, the preview cannot be written there.
    std::optional<ReadOnlyFolder> appFolder(std::in_place, f.platform.appDir());
    QVERIFY(appFolder->ok());
    // With the app folder blocked, the page must be written to the cache location instead and
    // shown from there.
    f.click("cmdViewWeb");
    QVERIFY(!QFile::exists(QDir(f.platform.appDir()).filePath("tcss.htm")));
    const QString cached = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("tcss.htm");
    QVERIFY(cached.startsWith(cache.path()));
    QVERIFY(QFile::exists(cached));
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl::fromLocalFile(cached), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(pageText().contains("Text 'test1'"), 10000);

    // No folder takes the page: the view says so instead of keeping the old one.
    ReadOnlyFolder cacheFolder(QFileInfo(cached).absolutePath());
    QVERIFY(cacheFolder.ok());
    QFile::remove(cached);
    f.click("cmdViewWeb");
    // Once neither folder takes the page, the view shows a message rather than the previous page.
    QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QString::fromUtf8("Náhled nelze zobrazit")), 20000);
    qunsetenv("XDG_CACHE_HOME");
}

void TestComposing::ruleWriterWorkedExample()
{
    Fixture f;
    auto *selector = f.get<QLineEdit>("txtSelector");
    // Each element is added to the selector with cmdSelector, and the names are joined with a
    // comma.
    f.chooseElement("h1");
    f.click("cmdSelector");
    f.chooseElement("p");
    f.click("cmdSelector");
    QCOMPARE(selector->text(), QStringLiteral("h1,p"));
    f.get<QLineEdit>("txtClass")->setText("note");
    f.get<QComboBox>("cboPseudo")->setCurrentIndex(2); // the empty entry of "p"
    f.get<QPlainTextEdit>("txtEdit")->setPlainText("color: red;\nfont-size: 12pt;\n");
    // Writing the rule clears the selector and class fields and disables cmdUse until a new
    // selector is given.
    f.click("cmdUse");
    QCOMPARE(selector->text(), QString());
    QCOMPARE(f.get<QLineEdit>("txtClass")->text(), QString());
    QVERIFY(!f.get<QPushButton>("cmdUse")->isEnabled());

    f.get<QPlainTextEdit>("txtEdit")->setPlainText("color: blue;\n");
    f.chooseElement("a");
    f.click("cmdSelector");
    // With "a" chosen, index 2 is ":hover", and it stays selected after the rule is written.
    f.get<QComboBox>("cboPseudo")->setCurrentIndex(2); // ":hover"
    f.click("cmdUse");
    QCOMPARE(f.get<QComboBox>("cboPseudo")->currentText(), QStringLiteral(":hover"));

    QFile expected(QStringLiteral(FIXTURES_DIR "/rules_worked.css"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // The whole sheet is compared byte for byte with the fixture, covering both rules and their
    // line breaks.
    QCOMPARE(f.get<SheetEditor>("rtbCSS")->textBytes(), expected.readAll());
}

void TestComposing::ruleGoesToTheVeryEnd()
{
    Fixture f;
    auto *sheet = f.get<SheetEditor>("rtbCSS");
    // A sheet of just a line break counts as content, so the new rule goes after a blank line
    // instead of replacing it.
    sheet->setText("\n");
    f.get<QLineEdit>("txtClass")->setText("x");
    f.click("cmdUse");
    QCOMPARE(sheet->text(), QStringLiteral("\n\n.x {\n}\n")); // a line break alone is no empty sheet

    // A selection inside the earlier text does not move the new rule: it is appended at the very
    // end and the caret is left at the end.
    sheet->SendScintilla(QsciScintilla::SCI_SETSEL, 1, 4);
    f.get<QLineEdit>("txtSelector")->setText("b");
    f.click("cmdUse");
    QCOMPARE(sheet->text(), QStringLiteral("\n\n.x {\n}\n\nb {\n}\n"));
    QCOMPARE(sheet->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS), long(sheet->length()));
}

void TestComposing::pseudoListFollowsElement()
{
    Fixture f;
    auto *combo = f.get<QComboBox>("cboSelector");
    auto *pseudo = f.get<QComboBox>("cboPseudo");
    combo->lineEdit()->setFocus();
    // Typing "a" fills the pseudo list with the ten entries for that element.
    QTest::keyClicks(combo->lineEdit(), "a");
    QCOMPARE(pseudo->count(), 10);
    pseudo->setCurrentIndex(2);
    QCOMPARE(pseudo->currentText(), QStringLiteral(":hover"));
    // The text becomes "ab", which gets a five-entry list, and the chosen ":hover" is dropped for
    // the empty entry.
    QTest::keyClicks(combo->lineEdit(), "b");
    QCOMPARE(pseudo->count(), 5);
    QCOMPARE(pseudo->currentText(), QString());

    // A name typed into an empty selector goes in as typed.
    combo->lineEdit()->clear();
    // "nav" is typed, not picked, and is still taken as it stands.
    QTest::keyClicks(combo->lineEdit(), "nav");
    f.click("cmdSelector");
    QCOMPARE(f.get<QLineEdit>("txtSelector")->text(), QStringLiteral("nav"));
}

void TestComposing::openAndSave()
{
    Fixture f;
    auto *sheet = f.get<SheetEditor>("rtbCSS");
    auto *path = f.get<QPlainTextEdit>("txtFile");
    sheet->setText("kept");
    // The sheet holds unsaved text, so opening asks first; Discard is queued as the answer.
    f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Discard};

    // No open answer is queued, so the dialog is cancelled and the text and title stay.
    f.click("cmdOpen"); // cancelled
    QCOMPARE(sheet->text(), QStringLiteral("kept"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Veskaro"));

    // The source is in the Windows-1250 encoding with CRLF line ends; once loaded, the accented
    // comment reads correctly and the CRLFs are kept.
    const QString source = QStringLiteral(FIXTURES_DIR "/sheets/cp1250_crlf.css");
    const QString copy = QDir(f.platform.appDir()).filePath("sheet.css");
    QVERIFY(QFile::copy(source, copy));
    f.platform.dialogs.openAnswers = {copy};
    f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Discard};
    f.click("cmdOpen");
    QCOMPARE(path->toPlainText(), copy);
    QCOMPARE(f.window->windowTitle(), "Veskaro - [" + copy + "]");
    QVERIFY(sheet->text().startsWith(QString::fromUtf8("h1 {\r\ncolor: red; /* Žluťoučký kůň */")));
    QCOMPARE(f.platform.dialogs.openRequests.last().nameFilters,
             QStringList({"CSS soubor (.css) (*.css)", "Všechny soubory (*.*) (*)"}));

    // Saved unchanged: byte for byte the same; no dialog when a path is set.
    f.click("cmdSave");
    // Saving an unchanged sheet reproduces the source bytes, so both the encoding and the line
    // ends round-trip.
    QCOMPARE(readAll(copy), readAll(source));
    QCOMPARE(f.platform.dialogs.saveRequests.size(), 0);

    // Cleared and saved: the file is overwritten, still without a question.
    f.click("cmdDel");
    QCOMPARE(sheet->text(), QString());
    f.click("cmdSave");
    QCOMPARE(readAll(copy), QByteArray());
    QCOMPARE(path->toPlainText(), copy);

    // A name that does not exist yet becomes the path; the editor keeps its text.
    sheet->setText("a{}\n");
    const QString fresh = QDir(f.platform.appDir()).filePath("new");
    f.platform.dialogs.openAnswers = {fresh};
    f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer::Discard};
    f.click("cmdOpen");
    QCOMPARE(sheet->text(), QStringLiteral("a{}\n"));
    QCOMPARE(path->toPlainText(), fresh);
    // A name that does not exist yet raises no message and is simply kept as the path for the next
    // save.
    QVERIFY(f.platform.messages.shown.isEmpty());
    f.click("cmdSave");
    QCOMPARE(readAll(fresh), QByteArray("a{}\n"));

    // A folder by that name cannot be read: the user is told, and path and title stay.
    const QString folder = QDir(f.platform.appDir()).filePath("folder.css");
    // A folder named like a stylesheet cannot be read as a file.
    QDir().mkdir(folder);
    f.platform.dialogs.openAnswers = {folder};
    f.click("cmdOpen");
    QCOMPARE(path->toPlainText(), fresh);
    QCOMPARE(f.window->windowTitle(), "Veskaro - [" + fresh + "]");
    QCOMPARE(f.platform.messages.shown.size(), 1);
    QVERIFY(f.platform.messages.shown.first().text.contains(folder));
}

void TestComposing::failedSaveKeepsPathTitleAndFile()
{
    Fixture f;
    QTemporaryDir dir;
    const QString target = dir.filePath("old.css");
    QFile old(target);
    // Writes five bytes, "old" and CRLF, which must survive the failed save.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
    old.close();
    f.get<SheetEditor>("rtbCSS")->setText("new\n");
    f.platform.dialogs.saveAnswers = {target};
    {
        // The folder is read-only only inside this block, so the temporary folder can be removed
        // afterwards.
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.ok());
        f.click("cmdSave");
    }
    // The failed save leaves the old bytes, sets no path and no title, and shows one message
    // naming the target.
    QCOMPARE(readAll(target), QByteArray("old\r\n"));
    QCOMPARE(f.get<QPlainTextEdit>("txtFile")->toPlainText(), QString());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Veskaro"));
    QCOMPARE(f.platform.messages.shown.size(), 1);
    QVERIFY(f.platform.messages.shown.first().text.contains(target));
}

void TestComposing::closeAsksOnlyWithUnsavedWork_data()
{
    QTest::addColumn<QString>("sheet");
    // A negative answer means no question is queued and none may be asked.
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // An empty sheet counts as nothing unsaved, so the window closes without asking.
    QTest::newRow("nothing unsaved") << "" << -1 << true << false;
    QTest::newRow("save") << "a{}\n" << int(MessageBoxBackend::SaveAnswer::Save) << true << true;
    QTest::newRow("discard") << "a{}\n" << int(MessageBoxBackend::SaveAnswer::Discard) << true << false;
    QTest::newRow("stay") << "a{}\n" << int(MessageBoxBackend::SaveAnswer::Cancel) << false << false;
}

void TestComposing::closeAsksOnlyWithUnsavedWork()
{
    QFETCH(QString, sheet);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Fixture f;
    f.get<SheetEditor>("rtbCSS")->setText(sheet);
    const QString target = QDir(f.platform.appDir()).filePath("out.css");
    f.platform.dialogs.saveAnswers = {target};
    if (answer >= 0)
        f.platform.messages.saveAnswers = {MessageBoxBackend::SaveAnswer(answer)};
    // Escape on the window starts the close; its outcome depends on the queued answer.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QCOMPARE(f.platform.messages.saveQuestions, answer >= 0 ? 1 : 0);
    QCOMPARE(!f.window->isVisible(), closed);
    // The target file exists only when the answer was Save, which saves through the queued save-as
    // name.
    QCOMPARE(QFile::exists(target), written);
}

QTEST_MAIN(TestComposing)
#include "tst_composing.moc"
