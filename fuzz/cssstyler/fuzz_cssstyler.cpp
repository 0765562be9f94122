// The sheet editor's colouring over any bytes, line by line as the editor
// colours them: every byte gets a style of the table, the state between lines
// survives being packed into the editor's line state, and colouring the text
// in one piece gives the same styles as line by line.
#include "editor/CssStyler.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray styleByLines(const QByteArray &text, const CssWords &words)
{
    QByteArray styles(text.size(), char(-1));
    int packed = CssStylerState().pack();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        CssStylerState state = CssStylerState::unpack(packed);
        styleCss(QByteArrayView(text).sliced(start, end - start), words, state, styles.data() + start);
        if (!(CssStylerState::unpack(state.pack()) == state) || state.pack() < 0)
            abort();
        packed = state.pack();
        start = end;
    }
    return styles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const CssWords words = [] {
        CssKeywords k;
        k.css1Properties = "color margin";
        k.css3Properties = "opacity";
        k.pseudoClasses = "hover not";
        k.pseudoElements = "before";
        return CssWords(k);
    }();
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray styles = styleByLines(text, words);
    for (const char style : styles) {
        if (style < 0 || style >= CssStyle::Count)
            abort();
    }
    QByteArray whole(text.size(), char(-1));
    CssStylerState state;
    styleCss(text, words, state, whole.data());
    if (whole != styles)
        abort();
    return 0;
}
