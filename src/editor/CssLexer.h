#pragma once

#include "CssStyler.h"

#include <Qsci/qscilexercustom.h>

class QPalette;

// The sheet editor's colouring: CssStyler's styles handed to the editor, with
// colours chosen for its background (light or dark, following the desktop's
// palette). On a long line (a minified sheet) every other character takes a
// twin of its style that looks the same: the editor measures a line in runs
// of one style, and one-character runs are measured once and then found in
// its cache, where a line of whole tokens took a text layout per token.
class CssLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    static constexpr int kTwinOffset = 64;
    static constexpr int kLongLine = 2000; // bytes

    explicit CssLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    int styleBitsNeeded() const override;
    // A CSS word runs over hyphens: a double click takes "background-color" whole.
    const char *wordCharacters() const override;
    void styleText(int start, int end) override;

    void setWords(const CssWords &words);

    // Colours from the palette, the font for every style. Without styleFonts
    // the bold and italic styles take the plain font, and no other font
    // files are opened.
    void applyPalette(const QPalette &palette, const QFont &font, bool styleFonts);

private:
    CssWords m_words;
};
