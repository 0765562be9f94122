#pragma once

#include "catalogue/StyleEntry.h"

#include <QByteArray>
#include <QList>

// The word lists the sheet editor's colouring knows, each a blank-separated
// lower-case list as the CSS lexer takes it.
struct CssKeywords
{
    QByteArray css1Properties;
    QByteArray css2Properties;
    QByteArray css3Properties;
    QByteArray vendorProperties; // "-webkit-line-clamp" and the like
    QByteArray pseudoClasses;    // also the old one-colon forms of the first pseudo-elements
    QByteArray pseudoElements;
};

// The catalogue's property names (without their colon) by CSS level, and the
// pseudo-classes and pseudo-elements of the Selectors specifications.
CssKeywords cssKeywords(const QList<StyleEntry> &catalogue);
