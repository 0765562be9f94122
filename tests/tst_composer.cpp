/*
 * Checks the pieces that compose a CSS rule and its preview page. declarationLine and valuePart
 * turn a property name and the value boxes into one declaration line, while pseudoClassesFor and
 * appendElement help build the selector. ruleText and bannerComment produce the sheet text;
 * pageClass, previewPage and previewFileBytes produce the preview page and its bytes, and
 * previewPageFault checks that page. Several tests compare output with fixture files byte for
 * byte, so exact line ends, encoding and spacing are part of what is tested. The last test puts
 * markup-like text into every box and requires each text to stay escaped in its own place.
 */
#include "composer/Declaration.h"
#include "composer/RuleText.h"
#include "composer/SelectorBuilder.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewPage.h"
#include "support/PageStructure.h"

#include <QFile>
#include <QTest>

using OptionalText = std::optional<QString>;
// Registered so that an optional string can serve as a QTest data column.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// Reads a file from the folder named by the FIXTURES_DIR macro. A missing file stops the whole run
// through qFatal instead of failing a single row.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

} // namespace

class TestComposer : public QObject
{
    Q_OBJECT
private slots:
    void declarationLine_data();
    void declarationLine();
    void pseudoClasses_data();
    void pseudoClasses();
    void appendElement_data();
    void appendElement();
    void ruleWorkedExample();
    void ruleEdgeCases_data();
    void ruleEdgeCases();
    void pageClass_data();
    void pageClass();
    void workedPagesByteForByte_data();
    void workedPagesByteForByte();
    void previewBody_data();
    void previewBody();
    void previewFallsBackToUtf8();
    void urlValueIsACssString_data();
    void urlValueIsACssString();
    void typedTextStaysInItsPlace_data();
    void typedTextStaysInItsPlace();
};

void TestComposer::declarationLine_data()
{
    // An empty name stands for no current catalogue entry, and the line then drops its "name "
    // prefix.
    QTest::addColumn<OptionalText>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("isUrl");
    QTest::addColumn<bool>("important");
    QTest::addColumn<QString>("line");
    // The line is the name, one blank, the value part, then an optional !important with no blank
    // before it, a semicolon and \n.
    QTest::newRow("colour") << OptionalText("color:") << "#FF8000"
                            << "" << false << false << "color: #FF8000;\n";
    // Only isUrl decides the url('...') wrapping; the property name plays no part.
    QTest::newRow("url") << OptionalText("background-image:") << "C:/obrazky/pozadi.gif"
                         << "" << true << false << "background-image: url('C:/obrazky/pozadi.gif');\n";
    QTest::newRow("keyword, important") << OptionalText("border-style:") << ""
                                        << "solid" << false << true << "border-style: solid!important;\n";
    QTest::newRow("text") << OptionalText("width:") << "10px"
                          << "" << false << false << "width: 10px;\n";
    QTest::newRow("no current entry") << OptionalText() << "10px"
                                      << "" << false << false << "10px;\n";
    // The text and keyword boxes are joined with nothing between them, so "10px" and "auto" give
    // "10pxauto".
    QTest::newRow("both boxes filled") << OptionalText("margin:") << "10px"
                                       << "auto" << false << false << "margin: 10pxauto;\n";
    // Values are used untrimmed, so " 1em " leaves two blanks after the colon.
    QTest::newRow("nothing trimmed") << OptionalText("width:") << " 1em "
                                     << "" << false << false << "width:  1em ;\n";
}

void TestComposer::declarationLine()
{
    QFETCH(OptionalText, name);
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(bool, isUrl);
    QFETCH(bool, important);
    QFETCH(QString, line);
    QCOMPARE(::declarationLine(name, ValueInput{text, keyword, isUrl}, important), line);
}

void TestComposer::pseudoClasses_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("entries");
    // Every list ends with the same five entries, starting with an empty one. Entries for a
    // particular element come before them.
    const QStringList tail = {"", ":after", ":before", ":first-child", ":lang"};
    QTest::newRow("a") << "a" << (QStringList{":active", ":focus", ":hover", ":link", ":visited"} + tail);
    QTest::newRow("p") << "p" << (QStringList{":first-letter", ":first-line"} + tail);
    QTest::newRow("ab") << "ab" << tail;
    // Matching is exact and case-sensitive, so "A" and "ab" get only the shared tail.
    QTest::newRow("capital A") << "A" << tail;
    QTest::newRow("empty") << "" << tail;
}

