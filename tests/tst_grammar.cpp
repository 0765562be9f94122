/*
 * Tests the CSS value checker against a grammar file that initTestCase reads once into m_grammar,
 * which every later slot then reads. Data-driven rows check checkValue's verdict and reason for
 * combinators, repetitions, ranges, units, colours, math functions and global keywords. Other
 * slots cover values the checker declines to judge, the wording of reasons in Czech, English and a
 * translated table, and !important, which is handled by checkDeclaration and not by checkValue.
 * The rest covers bounded work on very large inputs, the tokenizer, whole-sheet reports with line
 * and column, example values, completion keywords, the incremental DeclarationChecker and the exit
 * codes of checkFiles.
 */
#include "grammar/CheckFiles.h"
#include "grammar/CssTokenizer.h"
#include "grammar/DeclarationChecker.h"
#include "grammar/ExampleValues.h"
#include "grammar/Grammar.h"
#include "grammar/SyntaxKeywords.h"
#include "grammar/ValueCheck.h"

#include <QTest>

class TestGrammar : public QObject
{
    Q_OBJECT

    Grammar m_grammar;

private slots:
    // Qt Test runs this before any other slot, so every test sees the same loaded grammar. The run
    // stops early if the file at the build-supplied GRAMMAR_FILE path cannot be read, has any line
    // the reader rejected, or holds 400 property names or fewer.
    void initTestCase()
    {
        m_grammar = Grammar::read(QStringLiteral(GRAMMAR_FILE));
        QVERIFY(m_grammar.ok());
        QCOMPARE(m_grammar.badLines(), 0);
        QVERIFY(m_grammar.propertyNames().size() > 400);
    }

    // Each row is a property, a value and whether checkValue must accept it. The row is named
    // "property: value", so a failing row points straight at its input.
    void values_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");

