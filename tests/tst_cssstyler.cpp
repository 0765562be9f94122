/*
 * Tests the CSS colouring function styleCss: a small keyword set is used, and the style given to
 * each byte of the text is checked. styleLines colours the lines in order and carries the
 * CssStylerState from one line to the next only in its packed int form, the form the editor keeps.
 * styleOf then reads back one word's style. The data-driven test covers selectors, properties,
 * values, strings, comments and at-rules. Two more tests check that line-by-line colouring matches
 * colouring the text in one piece, and that a state survives packing.
 */
#include "editor/CssStyler.h"

#include <QTest>

// The sheet editor's colouring, as a pure function over lines of text.
class TestCssStyler : public QObject
{
    Q_OBJECT
private slots:
    void wordsGetTheirStyle_data();
    void wordsGetTheirStyle();
    void stateCarriesOverLines();
    void stateSurvivesPacking();
};

namespace {

CssWords words()
{
    // The lists are space-separated, and only these names count as known; any other name, such as
    // "colour", is styled as unknown.
    CssKeywords k;
    k.css1Properties = "color font-family";
    k.css3Properties = "opacity";
    k.vendorProperties = "-webkit-line-clamp";
    k.pseudoClasses = "hover not";
    k.pseudoElements = "before";
    return CssWords(k);
}

// Styles the lines one after another, the state kept between them as the
// editor keeps it: packed into its line state.
QByteArray styleLines(const QList<QByteArray> &lines)
{
    const CssWords known = words();
    QByteArray all;
    // The first line also starts from a default state that has been packed and unpacked, the same
    // path every later line takes.
    int packed = CssStylerState().pack();
    for (const QByteArray &line : lines) {
        CssStylerState state = CssStylerState::unpack(packed);
        // Every byte starts at -1, so any byte the styler leaves unset can be found afterwards.
        QByteArray styles(line.size(), char(-1));
        styleCss(line, known, state, styles.data());
        all += styles;
        packed = state.pack();
    }
    return all;
}

// The style of every byte of the last occurrence of word; -1 when they differ.
int styleOf(const QByteArray &text, const QByteArray &styles, const QByteArray &word)
{
    // lastIndexOf is used so that a word which also appears earlier, such as the value "a" after
    // the element "a", is found at its later place.
    const qsizetype at = text.lastIndexOf(word);
    if (at < 0)
        return -2;
    const char first = styles.at(at);
    for (qsizetype i = at; i < at + word.size(); ++i) {
        if (styles.at(i) != first)
            return -1;
    }
    return first;
}

} // namespace

void TestCssStyler::wordsGetTheirStyle_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("style");
    using namespace CssStyle;
    QTest::newRow("element") << QByteArray("div > p {}") << QByteArray("div") << int(Tag);
    QTest::newRow("class") << QByteArray("p.note {}") << QByteArray(".note") << int(ClassSelector);
    QTest::newRow("id") << QByteArray("#top {}") << QByteArray("#top") << int(IDSelector);
    QTest::newRow("known pseudo-class") << QByteArray("a:hover {}") << QByteArray(":hover") << int(PseudoClass);
    QTest::newRow("unknown pseudo-class")
        << QByteArray("a:hoover {}") << QByteArray(":hoover") << int(UnknownPseudoClass);
    QTest::newRow("pseudo-element") << QByteArray("p::before {}") << QByteArray("::before") << int(PseudoElement);
    QTest::newRow("vendor pseudo-element")
        << QByteArray("p::-webkit-scrollbar {}") << QByteArray("::-webkit-scrollbar") << int(ExtendedPseudoElement);
    QTest::newRow("inside :not()") << QByteArray("a:not(.x) {}") << QByteArray(".x") << int(ClassSelector);
    QTest::newRow("attribute") << QByteArray("a[href^=\"x\"] {}") << QByteArray("href") << int(Attribute);
    QTest::newRow("attribute value") << QByteArray("a[href^=\"x\"] {}") << QByteArray("\"x\"")
                                     << int(DoubleQuotedString);
    QTest::newRow("known property") << QByteArray("a{color:red}") << QByteArray("color") << int(CSS1Property);
    QTest::newRow("property in capitals") << QByteArray("A{COLOR:red}") << QByteArray("COLOR") << int(CSS1Property);
    QTest::newRow("CSS3 property") << QByteArray("a{opacity:1}") << QByteArray("opacity") << int(CSS3Property);
    QTest::newRow("vendor property") << QByteArray("a{-webkit-line-clamp:2}") << QByteArray("-webkit-line-clamp")
                                     << int(ExtendedCSSProperty);
    QTest::newRow("unknown property") << QByteArray("a{colour:red}") << QByteArray("colour") << int(UnknownProperty);
    QTest::newRow("custom property") << QByteArray("a{--gap:1px}") << QByteArray("--gap") << int(Variable);
    QTest::newRow("value") << QByteArray("a{color:red}") << QByteArray("red") << int(Value);
    // A -1 style asks for a special check: "a}" finds the final "a", and only its first byte must
    // be styled as a value.
    QTest::newRow("element name as value") << QByteArray("a{font-family:a}") << QByteArray("a}") << -1;
    QTest::newRow("!important") << QByteArray("a{color:red !important}") << QByteArray("!important") << int(Important);
    // A space after "!" and capital letters still count as Important.
    QTest::newRow("! important") << QByteArray("a{color:red ! IMPORTANT}") << QByteArray("! IMPORTANT")
                                 << int(Important);
    // The escaped quote does not end the string, so the whole literal keeps one style.
    QTest::newRow("string with an escaped quote")
        << QByteArray("a{content:'it\\'s'}") << QByteArray("'it\\'s'") << int(SingleQuotedString);
    // A brace inside a comment opens no block, so "b" is still read as a selector.
    QTest::newRow("comment hides a brace") << QByteArray("/* a { */ b{}") << QByteArray("b") << int(Tag);
    QTest::newRow("comment in a value") << QByteArray("a{color:/*x*/red}") << QByteArray("/*x*/") << int(Comment);
    QTest::newRow("@media") << QByteArray("@media screen{a{color:red}}") << QByteArray("@media") << int(MediaRule);
    QTest::newRow("@media's query") << QByteArray("@media screen{a{}}") << QByteArray("screen") << int(MediaRule);
    QTest::newRow("rule inside @media") << QByteArray("@media screen{a{color:red}}") << QByteArray("a") << int(Tag);
    QTest::newRow("declaration inside @media")
        << QByteArray("@media screen{a{color:red}}") << QByteArray("color") << int(CSS1Property);
    QTest::newRow("after @media's block") << QByteArray("@media screen{a{}}b{}") << QByteArray("b") << int(Tag);
    QTest::newRow("@font-face holds declarations")
        << QByteArray("@font-face{font-family:x}") << QByteArray("font-family") << int(CSS1Property);
    QTest::newRow("after @import") << QByteArray("@import url(x.css);b{}") << QByteArray("b") << int(Tag);
    QTest::newRow("@import's URL") << QByteArray("@import url(x.css);") << QByteArray("url(x.css)") << int(AtRule);
    // Inside @keyframes, the step "50%" is styled as a selector.
    QTest::newRow("keyframe selector") << QByteArray("@keyframes k{50%{opacity:0}}") << QByteArray("50%") << int(Tag);
    QTest::newRow("declaration in a keyframe")
        << QByteArray("@keyframes k{50%{opacity:0}}") << QByteArray("opacity") << int(CSS3Property);
    // A stray closing brace at top level does not stop the next rule's property from being
    // recognised.
    QTest::newRow("stray closing brace") << QByteArray("}a{color:red}") << QByteArray("color") << int(CSS1Property);
    QTest::newRow("second rule") << QByteArray("a{color:red}b{color:red}") << QByteArray("b") << int(Tag);
}

