#pragma once

#include "preview/PreviewPage.h"

#include <QList>
#include <QString>

// The markup of an HTML page as a browser's tokenizer reads it: tags with
// their attributes (references decoded), the text of the style element, and
// the text between tags. Enough of the HTML tokenizing rules to tell whether
// text placed in a page stayed where it was put.
struct PageToken
{
    enum Kind { StartTag, EndTag, Text, Comment };
    Kind kind = Text;
    QString name; // tag name, lower case
    QList<std::pair<QString, QString>> attributes;
    QString text; // Text and Comment; a raw-text element's content is one Text

    bool operator==(const PageToken &) const = default;
};

QList<PageToken> pageTokens(const QString &page);

// What is wrong with the preview page built from input, or nothing: every
// typed text must stay in its place (the rule in the style element, the class
// in class attributes, a selector piece one element name or text), and the
// page keeps its own tags and attributes only.
QString previewPageFault(const PreviewInput &input, const QString &page);
