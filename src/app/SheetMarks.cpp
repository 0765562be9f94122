/*
 * Keeps squiggle indicators under the invalid declarations in the Scintilla sheet editor. Every
 * content change or vertical scroll restarts a 200 ms timer. When it fires, refresh reads only the
 * text around the visible lines, widened back to the end of the rule before, and checks it. It
 * then converts the checker's character offsets into the editor's byte positions and repaints the
 * indicator over just that range. The stored byte marks serve the dwell tooltip through reasonAt.
 */
#include "SheetMarks.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>
#include <QToolTip>

namespace {

// How far around the screen a check reaches, and how far back it looks for
// the end of the rule before.
constexpr int LinesAround = 60;
constexpr int RuleLookBack = 64 * 1024;
constexpr long MostBytes = 512 * 1024; // long lines (a minified sheet): this much around the caret

} // namespace

SheetMarks::SheetMarks(QsciScintilla *editor, std::shared_ptr<const Grammar> grammar, GrammarTexts texts,
                       QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_checker(std::move(grammar), std::move(texts))
    , m_pause(new QTimer(this))
{
    // Style and colour are set once for this indicator number. The 500 ms dwell time is what lets
    // SCN_DWELLSTART fire at all, and the tooltip depends on it.
    editor->SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, Indicator, long(QsciScintilla::INDIC_SQUIGGLE));
    editor->SendScintilla(QsciScintilla::SCI_INDICSETFORE, Indicator, QColor(0xc6, 0x28, 0x28));
    editor->SendScintilla(QsciScintilla::SCI_SETMOUSEDWELLTIME, 500);

    m_pause->setSingleShot(true);
    m_pause->setInterval(200);
    connect(m_pause, &QTimer::timeout, this, &SheetMarks::refresh);
    // The editor sends no text-change notes without a screen reader; an
    // update of the view comes after every edit and every scroll.
    connect(editor, &QsciScintilla::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (QsciScintilla::SC_UPDATE_CONTENT | QsciScintilla::SC_UPDATE_V_SCROLL))
            m_pause->start();
    });
    connect(editor, &QsciScintilla::SCN_DWELLSTART, this, [this](int position, int x, int y) {
        // A negative position means the pointer is not over text, so no tooltip is shown.
        const QString reason = position >= 0 ? reasonAt(position) : QString();
        if (!reason.isEmpty())
            QToolTip::showText(m_editor->viewport()->mapToGlobal(QPoint(x, y)), reason, m_editor->viewport());
    });
    connect(editor, &QsciScintilla::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

void SheetMarks::refresh()
{
    m_pause->stop();
    QsciScintilla &e = *m_editor;
    const long length = e.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long firstLine =
        e.SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, e.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE));
    const long lastLine = firstLine + e.SendScintilla(QsciScintilla::SCI_LINESONSCREEN) + LinesAround;
    long from = e.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, std::max(0L, firstLine - LinesAround));
    long to = lastLine >= e.lines() ? length : e.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, lastLine);
    // Beyond 512 KiB the range is pulled towards the caret: it starts no earlier than 256 KiB
    // before the caret and is cut to 512 KiB from that start.
    if (to - from > MostBytes) {
        const long caret = e.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
        from = std::max(from, caret - MostBytes / 2);
        to = std::min(to, from + MostBytes);
    }

    // Start after the end of a rule, so that the text read is whole rules.
    const long back = std::max(0L, from - RuleLookBack);
    // The last closing brace within 64 KiB before the start marks the end of the previous rule.
    // With none found and the look-back reaching the text's start, reading starts at 0; otherwise
    // the start stays where it was.
    if (from > 0) {
        QByteArray before(int(from - back), Qt::Uninitialized);
        e.SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, back, from, before.data());
        const int brace = before.lastIndexOf('}');
        if (brace >= 0)
            from = back + brace + 1;
        else if (back == 0)
            from = 0;
    }
    QByteArray bytes(int(to - from), Qt::Uninitialized);
    if (to > from)
        e.SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, from, to, bytes.data());
    const QString text = QString::fromUtf8(bytes);

    // Sorting by start lets one forward walk convert every offset. A mark that starts before the
    // walk's current position overlaps an earlier one and is dropped, because the walk cannot go
    // back.
    std::vector<DeclarationMark> marks = m_checker.marks(text, DeclarationChecker::Text::Sheet);
    // Character offsets to byte positions, walking the text once.
    std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
    m_marks.clear();
    int charAt = 0;
    long byteAt = from;
    const auto toByte = [&](int offset) {
        // Each step encodes only the characters since the previous offset, so an "é" adds 2 bytes,
        // and every later mark moves by the bytes already counted.
        byteAt += QStringView(text).mid(charAt, offset - charAt).toUtf8().size();
        charAt = offset;
        return byteAt;
    };
    for (const DeclarationMark &m : marks) {
        if (m.start < charAt)
            continue;
        const long start = toByte(m.start);
        const long end = toByte(m.end);
        m_marks.push_back({int(start), int(end), m.reason});
    }

    e.SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, Indicator);
    // Only the checked range is cleared and refilled, so squiggles outside it remain from earlier
    // checks while m_marks holds only this range. A zero-length mark is still drawn one byte wide.
    e.SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, from, to - from);
    for (const Mark &m : m_marks)
        e.SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, m.start, std::max(1, m.end - m.start));
}

QString SheetMarks::reasonAt(int position) const
{
    // The end is inclusive, as in the underline. Positions outside the range last checked give an
    // empty reason.
    for (const Mark &m : m_marks)
        if (position >= m.start && position <= m.end)
            return m.reason;
    return {};
}
