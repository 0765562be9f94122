/*
 * Qt Test cases for how the window judges a CSS value against the grammar: the value box shows a
 * mark with the reason as tooltip and accessible description, yet still lets the value be added.
 * They also check that the declarations box and the sheet editor mark invalid declarations and
 * drop the mark after a fix, that the help ends with the property's syntax, and that text
 * properties complete their keywords. Each test builds a fresh Fixture, which seeds the
 * FakePlatform with the catalogue, the grammar and an optional language file before the window is
 * constructed. After choose() clicks a property row, keystrokes into txtValue drive the verdict.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "app/SheetMarks.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The main window over the small catalogue and the real grammar, on the "Styl" page.
struct Fixture
{
    // Every file written into the platform must be there before the window is constructed, since
    // the window reads them through platform.services().
    FakePlatform platform;
    std::unique_ptr<frmMainCss> window;

    // With no language, the window keeps its default texts, which the other tests' expected
    // reasons are written in. A name such as "en.abc" is copied from the app's languages folder
    // into the platform as lang.abc. If that file cannot be opened, nothing is written.
    explicit Fixture(const char *language = nullptr)
    {
        platform.addFixture("catalogue_small.txt", "css_style.txt");
        if (language) {
            QFile lang(QStringLiteral(APP_DIR "/languages/") + QLatin1String(language));
            if (lang.open(QIODevice::ReadOnly))
                platform.writeFile(QStringLiteral("lang.abc"), lang.readAll());
        }
        // The grammar is copied under the name css_grammar.txt. An open failure is skipped here,
        // so it only shows later as failed comparisons.
        QFile grammar(QStringLiteral(GRAMMAR_FILE));
        if (grammar.open(QIODevice::ReadOnly))
            platform.writeFile(QStringLiteral("css_grammar.txt"), grammar.readAll());
        window = std::make_unique<frmMainCss>(platform.services());
        window->show();
        // Mouse clicks need a mapped window with laid-out geometry; a failure only warns, and the
        // test goes on to fail at its own checks.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        // Index 1 is the page holding lvCss, txtValue, txtEdit and txtHelp.
        child<QTabBar>(*window, "TabStrip1")->setCurrentIndex(1);
    }
    template <typename T> T *get(const char *name) { return child<T>(*window, name); }

    // QVERIFY here returns from choose only, not from the calling test, so a missing property
    // records a failure while the caller keeps running.
    void choose(const QString &property)
    {
        auto *lvCss = get<QTableWidget>("lvCss");
        const auto found = lvCss->findItems(property, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The click lands at the cell's centre in viewport coordinates, so selection takes the
        // same path as a user's click.
        const QRect cell = lvCss->visualItemRect(found.front());
        QTest::mouseClick(lvCss->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Null if the box has no child action with this object name; markFollowsTheValue checks that
    // first.
    QAction *mark() { return get<QLineEdit>("txtValue")->findChild<QAction *>(QStringLiteral("valueVerdictMark")); }
    // What the user sees: the box's button for the mark.
    bool markShown()
    {
        // QLineEdit shows each action through a QToolButton child, and the button's visibility is
        // checked separately from the action's; false when no button carries the action.
        for (QToolButton *b : get<QLineEdit>("txtValue")->findChildren<QToolButton *>())
            if (b->defaultAction() == mark())
                return b->isVisible();
        return false;
    }
};

} // namespace

class TestValueVerdict : public QObject
{
    Q_OBJECT

private slots:
    void markFollowsTheValue_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        // The reason column doubles as the expected tooltip and accessible description.
        QTest::addColumn<QString>("reason"); // empty: no mark
        // Property names include the colon because choose() matches the row text exactly.
        QTest::newRow("valid length") << "width:"
                                      << "10px" << QString();
        QTest::newRow("invalid length") << "width:"
                                        << "10pxx"
                                        << "očekáváno auto, <length-percentage>, min-content, max-content "
                                           "nebo …, nalezeno „10pxx“";
        QTest::newRow("valid colour") << "color:"
                                      << "#ff8000" << QString();
        QTest::newRow("invalid colour") << "color:"
                                        << "redd"
                                        << "očekáváno <color>, nalezeno „redd“";
        // A function value with an operator and spaces must still count as valid.
        QTest::newRow("calc") << "width:"
                              << "calc(100% - 2em)" << QString();
    }
    void markFollowsTheValue()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        Fixture f;
        f.choose(property);
        auto *txtValue = f.get<QLineEdit>("txtValue");
        // Types one character at a time, as a user would; the checks below see the state after the
        // last character.
        QTest::keyClicks(txtValue, value);
        QAction *mark = f.mark();
        QVERIFY(mark);
        // Both the action and its on-screen button must agree: hidden for a valid value, shown for
        // an invalid one.
        QCOMPARE(mark->isVisible(), !reason.isEmpty());
        QCOMPARE(f.markShown(), !reason.isEmpty());
        // The accessible description is compared in every row, so a valid value must leave it
        // empty; the tooltip is checked only when a reason is expected.
        QCOMPARE(txtValue->accessibleDescription(), reason);
        if (!reason.isEmpty())
            QCOMPARE(txtValue->toolTip(), reason);
        // Never blocks: the value can still be added, and it is.
        QVERIFY(f.get<QPushButton>("cmdValue")->isEnabled());
        QTest::mouseClick(f.get<QPushButton>("cmdValue"), Qt::LeftButton);
        // The declaration reaches txtEdit even when the value was judged invalid.
        QVERIFY(f.get<QPlainTextEdit>("txtEdit")->toPlainText().contains(value));
    }

    void choosingAnotherPropertyClearsTheMark()
    {
        Fixture f;
        f.choose(QStringLiteral("width:"));
        // "bad" is not a width value, so the mark appears before the property is switched.
        QTest::keyClicks(f.get<QLineEdit>("txtValue"), QStringLiteral("bad"));
        QVERIFY(f.markShown());
        f.choose(QStringLiteral("color:"));
        QVERIFY(!f.markShown());
        QCOMPARE(f.get<QLineEdit>("txtValue")->accessibleDescription(), QString());
    }

    // The reason speaks the language of the window.
    void reasonInTheWindowsLanguage()
    {
        // Loads the English texts, so both the reason and the help's syntax label come out in
        // English.
        Fixture f("en.abc");
        f.choose(QStringLiteral("color:"));
        QTest::keyClicks(f.get<QLineEdit>("txtValue"), QStringLiteral("red blue"));
        QCOMPARE(f.get<QLineEdit>("txtValue")->toolTip(),
                 QStringLiteral("expected the end of the value, found “blue”"));
        // The syntax follows the description after one blank line.
        QVERIFY(f.get<QPlainTextEdit>("txtHelp")->toPlainText().endsWith(QStringLiteral("\n\nSyntax: <color>")));
    }

    void descriptionShowsTheSyntax()
    {
        Fixture f;
        f.choose(QStringLiteral("width:"));
        const QString help = f.get<QPlainTextEdit>("txtHelp")->toPlainText();
        // QVERIFY2 prints the whole help text when the ending does not match.
        QVERIFY2(
            help.endsWith(QStringLiteral("\n\nSyntaxe: auto | <length-percentage [0,∞]> | min-content | max-content | "
                                         "fit-content | fit-content(<length-percentage [0,∞]>) | <calc-size()> | "
                                         "<anchor-size()>")),
            qPrintable(help));
    }

    // An invalid value can be added; its declaration is then underlined with
    // the reason on hover, and a fix removes the mark.
    void declarationsBoxMarksInvalidDeclarations()
    {
        Fixture f;
        f.choose(QStringLiteral("color:"));
        QTest::keyClicks(f.get<QLineEdit>("txtValue"), QStringLiteral("redd"));
        QTest::mouseClick(f.get<QPushButton>("cmdValue"), Qt::LeftButton);
        auto *txtEdit = f.get<QPlainTextEdit>("txtEdit");
        // QTRY_COMPARE polls, because the declarations box is marked after the click rather than
        // within it.
        QTRY_COMPARE(txtEdit->extraSelections().size(), 1);
        const QTextEdit::ExtraSelection mark = txtEdit->extraSelections().front();
        // Only the value is underlined, not the property name.
        QCOMPARE(mark.cursor.selectedText(), QStringLiteral("redd"));
        QCOMPARE(mark.format.underlineStyle(), QTextCharFormat::WaveUnderline);
        QCOMPARE(mark.format.toolTip(), QStringLiteral("očekáváno <color>, nalezeno „redd“"));

        // The fix is typed straight into the document, bypassing the value box.
        QTextCursor c = txtEdit->document()->find(QStringLiteral("redd"));
        c.insertText(QStringLiteral("red"));
        QTRY_COMPARE(txtEdit->extraSelections().size(), 0);
    }

    // The sheet editor marks invalid declarations with an indicator under the
    // value, gives the reason at a position, and follows edits.
    void sheetEditorMarksInvalidDeclarations()
    {
        Fixture f;
        // Index 0 is the page with the sheet editor.
        f.get<QTabBar>("TabStrip1")->setCurrentIndex(0); // the sheet's page
        auto *editor = f.get<SheetEditor>("rtbCSS");
        // The "ž" in the comment takes two bytes in UTF-8. Scintilla positions are byte offsets,
        // so QByteArray::indexOf gives the right positions, whereas a character index would fall
        // one short.
        const QByteArray sheet =
            "/* ž */\na {\n  color: redd;\n  margin: 0 auto;\n}\n@media print { b { width: 10pxx } }\n";
        editor->loadText(sheet, SheetFormat::LineEnd::Lf);
        auto *marks = f.window->findChild<SheetMarks *>();
        QVERIFY(marks);
        // Called directly so the marks exist now instead of after the editing pause.
        marks->refresh();
        const auto marked = [&](const char *piece) {
            const int at = int(sheet.indexOf(piece));
            // SCI_INDICATORVALUEAT returns the indicator's value at a byte position, which is
            // non-zero where the indicator is set.
            return editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, SheetMarks::Indicator, at) != 0;
        };
        QVERIFY(marked("redd"));
        // A declaration nested inside an @media rule is checked as well.
        QVERIFY(marked("10pxx"));
        QVERIFY(!marked("0 auto"));
        // The indicator covers only the value, never the property name.
        QVERIFY(!marked("color"));
        // The +1 puts the position inside "redd"; a valid value such as "auto" gives an empty
        // reason.
        QCOMPARE(marks->reasonAt(int(sheet.indexOf("redd")) + 1), QStringLiteral("očekáváno <color>, nalezeno „redd“"));
        QCOMPARE(marks->reasonAt(int(sheet.indexOf("auto"))), QString());

        // A fix typed into the sheet takes the mark away after the pause.
        editor->SendScintilla(QsciScintilla::SCI_SETSEL, sheet.indexOf("redd"), sheet.indexOf("redd") + 4);
        editor->replaceSelectedText(QStringLiteral("red"));
        // Offsets before the edit do not move, so the old position of "redd" plus one still points
        // into the replacement "red".
        QTRY_COMPARE(marks->reasonAt(int(sheet.indexOf("redd")) + 1), QString());
        QVERIFY(!marked("redd"));
        // The sheet is one byte shorter now, so the old offset of "10pxx" lands on its "0", still
        // inside the marked value.
        QVERIFY(marked("10pxx"));
    }

    void textPropertiesCompleteTheirKeywords()
    {
        Fixture f;
        f.choose(QStringLiteral("width:"));
        auto *txtValue = f.get<QLineEdit>("txtValue");
        QCompleter *completer = txtValue->completer();
        QVERIFY(completer);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get())); // on X11 the focus follows only then
        txtValue->setFocus(); // the box connects to its completer when it takes the focus
        QTest::keyClicks(txtValue, QStringLiteral("min"));
        // After "min", the first completion offered is "min-content".
        QCOMPARE(completer->currentCompletion(), QStringLiteral("min-content"));
        QVERIFY(completer->popup()->isVisible());
        // Down selects the popup's first row, and Return accepts it into the box.
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(txtValue->text(), QStringLiteral("min-content"));
        // An accepted keyword is a valid value, so no mark is left.
        QVERIFY(!f.mark()->isVisible());

        f.choose(QStringLiteral("color:")); // picked with the colour dialog, not typed
        // Colour properties have no completer at all.
        QVERIFY(!txtValue->completer());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestValueVerdict)
#include "tst_valueverdict.moc"