void TestCssStyler::wordsGetTheirStyle()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, word);
    QFETCH(int, style);
    const QByteArray styles = styleLines({text});
    // Every byte of the text must have been given some style.
    QVERIFY(!styles.contains(char(-1))); // every byte styled
    if (style == -1)                     // "a" as a value is not an element
        QCOMPARE(styles.at(text.lastIndexOf(word)), char(CssStyle::Value));
    else
        QCOMPARE(styleOf(text, styles, word), style);
}

void TestCssStyler::stateCarriesOverLines()
{
    const QList<QByteArray> lines = {
        "/* a comment\n", "over { lines */ a,\n", "b {\n", "  color: red;\n", "  colour: blue\n", "}\n", "c{}\n"};
    const QByteArray text = lines.join();
    const QByteArray styles = styleLines(lines);
    QCOMPARE(styleOf(text, styles, "over { lines */"), int(CssStyle::Comment));
    // "b {" spans several styles, so styleOf gives -1 and only its first byte is checked as Tag.
    QCOMPARE(styleOf(text, styles, "b {"), -1); // the element, then a blank and an operator
    QCOMPARE(styles.at(text.indexOf("b {")), char(CssStyle::Tag));
    QCOMPARE(styleOf(text, styles, "color"), int(CssStyle::CSS1Property));
    QCOMPARE(styleOf(text, styles, "colour"), int(CssStyle::UnknownProperty));
    QCOMPARE(styleOf(text, styles, "blue"), int(CssStyle::Value));
    QCOMPARE(styleOf(text, styles, "c"), int(CssStyle::Tag));
    // The same text in one piece is coloured the same.
    QCOMPARE(styleLines({text}), styles);
}

void TestCssStyler::stateSurvivesPacking()
{
    CssStylerState deep;
    deep.mode = CssStylerState::Mode::Value;
    deep.comment = true;
    deep.preludeIsMedia = true;
    deep.preludeHoldsRules = true;
    // Depth 19 is paired with a 19-bit pattern, so every field, including the deepest bit, must
    // survive the round trip.
    deep.depth = 19;
    deep.ruleBlocks = 0b1010110011110000101;
    QCOMPARE(CssStylerState::unpack(deep.pack()), deep);
    // The default state must also round-trip unchanged.
    QCOMPARE(CssStylerState::unpack(CssStylerState().pack()), CssStylerState());
    QVERIFY(deep.pack() >= 0); // Scintilla keeps it as an int
}

// No application object is created, since the styler is tested as a plain function over bytes.
QTEST_APPLESS_MAIN(TestCssStyler)
#include "tst_cssstyler.moc"