void TestComposer::pseudoClasses()
{
    QFETCH(QString, element);
    QFETCH(QStringList, entries);
    QCOMPARE(pseudoClassesFor(element), entries);
}

void TestComposer::appendElement_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<OptionalText>("chosen");
    QTest::addColumn<QString>("result");
    // Into an empty selector the combo's text goes as it is; any later name is appended after a
    // comma.
    QTest::newRow("first element from the combo's text") << ""
                                                         << "h1" << OptionalText("h1") << "h1";
    QTest::newRow("a typed first name") << ""
                                        << "nav" << OptionalText() << "nav";
    QTest::newRow("further element from the list") << "h1"
                                                   << "p" << OptionalText("p") << "h1,p";
    // Repeats are not checked and the existing text is not trimmed, so a left-over ", " stays in
    // the result.
    QTest::newRow("repeats are not tested") << "h1,p,a"
                                            << "a" << OptionalText("a") << "h1,p,a,a";
    QTest::newRow("a left-over comma and blank") << "h1, "
                                                 << "p" << OptionalText("p") << "h1, ,p";
    // When nothing is chosen from the list, the typed combo text is appended instead.
    QTest::newRow("only typed: the typed name") << "h1"
                                                << "nav" << OptionalText() << "h1,nav";
    QTest::newRow("empty combo into an empty box") << ""
                                                   << "" << OptionalText() << "";
}

void TestComposer::appendElement()
{
    QFETCH(QString, selector);
    QFETCH(QString, comboText);
    QFETCH(OptionalText, chosen);
    QFETCH(QString, result);
    QCOMPARE(::appendElement(selector, comboText, chosen), result);
}

void TestComposer::ruleWorkedExample()
{
    // The sheet is built with \n, encoded as Latin-1 and changed to CR LF before the comparison,
    // so the fixture must hold CR LF line ends.
    QString sheet = bannerComment(QStringLiteral("www.veskaro.example"));
    // The four fields are selector, class name, pseudo-class and declarations. Here the class note
    // is added after the whole of "h1,p".
    sheet += ruleText({"h1,p", "note", "", "color: red;\nfont-size: 12pt;\n"});
    sheet += ruleText({"a", "", ":hover", "color: blue;\n"});
    QByteArray bytes = sheet.toLatin1();
    bytes.replace("\n", "\r\n");
    QCOMPARE(bytes, fixture("rules_worked.css"));
}

void TestComposer::ruleEdgeCases_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QString>("rule");
    // With an empty selector the rule is the class selector alone.
    QTest::newRow("class only") << ""
                                << "note"
                                << "color: red;\n"
                                << "\n.note {\ncolor: red;\n}\n";
    // Each rule starts with a blank line, then the selector with its class, " {", and the
    // declarations exactly as given.
    QTest::newRow("empty declaration box") << "h1"
                                           << ""
                                           << ""
                                           << "\nh1 {\n}\n";
    // The closing brace follows the declarations directly, so a last line with no \n ends up with
    // "}" on the same line.
    QTest::newRow("last line without a line end") << "h1"
                                                  << ""
                                                  << "color: red;"
                                                  << "\nh1 {\ncolor: red;}\n";
    // The class is added to the whole selector text, not to each element, so "h1,p" with class x
    // gives h1,p.x.
    QTest::newRow("class binds after the whole selector") << "h1,p"
                                                          << "x"
                                                          << ""
                                                          << "\nh1,p.x {\n}\n";
}

void TestComposer::ruleEdgeCases()
{
    QFETCH(QString, selector);
    QFETCH(QString, className);
    QFETCH(QString, declarations);
    QFETCH(QString, rule);
    QCOMPARE(ruleText({selector, className, "", declarations}), rule);
}

void TestComposer::pageClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("expected");
    QTest::newRow("class box wins") << "note"
                                    << "h1"
                                    << "note";
    QTest::newRow("class box, no selector") << "note"
                                            << ""
                                            << "note";
    // With neither a class nor a selector the page uses the class test1. A selector with no class
    // gives an empty class.
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << "test1";
    QTest::newRow("selector alone") << ""
                                    << "h1"
                                    << "";
    // A selector made only of blanks still counts as a selector, so no fallback class is used.
    QTest::newRow("blank selector") << ""
                                    << "  "
                                    << "";
}

void TestComposer::pageClass()
{
    QFETCH(QString, className);
    QFETCH(QString, selector);
    QFETCH(QString, expected);
    QCOMPARE(::pageClass(className, selector), expected);
}

