/*
 * Supplies the fixed list of HTML element names offered in the selector control. It reads no file,
 * so the list does not depend on the catalogue or any other data file.
 */
#include "SelectorElements.h"

// Each call builds the list afresh, with the names in lower case and in alphabetical order.
// QStringLiteral makes each string at compile time, so filling the list converts no text at run
// time.
QStringList selectorElements()
{
    // Besides the elements in current use, the list keeps names from older HTML such as applet,
    // center, font, frame, frameset and strike, so sheets written for older pages can still choose
    // them. A new name keeps the list sorted only if it goes in its alphabetical place.
    return {
        QStringLiteral("a"),        QStringLiteral("abbr"),     QStringLiteral("acronym"),  QStringLiteral("address"),
        QStringLiteral("applet"),   QStringLiteral("area"),     QStringLiteral("b"),        QStringLiteral("bdo"),
        QStringLiteral("big"),      QStringLiteral("blockquote"), QStringLiteral("body"),   QStringLiteral("br"),
        QStringLiteral("button"),   QStringLiteral("caption"),  QStringLiteral("center"),   QStringLiteral("cite"),
        QStringLiteral("code"),     QStringLiteral("col"),      QStringLiteral("colgroup"), QStringLiteral("dd"),
        QStringLiteral("del"),      QStringLiteral("dfn"),      QStringLiteral("dir"),      QStringLiteral("div"),
        QStringLiteral("dl"),       QStringLiteral("dt"),       QStringLiteral("em"),       QStringLiteral("fieldset"),
        QStringLiteral("font"),     QStringLiteral("form"),     QStringLiteral("frame"),    QStringLiteral("frameset"),
        QStringLiteral("h1"),       QStringLiteral("h2"),       QStringLiteral("h3"),       QStringLiteral("h4"),
        QStringLiteral("h5"),       QStringLiteral("h6"),       QStringLiteral("head"),     QStringLiteral("hr"),
        QStringLiteral("html"),     QStringLiteral("i"),        QStringLiteral("iframe"),   QStringLiteral("img"),
        QStringLiteral("input"),    QStringLiteral("ins"),      QStringLiteral("kbd"),      QStringLiteral("label"),
        QStringLiteral("legend"),   QStringLiteral("li"),       QStringLiteral("map"),      QStringLiteral("menu"),
        QStringLiteral("noframes"), QStringLiteral("object"),   QStringLiteral("ol"),       QStringLiteral("optgroup"),
        QStringLiteral("option"),   QStringLiteral("p"),        QStringLiteral("pre"),      QStringLiteral("q"),
        QStringLiteral("s"),        QStringLiteral("samp"),     QStringLiteral("select"),   QStringLiteral("small"),
        QStringLiteral("span"),     QStringLiteral("strike"),   QStringLiteral("strong"),   QStringLiteral("sub"),
        QStringLiteral("sup"),      QStringLiteral("table"),    QStringLiteral("tbody"),    QStringLiteral("td"),
        QStringLiteral("textarea"), QStringLiteral("tfoot"),    QStringLiteral("th"),       QStringLiteral("thead"),
        QStringLiteral("tr"),       QStringLiteral("tt"),       QStringLiteral("u"),        QStringLiteral("ul"),
        QStringLiteral("var"),
    };
}
