#pragma once

#include "CssKeywords.h"

#include <Qsci/qscilexercss.h>

class QPalette;

// QScintilla's CSS lexer with the catalogue's words, and colours chosen for
// the editor's background (light or dark, following the desktop's palette).
class CssLexer : public QsciLexerCSS
{
    Q_OBJECT
public:
    explicit CssLexer(QObject *parent = nullptr);

    void setKeywords(const CssKeywords &keywords);
    const char *keywords(int set) const override;

    // Colours from the palette, the font for every style. Without styleFonts
    // the bold and italic styles take the plain font, and no other font
    // files are opened.
    void applyPalette(const QPalette &palette, const QFont &font, bool styleFonts);

private:
    CssKeywords m_keywords;
};