void TestComposer::workedPagesByteForByte_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("two elements with a class") << "h1,p"
                                               << "note"
                                               << "color:"
                                               << "red"
                                               << ""
                                               << "preview_h1p_note.htm";
    QTest::newRow("no selector") << ""
                                 << ""
                                 << "font-weight:"
                                 << ""
                                 << "bold"
                                 << "preview_no_selector.htm";
}

void TestComposer::workedPagesByteForByte()
{
    QFETCH(QString, selector);
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(QString, fixtureName);
    const ValueInput value{text, keyword, false};
    // The fields are selector, class, pseudo-class, declaration text, chosen property and value
    // boxes. The declaration text comes from declarationLine, so the page matches what the
    // composer writes.
    PreviewInput input{selector, className, "", ::declarationLine(property, value, false), property, value};
    QCOMPARE(previewFileBytes(previewPage(input)), fixture(fixtureName.toLatin1().constData()));
}

void TestComposer::previewBody_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("elements");
    // The body gets one block for each non-empty comma piece, and the test counts the blocks by
    // their "<p style=" openings.
    QTest::newRow("empty piece skipped") << "h1,,p" << QStringList{"<h1 class=\"\">", "<p class=\"\">"};
    QTest::newRow("trailing comma adds nothing") << "h1," << QStringList{"<h1 class=\"\">"};
    // Pieces are not trimmed, so " p" keeps its blank and gives "< p".
    QTest::newRow("blank kept around a piece") << "h1, p" << QStringList{"<h1 class=\"\">", "< p class=\"\">"};
    QTest::newRow("blanks only: no block") << "   " << QStringList{};
}

void TestComposer::previewBody()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, elements);
    // With no property chosen, the page still repeats the declaration, as the value part alone.
    // For empty boxes the rule then holds just ";".
    const QString page = previewPage({selector, "", "", "", std::nullopt, {}});
    // Everything after the opening anchor of the body is taken as the body.
    const QString body = page.section(QStringLiteral("<body><a name=\"up\">"), 1);
    QCOMPARE(body.count(QStringLiteral("<p style=")), elements.size());
    for (const QString &element : elements)
        QVERIFY2(body.contains(element), qPrintable(body));
    // When no piece is left, the body holds nothing but the closing tags.
    if (elements.isEmpty())
        QCOMPARE(body, QStringLiteral("</body></html>"));
    // Without a chosen property the repeated declaration is the value part alone.
    QVERIFY(page.contains(selector + QLatin1String(" {\n;\n}\n")));
}

void TestComposer::previewFallsBackToUtf8()
{
    // A CJK character forces the UTF-8 output. The bytes must start with the UTF-8 byte-order
    // mark, hold both that character and the page's fixed Czech text in UTF-8, and end with CR LF.
    const QString page = previewPage({"h1", "", "", "content: \"\u4e2d\";\n", std::nullopt, {}});
    const QByteArray bytes = previewFileBytes(page);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("\u4e2d").toUtf8()));
    QVERIFY(bytes.contains(QString::fromUtf8("Hypertextový").toUtf8()));
    QVERIFY(bytes.endsWith("</body></html>\r\n"));
}

void TestComposer::urlValueIsACssString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isUrl");
    QTest::addColumn<QString>("part");
    QTest::newRow("plain path") << "/home/eva/obrazky/pozadi.gif" << true << "url('/home/eva/obrazky/pozadi.gif')";
    // Inside the quoted url string, a quote and a backslash are each escaped with a backslash.
    QTest::newRow("quote") << "/home/eva/it's.png" << true << "url('/home/eva/it\\'s.png')";
    QTest::newRow("backslash") << "/tmp/a\\b.png" << true << "url('/tmp/a\\\\b.png')";
    // Line ends become CSS hex escapes followed by a blank: LF gives \a, CR gives \d and form feed
    // gives \c. So CR LF becomes "\d \a ".
    QTest::newRow("line ends") << "/tmp/a\nb\r\nc\fd.png" << true << "url('/tmp/a\\a b\\d \\a c\\c d.png')";
    // The blank closes the escape, so a following hex digit such as b is not read as part of it.
    QTest::newRow("a hex digit after a line end") << "a\nb" << true << "url('a\\a b')";
    // Without isUrl, the text is used exactly as typed.
    QTest::newRow("not a file value: as typed") << "it's \\" << false << "it's \\";
}