        // The literals are converted from UTF-8, so values with non-ASCII text, such as the arrow
        // in the content row, keep their characters.
        const auto row = [](const char *p, const char *v, bool ok) {
            QTest::addRow("%s: %s", p, v) << QString::fromUtf8(p) << QString::fromUtf8(v) << ok;
        };
        // keywords and alternatives
        row("display", "flex", true);
        // Keywords match in any letter case. A vendor-prefixed keyword is not in the grammar, so
        // it fails like a misspelling.
        row("display", "FLEX", true);
        row("display", "flexx", false);
        row("display", "-webkit-box", false);
        // juxtaposition and ||
        row("display", "inline flex", true);
        // The two display keywords may come in either order, but the same keyword twice is
        // rejected.
        row("display", "flex inline", true);
        row("display", "flex flex", false);
        row("border", "1px solid red", true);
        // The parts of border match in any order, but two lengths fail because the length slot
        // takes one value.
        row("border", "red solid 1px", true);
        row("border", "1px 2px solid", false);
        // &&
        row("border-image-slice", "10 fill", true);
        // With &&, both parts are required and may come in either order, so "fill" on its own
        // lacks its numbers.
        row("border-image-slice", "fill 10 20%", true);
        row("border-image-slice", "fill", false);
        // {A,B}
        row("margin", "1px 2px 3px 4px", true);
        // margin takes one to four values, so a fifth fails. An empty value fails too.
        row("margin", "1px 2px 3px 4px 5px", false);
        row("margin", "auto 10%", true);
        row("margin", "10pxx", false);
        row("margin", "", false);
        // #, comma lists and their edges
        row("font-family", "Arial, \"Times New Roman\", serif", true);
        // A comma list rejects a trailing or a leading comma. It also rejects a comma where the
        // grammar has none, as margin shows below.
        row("font-family", "Arial,", false);
        row("font-family", ", Arial", false);
        row("transition-property", "opacity, transform", true);
        row("margin", "1px, 2px", false);
        // ?, * and +
        row("box-shadow", "1px 2px red", true);
        row("box-shadow", "inset 1px 2px 3px 4px rgba(0,0,0,.5), 0 0 2px blue", true);
        // box-shadow needs at least two lengths, so one length alone fails.
        row("box-shadow", "1px", false);
        row("text-shadow", "1px 1px 2px black, 0 0 1em red", true);
        row("grid-template-columns", "[full-start] minmax(1em, 1fr) [main-start] repeat(3, 200px) [full-end]", true);
        row("grid-template-columns", "repeat(auto-fill, minmax(100px, 1fr))", true);
        // ranges
        row("padding", "-1px", false);
        row("padding", "0", true);
        row("line-height", "1.5", true);
        row("opacity", "0.5", true);
        row("z-index", "10", true);
        row("z-index", "1.5", false);
        row("z-index", "-3", true);
        row("order", "1e3", false);
        row("border-bottom-left-radius", "-4px", false);
        row("animation-duration", "-1s", false);
        // units and numbers
        row("width", "10px", true);
        row("width", "10PX", true);
        // A bare number is no length here, while 0 passes for padding above. deg is an angle, so
        // it fails for width and is what rotate() expects.
        row("width", "10", false);
        row("width", "1e2em", true);
        row("width", "10vmin", true);
        row("width", "10deg", false);
        row("transform", "rotate(45deg)", true);
        row("transform", "rotate(45px)", false);
        row("transition-duration", "200ms", true);
        // A duration needs its unit, so a bare 2 fails.
        row("transition-duration", "2", false);
        row("grid-template-columns", "1fr 2fr", true);
        // strings, urls, identifiers
        row("content", "\"→\"", true);
        row("background-image", "url(a.png)", true);
        row("background-image", "url('a b.png')", true);
        // An unquoted url with a space inside is a bad-url token and fails. A quoted url may hold
        // spaces.
        row("background-image", "url(a b.png)", false);
        row("animation-name", "slide-in", true);
        // A global keyword counts only as the whole value, so inherit inside an animation-name
        // list fails.
        row("animation-name", "inherit, slide", false);
        // colours in every form
        row("color", "red", true);
        row("color", "transparent", true);
        row("color", "currentcolor", true);
        row("color", "#abc", true);
        row("color", "#abcd", true);
        row("color", "#aabbcc", true);
        row("color", "#aabbccdd", true);
        // Hex colours take 3, 4, 6 or 8 hex digits. Five digits, or letters outside a–f, fail.
        row("color", "#abcde", false);
        row("color", "#ggg", false);
        row("color", "rgb(1, 2, 3)", true);
        row("color", "rgb(1 2 3 / 50%)", true);
        row("color", "rgba(0,0,0,.5)", true);
        // The comma form of rgb needs all three channels.
        row("color", "rgb(1, 2)", false);
        row("color", "hsl(120deg 100% 50%)", true);
        row("color", "hsl(120, 100%, 50%)", true);
        row("color", "hwb(90 10% 10%)", true);
        row("color", "lab(50% 40 59.5)", true);
        row("color", "oklch(70% 0.1 200 / .5)", true);
        row("color", "color(display-p3 1 0.5 0)", true);
        row("color", "color-mix(in srgb, red 40%, blue)", true);
        row("color", "redd", false);
        // math functions
        row("width", "calc(100% - 10px)", true);
        // Inside calc the minus needs whitespace on both sides. Adding a length to a bare number
        // fails, while multiplying a length by a number keeps the length type.
        row("width", "calc(100% -10px)", false);
        row("width", "calc(1px + 2)", false);
        row("width", "calc(2 * 3px)", true);
        row("width", "calc((1px + 2px) / 2)", true);
        row("width", "min(10px, 5vw)", true);
        row("width", "max(10px, 50%)", true);
        row("width", "clamp(1rem, 2.5vw, 2rem)", true);
        // clamp needs exactly three arguments, so two fail.
        row("width", "clamp(1rem, 2.5vw)", false);
        // A math function takes the type of its result: calc of two numbers fits the integer
        // z-index, and calc of two lengths does not.
        row("z-index", "calc(1 + 2)", true);
        row("z-index", "calc(1px + 2px)", false);
        row("transform", "rotate(calc(1turn / 4))", true);
        row("width", "round(up, 10.5px, 1px)", true);
        row("opacity", "sin(30deg)", true);
        // global keywords, alone only
        row("margin", "inherit", true);
        row("color", "initial", true);
        row("display", "unset", true);
        row("width", "revert-layer", true);
        // Combining a global keyword with anything else fails.
        row("margin", "inherit 1px", false);
        // !important is the declaration's business
        row("color", "red !important", false);
        // unknown properties
        row("colour", "red", false);
        // A vendor-prefixed property is reported as unknown, just like a misspelt one.
        row("-webkit-appearance", "none", false);
    }
    // Both halves of the verdict are checked: an accepted value must come with an empty reason,
    // and a rejected one with some reason.
    void values()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        const ValueVerdict v = checkValue(m_grammar, property, value);
        QCOMPARE(v.state, valid ? ValueVerdict::Valid : ValueVerdict::Invalid);
        QCOMPARE(v.reason.isEmpty(), valid);
    }

    // For these values the verdict must be NotJudged, neither Valid nor Invalid. They are var(),
    // env() even when nested inside calc, attr(), and a run of 200 unclosed parentheses.
    void notJudged_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::newRow("var") << "margin"
                             << "var(--gap) 1px";
        QTest::newRow("env nested") << "padding"
                                    << "calc(env(safe-area-inset-top) + 1px)";
        QTest::newRow("attr") << "width"
                              << "attr(data-w px)";
        QTest::newRow("deep nesting") << "width" << QString(200, u'(');
    }
    void notJudged()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QCOMPARE(checkValue(m_grammar, property, value).state, ValueVerdict::NotJudged);
    }

    // A custom property, with its leading --, is Valid even when its value holds braces.
    void customPropertyTakesAnything()
    {
        QCOMPARE(checkValue(m_grammar, QStringLiteral("--brand"), QStringLiteral("{ whatever }")).state,
                 ValueVerdict::Valid);
    }

    // A reason lists what was expected, with the last alternative joined by the language's "or"
    // word, then quotes what was found. The vendor row shows the list cut to four names followed
    // by an ellipsis, and a prefix noting that the notation is browser-specific. A vendor function
    // is quoted with (…) in that prefix but quoted in full as the found item.
    void reasons_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("margin") << "margin"
                                << "10pxx"
                                << "očekáváno <length-percentage>, auto nebo <anchor-size()>, nalezeno „10pxx“";
        QTest::newRow("extra") << "color"
                               << "red blue"
                               << "očekáván konec hodnoty, nalezeno „blue“";
        QTest::newRow("vendor") << "display"
                                << "-webkit-box"
                                << "„-webkit-box“ je zápis jen pro některé prohlížeče; očekáváno "
                                   "<display-outside>, <display-inside>, <display-listitem>, <display-internal> "
                                   "nebo …, nalezeno „-webkit-box“";
        QTest::newRow("vendor function") << "background-image"
                                         << "-webkit-linear-gradient(red, blue)"
                                         << "„-webkit-linear-gradient(…)“ je zápis jen pro některé prohlížeče; "
                                            "očekáváno <bg-image>, nalezeno „-webkit-linear-gradient(red, blue)“";
        QTest::newRow("inside a function") << "color"
                                           << "rgb(1, 2)"
                                           << "očekáváno „,“, nalezeno „)“";
        // When the value ends too early, the reason names the end of the value instead of a found
        // item. The expected types carry their allowed range, here [0,∞].
        QTest::newRow("end") << "border-image-slice"
                             << "fill"
                             << "očekáváno <number [0,∞]> nebo <percentage [0,∞]>, nalezen konec hodnoty";
        // A value of only spaces gets its own empty-value reason, not an "expected … found" one.
        QTest::newRow("empty") << "color"
                               << "  "
                               << "prázdná hodnota";
        QTest::newRow("unknown") << "colour"
                                 << "red"
                                 << "neznámá vlastnost";
    }
    void reasons()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        QCOMPARE(checkValue(m_grammar, property, value).reason, reason);
    }

    // GrammarTexts::english() gives English wording and curly quotes. The default texts used
    // elsewhere are Czech, with „“ quotes.
    void englishReason()
    {
        QCOMPARE(
            checkValue(m_grammar, QStringLiteral("width"), QStringLiteral("auto auto"), GrammarTexts::english()).reason,
            QStringLiteral("expected the end of the value, found “auto”"));
    }

    // A language file's texts replace the Czech ones where it has them.
    void translatedTexts()
    {
        // Id 300 supplies the "expected %1, found %2" pattern and id 303 the joining word. The
        // lookup returns an empty string for every other id, and those texts stay Czech, as
        // unknownProperty shows. The „“ quotes around x also stay, so they are not part of the
        // pattern.
        const QHash<int, QString> file = {{300, QStringLiteral("want %1, got %2")}, {303, QStringLiteral("or")}};
        const GrammarTexts t = GrammarTexts::translated([&file](int id) { return file.value(id); });
        QCOMPARE(checkValue(m_grammar, QStringLiteral("margin"), QStringLiteral("x"), t).reason,
                 QStringLiteral("want <length-percentage>, auto or <anchor-size()>, got „x“"));
        QCOMPARE(t.unknownProperty, GrammarTexts::czech().unknownProperty);
    }

    // checkDeclaration accepts one trailing !important, with space after the ! and in any case. A
    // second one fails, and so does !important with no value before it.
    void importantBelongsToTheDeclaration_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "red !important" << true;
        QTest::newRow("spaced, any case") << "red ! IMPORTANT " << true;
        QTest::newRow("twice") << "red !important !important" << false;
        QTest::newRow("alone") << "!important" << false;
    }
    void importantBelongsToTheDeclaration()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(checkDeclaration(m_grammar, QStringLiteral("color"), value).state,
                 valid ? ValueVerdict::Valid : ValueVerdict::Invalid);
    }

    // Inputs built to make a naive matcher explode end in bounded time.
    void workIsBounded()
    {
        // Each input here is far larger than any real value. The test only demands that an answer
        // comes back at all, so a matcher that tried every way of splitting the tokens would never
        // let it finish.
        QString many;
        for (int i = 0; i < 2000; ++i)
            many += QStringLiteral("1px ");
        QCOMPARE(checkValue(m_grammar, QStringLiteral("margin"), many).state, ValueVerdict::Invalid);
        QString list;
        for (int i = 0; i < 300; ++i)
            list += QStringLiteral("a b c d e f, ");
        // Only "not Valid" is required, so either Invalid or NotJudged passes; the checker may
        // give up on this list.
        const ValueVerdict v = checkValue(m_grammar, QStringLiteral("grid-template-areas"), list);
        QVERIFY(v.state != ValueVerdict::Valid);
        QString shadows;
        for (int i = 0; i < 200; ++i)
            shadows += QStringLiteral("1px 1px 1px 1px red inset,");
        // Drops the trailing comma left by the loop, which would otherwise make the shadow list
        // invalid.
        shadows.chop(1);
        // Two hundred valid shadows must not be rejected, but NotJudged is allowed here as well as
        // Valid.
        QVERIFY(checkValue(m_grammar, QStringLiteral("box-shadow"), shadows).state != ValueVerdict::Invalid);
    }

    // The expected token types are written space-separated, using the names from the table in
    // tokenizer().
    void tokenizer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("types");
        QTest::newRow("dimension") << "10px"
                                   << "Dimension";
        // A sign, a fraction and a signed exponent still form a single Percentage token.
        QTest::newRow("signed exponent") << "-1.5e+3%"
                                         << "Percentage";
        QTest::newRow("ident minus") << "-webkit-box"
                                     << "Ident";
        QTest::newRow("number then ident") << "10 px"
                                           << "Number Whitespace Ident";
        // An unquoted url, even with spaces around its body, is one Url token. With a quoted body
        // it splits into Function, String and CloseParen.
        QTest::newRow("url") << "url( a.png )"
                             << "Url";
        QTest::newRow("url string") << "url('a.png')"
                                    << "Function String CloseParen";
        // A space inside an unquoted url turns the whole thing into one BadUrl token.
        QTest::newRow("bad url") << "url(a b)"
                                 << "BadUrl";
        // The newline ends the string as BadString, and tokenizing resumes: the newline is
        // whitespace, b is an identifier, and the lone closing quote opens a String that runs to
        // the end.
        QTest::newRow("bad string") << "'a\nb'"
                                    << "BadString Whitespace Ident String";
        // A comment disappears without leaving whitespace, so a and b come out as two adjacent
        // identifiers.
        QTest::newRow("comment") << "a/**/b"
                                 << "Ident Ident";
        QTest::newRow("hash") << "#1a"
                              << "Hash";
        // An escape can begin an identifier where a digit would otherwise start a number. The
        // single space after the hex escape ends the escape and produces no token.
        QTest::newRow("escape") << "\\31 0"
                                << "Ident";
        QTest::newRow("cdc") << "-->"
                             << "CDC";
        QTest::newRow("delims") << "+ / ."
                                << "Delim Whitespace Delim Whitespace Delim";
    }
    void tokenizer()
    {
        QFETCH(QString, text);
        QFETCH(QString, types);
        // The table is indexed by CssToken::type, so its order must follow that enum exactly. A
        // new token type needs its name at the same position.
        static const char *names[] = {"Ident",      "Function",   "AtKeyword",  "Hash",       "String",
                                      "BadString",  "Url",        "BadUrl",     "Delim",      "Number",
                                      "Percentage", "Dimension",  "Whitespace", "CDO",        "CDC",
                                      "Colon",      "Semicolon",  "Comma",      "OpenSquare", "CloseSquare",
                                      "OpenParen",  "CloseParen", "OpenCurly",  "CloseCurly"};
        QStringList got;
        for (const CssToken &t : tokenizeCss(text))
            got << QLatin1String(names[t.type]);
        QCOMPARE(got.join(u' '), types);
    }

    // Each report line is "line:column: property: reason", both counted from 1, with the column
    // pointing at the property name. A valid sheet gives an empty list.
    void sheetLines_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("valid") << "a { color: red; margin: 0 auto !important }" << QStringList();
        QTest::newRow("line and column")
            << "a {\n  color: red;\n  margin: 10pxx;\n}"
            << QStringList{"3:3: margin: očekáváno <length-percentage>, auto nebo <anchor-size()>, "
                           "nalezeno „10pxx“"};
        QTest::newRow("CR, CR LF and form feed end lines")
            << "a{\rcolor:red;\r\n\fb{ displayy: block }" << QStringList{"4:4: displayy: neznámá vlastnost"};
        // The emoji is two UTF-16 units but counts as one column. Counting it as two would put
        // width at 17, not 16.
        QTest::newRow("columns count characters") << "a{content:'😀'; width: 1}"
                                                  << QStringList{"1:16: width: očekáváno auto, <length-percentage>, "
                                                                 "min-content, max-content nebo …, nalezeno „1“"};
        // Rules inside @media and nested & rules are checked too. In "@media print { a { color",
        // the c of color is the 20th character.
        QTest::newRow("media and nesting") << "@media print { a { color: bluu } } b { &:hover { width: x } }"
                                           << QStringList{"1:20: color: očekáváno <color>, nalezeno „bluu“",
                                                          "1:50: width: očekáváno auto, <length-percentage>, "
                                                          "min-content, max-content nebo …, nalezeno „x“"};
        // Declarations inside @font-face are descriptors, so src and font-display are not checked
        // against the property grammar.
        QTest::newRow("descriptors are not properties")
            << "@font-face { src: url(a.woff); font-display: swap }" << QStringList();
        QTest::newRow("vendor property") << "a { -moz-foo: 1 }" << QStringList{"1:5: -moz-foo: neznámá vlastnost"};
    }
    void sheetLines()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, lines);
        QCOMPARE(checkSheetText(sheet, m_grammar, GrammarTexts::czech()), lines);
    }

    // Each listed value must be among what exampleValues returns; other values may appear as well.
    void examples_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("examples");
        QTest::newRow("width") << "width" << QStringList{"auto", "10px", "min-content", "max-content"};
        QTest::newRow("margin") << "margin" << QStringList{"10px"};
        QTest::newRow("color") << "color" << QStringList{"#FF8000"};
        QTest::newRow("comma left out with the part before it") << "background" << QStringList{"url(obrazek.png)"};
        QTest::newRow("border") << "border" << QStringList{"10px", "10px none #FF8000"};
    }
    // On failure the message shows every value returned, joined with " | ".
    void examples()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, examples);
        const QStringList got = exampleValues(m_grammar, property);
        for (const QString &e : examples)
            QVERIFY2(got.contains(e), qPrintable(got.join(QStringLiteral(" | "))));
    }

    // Nearly every property gets a value the checker accepts.
    void examplesCoverTheCatalogue()
    {
        // A property with no example under a limit of 1 is collected into the list. Fewer than one
        // in fifty may lack one: with 500 properties, 9 would pass and 10 would fail.
        QStringList without;
        for (const QString &p : m_grammar.propertyNames())
            if (exampleValues(m_grammar, p, 1).isEmpty())
                without << p;
        QVERIFY2(without.size() * 50 < m_grammar.propertyNames().size(), qPrintable(without.join(u' ')));
    }

    // For width, the first four keywords and their order are fixed. For border, keywords from its
    // width, style and colour parts must all be offered, with currentColor spelt in that case.
    void keywordsForCompletion()
    {
        const QStringList width = allowedKeywords(m_grammar, QStringLiteral("width"));
        QCOMPARE(width.mid(0, 4), (QStringList{"auto", "min-content", "max-content", "fit-content"}));
        QVERIFY(!width.contains(QStringLiteral("px"))); // units are not keywords
        const QStringList border = allowedKeywords(m_grammar, QStringLiteral("border"));
        for (const char *k : {"thin", "solid", "red", "currentColor"})
            QVERIFY2(border.contains(QLatin1String(k)), k);
    }

    void declarationMarks()
    {
        // The checker holds its grammar through a shared pointer to const, here a copy of
        // m_grammar.
        DeclarationChecker checker(std::make_shared<const Grammar>(m_grammar));
        const QString list = QStringLiteral("color: redd;\nmargin: 0;\ncolour: red;\nwidth: ;\n");
        // Three of the four declarations are marked: the bad value redd, the unknown property
        // colour, and width, which has no value and is marked on its name.
        const auto marks = checker.marks(list, DeclarationChecker::Text::Declarations);
        QCOMPARE(marks.size(), size_t(3));
        QCOMPARE(list.mid(marks[0].start, marks[0].end - marks[0].start), QStringLiteral("redd"));
        QCOMPARE(marks[0].reason, QStringLiteral("očekáváno <color>, nalezeno „redd“"));
        QCOMPARE(list.mid(marks[1].start, marks[1].end - marks[1].start), QStringLiteral("colour"));
        QCOMPARE(list.mid(marks[2].start, marks[2].end - marks[2].start), QStringLiteral("width"));
        // The first pass checks all four declarations.
        QCOMPARE(checker.checksDone(), 4);

        // An edit elsewhere checks only the declaration that changed.
        const QString edited = QStringLiteral("color: redd;\nmargin: 0 auto;\ncolour: red;\nwidth: ;\n");
        QCOMPARE(checker.marks(edited, DeclarationChecker::Text::Declarations).size(), size_t(3));
        // 4 + 1 = 5: only the changed margin is checked again, yet all three marks still come
        // back.
        QCOMPARE(checker.checksDone(), 5);

        // An unclosed function closes at the end of the list; a stray brace ends nothing.
        const QString unclosed = QStringLiteral("} margin: calc(1px + 2em");
        // The leading } does not end the list, so margin is still checked. Its calc is taken as
        // closed at the end of the text, so nothing is marked.
        QCOMPARE(checker.marks(unclosed, DeclarationChecker::Text::Declarations).size(), size_t(0));
        const QString unclosedBad = QStringLiteral("margin: 1px; } width: calc(1px + 2");
        const auto bad = checker.marks(unclosedBad, DeclarationChecker::Text::Declarations);
        QCOMPARE(bad.size(), size_t(1));
        // calc(1px + 2) mixes a length and a number. Because the function never closes, its mark
        // runs to the very end of the text.
        QCOMPARE(bad[0].end, int(unclosedBad.size()));

        const QString sheet = QStringLiteral("a { color: redd }");
        // In Sheet mode declarations are found inside rule blocks, and the mark covers only the
        // value.
        const auto inSheet = checker.marks(sheet, DeclarationChecker::Text::Sheet);
        QCOMPARE(inSheet.size(), size_t(1));
        QCOMPARE(sheet.mid(inSheet[0].start, inSheet[0].end - inSheet[0].start), QStringLiteral("redd"));
    }

    // checkFiles returns 0 when every file is clean, 1 when a file has problems, and 2 when a file
    // cannot be read. Problems go to the first stream as "path:line:column: …" and read errors to
    // the second as "path: …".
    void checkFilesExitStatus()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.css"));
        const QString bad = dir.filePath(QStringLiteral("bad.css"));
        QFile g(good);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("a { color: red }\n");
        g.close();
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("a {\n display: flexx }\n");
        b.close();
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        QCOMPARE(checkFiles({good}, m_grammar, o, e), 0);
        // A clean file writes nothing to the output stream.
        QCOMPARE(out, QString());
        QCOMPARE(checkFiles({good, bad}, m_grammar, o, e), 1);
        QVERIFY(out.startsWith(bad + QStringLiteral(":2:2: display: očekáváno ")));
        // Exactly one report line: only the bad file has a problem, and it has one.
        QCOMPARE(out.count(u'\n'), 1);
        // The streams keep what earlier calls wrote, so out still holds the bad file's line. A
        // file that cannot be read makes the status 2 even though another file has problems.
        QCOMPARE(checkFiles({bad, dir.filePath(QStringLiteral("missing.css"))}, m_grammar, o, e), 2);
        QVERIFY(err.startsWith(dir.filePath(QStringLiteral("missing.css")) + QStringLiteral(": ")));
    }
};

QTEST_GUILESS_MAIN(TestGrammar)
#include "tst_grammar.moc"
