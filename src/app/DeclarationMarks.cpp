/*
 * Keeps wavy red underlines under the invalid declarations of a plain text box. Every document
 * change restarts a 150 ms single-shot timer; when it fires, refresh asks the DeclarationChecker
 * for marks and turns them into extra selections. An event filter on the viewport answers tooltip
 * requests from the same stored marks, so marks() and the tooltips reflect the last refresh rather
 * than the current text.
 */
#include "DeclarationMarks.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>

DeclarationMarks::DeclarationMarks(QPlainTextEdit *box, std::shared_ptr<const Grammar> grammar, GrammarTexts texts,
                                   DeclarationChecker::Text kind, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_checker(std::move(grammar), std::move(texts))
    , m_kind(kind)
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(150);
    connect(m_pause, &QTimer::timeout, this, &DeclarationMarks::refresh);
    // Each edit restarts the timer, so a check runs only once 150 ms have passed after the last
    // change.
    connect(box->document(), &QTextDocument::contentsChanged, m_pause, qOverload<>(&QTimer::start));
    box->viewport()->installEventFilter(this);
}

void DeclarationMarks::refresh()
{
    m_pause->stop();
    m_marks = m_checker.marks(m_box->toPlainText(), m_kind);
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(0xc6, 0x28, 0x28));
    for (const DeclarationMark &m : m_marks) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(m_box->document());
        s.cursor.setPosition(m.start);
        // A mark whose end equals its start still covers one character, so it is drawn and can be
        // hovered.
        s.cursor.setPosition(std::max(m.end, m.start + 1), QTextCursor::KeepAnchor);
        s.format = format;
        s.format.setToolTip(m.reason);
        selections << s;
    }
    m_box->setExtraSelections(selections);
}

bool DeclarationMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int at = m_box->cursorForPosition(help->pos()).position();
        for (const DeclarationMark &m : m_marks) {
            // Both ends count as on the mark, so a cursor position just after its last character
            // still shows the reason.
            if (at >= m.start && at <= m.end) {
                QToolTip::showText(help->globalPos(), m.reason, m_box->viewport());
                return true;
            }
        }
        // Off every mark, any tooltip left from before is hidden, and the event still passes on to
        // the viewport.
        QToolTip::hideText();
    }
    return QObject::eventFilter(watched, event);
}