// A picked file name such as it's.png once ended the CSS string early.
void TestComposer::urlValueIsACssString()
{
    QFETCH(QString, text);
    QFETCH(bool, isUrl);
    QFETCH(QString, part);
    QCOMPARE(valuePart(ValueInput{text, QString(), isUrl}), part);
}

void TestComposer::typedTextStaysInItsPlace_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("inPage"); // texts the page must hold as they are written here

    // The class is escaped as an attribute value, with quotes and angle brackets turned into
    // entities. This holds both in the class attribute and where the class is shown as text.
    QTest::newRow("class ends its attribute")
        << "h1"
        << "\"><meta http-equiv=refresh content=\"0;url=file:///etc/passwd\">"
        << ""
        << ""
        << QStringList{
               "<h1 class=\"&quot;&gt;&lt;meta http-equiv=refresh content=&quot;0;url=file:///etc/passwd&quot;&gt;\">",
               "Text '&quot;&gt;&lt;meta"};
    // The ampersand and the single quote are also turned into entities.
    QTest::newRow("class with & and a quote")
        << ""
        << "a&b'c"
        << ""
        << "" << QStringList{"<span class=\"a&amp;b&#39;c\"> Text 'a&amp;b&#39;c' "};
    // A closing style tag in the declarations has its slash written as \/, so the style element
    // cannot end early.
    QTest::newRow("declaration ends the style")
        << "p"
        << ""
        << "content: \"</style><meta http-equiv=refresh content=0;url=x>\";\n"
        << "" << QStringList{"content: \"<\\/style><meta http-equiv=refresh content=0;url=x>\";\n"};
    // Capitals and blanks before the > are caught too, and so is the same text in the typed value.
    QTest::newRow("end tag in capitals, and in the value")
        << "p"
        << ""
        << "</STYLE >\n"
        << "</style" << QStringList{"<\\/STYLE >\n", "color: <\\/style;\n}"};
    // Each selector piece is cut at its first blank to get the tag name. Any attributes typed
    // after it are dropped, and the tag is closed with that same name.
    QTest::newRow("selector piece with attributes")
        << "img src=x onerror=go(),a href=file:///etc/passwd"
        << ""
        << ""
        << "" << QStringList{"<img class=\"\">", "</img>", "<a class=\"\">", "</a>"};
    // A slash or a > also ends the tag name, so a/b gives tag a and i>b gives tag i.
    QTest::newRow("piece with a slash or >") << "a/b,i>b"
                                             << ""
                                             << ""
                                             << "" << QStringList{"<a class=", "<i class="};
    // A piece with a leading blank is written as it is, giving "< p" and "</ p>", which are not
    // tags.
    QTest::newRow("piece with a leading blank stays text")
        << "h1, p"
        << ""
        << ""
        << "" << QStringList{"<h1 class=\"\">", "< p class=\"\">", "</ p>"};
    // A leading !, / or ? is written as a numeric character reference, so the piece cannot open a
    // comment, an end tag or a processing instruction.
    QTest::newRow("piece that would open a comment")
        << "!--x,/a,?b"
        << ""
        << ""
        << "" << QStringList{"<&#33;--x class", "<&#47;a class", "<&#63;b class"};
    // Markup characters inside a piece become entities.
    QTest::newRow("piece with markup as text") << "1<b>&"
                                               << ""
                                               << ""
                                               << "" << QStringList{"<1&lt;b&gt;&amp; class"};
}

// Whatever is typed, each text stays in its own place in the page: the view
// once followed a typed refresh to a local file.
void TestComposer::typedTextStaysInItsPlace()
{
    QFETCH(QString, selector);
    QFETCH(QString, className);
    QFETCH(QString, declarations);
    QFETCH(QString, value);
    QFETCH(QStringList, inPage);
    // Each case fills the selector, class and declaration boxes, fixes the property at color: and
    // puts the typed value in the text box.
    const PreviewInput input{selector, className, "", declarations, QStringLiteral("color:"), {value, "", false}};
    const QString page = previewPage(input);
    // previewPageFault checks the built page against its input and returns an empty string when it
    // finds nothing wrong. Otherwise its text is printed with the page.
    const QString fault = previewPageFault(input, page);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QLatin1Char('\n') + page));
    for (const QString &text : inPage)
        QVERIFY2(page.contains(text), qPrintable(text + QLatin1String("\nnot in\n") + page));
}

QTEST_APPLESS_MAIN(TestComposer)
#include "tst_composer.moc"
