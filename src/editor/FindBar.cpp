/*
 * A find and go-to-line bar. open sets its mode, label, accessible name and validator, and the
 * line edit's signals become findRequested or lineRequested depending on that mode. An event
 * filter on the edit turns Esc into hiding the bar and emitting closed. The bar starts hidden and
 * stops key presses from reaching the widgets below it.
 */
#include "FindBar.h"

#include "lang/UiTexts.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FindBar::FindBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("findBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    m_label = new QLabel(this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("txtFind"));
    m_edit->setMinimumWidth(160);
    // The filter lets the bar see Esc before any window shortcut does.
    m_edit->installEventFilter(this);
    m_label->setBuddy(m_edit);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    // Focus given to the bar goes straight to the edit.
    setFocusProxy(m_edit);
    hide();

    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Only in Find mode, and never for an empty box, so clearing the text searches for
        // nothing.
        if (m_mode == Mode::Find && !text.isEmpty())
            emit findRequested(text, true, true); // as you type, from where the match began
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_mode == Mode::Find) {
            if (!m_edit->text().isEmpty())
                emit findRequested(m_edit->text(), true, false);
            return;
        }
        bool ok = false;
        // An empty text fails toInt, so Enter on an empty go-to-line box emits nothing.
        const int line = m_edit->text().toInt(&ok);
        if (ok)
            emit lineRequested(line);
    });
}

void FindBar::open(Mode mode, const QString &text)
{
    m_mode = mode;
    const bool find = mode == Mode::Find;
    m_label->setText(uiText(find ? UiText::FindLabel : UiText::GoToLineLabel, m_language));
    m_edit->setAccessibleName(uiText(find ? UiText::FindName : UiText::GoToLineName, m_language));
    // Go-to-line accepts only whole numbers from 1 to 1 << 30 (1073741824); Find mode clears the
    // validator.
    m_edit->setValidator(mode == Mode::GoToLine ? new QIntValidator(1, 1 << 30, m_edit) : nullptr);
    m_edit->setText(text);
    // Each open clears any not-found marking left from an earlier search.
    setNotFound(false);
    adjustSize();
    show();
    raise();
    m_edit->setFocus();
    // The given text is selected whole, so typing replaces it.
    m_edit->selectAll();
}

QString FindBar::text() const
{
    return m_edit->text();
}

void FindBar::setNotFound(bool notFound)
{
    // A fixed background and text colour mark a failed search whatever the palette; an empty style
    // sheet restores the normal look.
    m_edit->setStyleSheet(notFound ? QStringLiteral("QLineEdit { background: #ffd6d6; color: #000; }") : QString());
    m_edit->setToolTip(notFound ? uiText(UiText::FindNotFound, m_language) : QString());
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Esc belongs to the bar while it is open, before any window shortcut.
    if (watched == m_edit && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting ShortcutOverride makes Qt deliver Esc to the edit as a key press rather than
        // as a shortcut; the bar closes only on that KeyPress, so one press closes it once.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            hide();
            emit closed();
        }
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    // What the search box leaves (Enter, arrows) must not reach the editor below.
    event->accept();
}
