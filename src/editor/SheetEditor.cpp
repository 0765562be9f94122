#include "SheetEditor.h"

#include "CssLexer.h"
#include "FindBar.h"
#include "platform/AfterFirstPaint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace {

QsciScintilla::EolMode eolModeOf(SheetFormat::LineEnd lineEnd)
{
    switch (lineEnd) {
    case SheetFormat::LineEnd::CrLf: return QsciScintilla::EolWindows;
    case SheetFormat::LineEnd::Lf: return QsciScintilla::EolUnix;
    case SheetFormat::LineEnd::Cr: return QsciScintilla::EolMac;
    }
    return QsciScintilla::EolWindows;
}

// Without a screen reader the editor is described by a plain widget
// interface. QScintilla's own one, once made, answers every caret move by
// counting the characters before the caret: at the end of a 28 MB sheet a
// quarter of a second per keystroke, for nobody.
QAccessibleInterface *plainWhileNoScreenReader(const QString &className, QObject *object)
{
    if (className != QLatin1String("SheetEditor") || QAccessible::isActive() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
}

} // namespace

SheetEditor::SheetEditor(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows); // a new sheet
    setEolVisibility(false);
    setWrapMode(WrapNone);
    setTabWidth(4);
    setIndentationsUseTabs(false);
    setBraceMatching(SloppyBraceMatch);
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setFolding(NoFoldStyle);
    // Only what is on show is styled: a big sheet opens at once.
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_NONE);
    // A minified line is measured a character at a time (see CssLexer): room
    // for every character in every style it takes, not Scintilla's 1,024.
    SendScintilla(SCI_SETPOSITIONCACHE, 8192L);
    // A horizontal scroll bar only once a line is wider than the view, not
    // Scintilla's fixed 2,000 pixels: none on a new sheet.
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    // Installed after QScintilla's own factory, so it is asked first.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(plainWhileNoScreenReader);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    followAccessibility(QAccessible::isActive());
    QAccessible::installActivationObserver(this);

    m_lexer = new CssLexer(this);
    applyPalette();
    setLexer(m_lexer);
    applyPalette(); // setLexer() takes the lexer's colours as they stand
    SendScintilla(SCI_SETWORDCHARS, 0UL, m_lexer->wordCharacters()); // setLexer() keeps them to itself
    updateMarginWidth();
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &SheetEditor::updateMarginWidth);
    afterFirstPaint(viewport(), [this] { useStyleFonts(); });

    const auto shortcut = [this](const QKeySequence &keys, auto slot) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { showFind(); });
    shortcut(QKeySequence(Qt::Key_F3), [this] { findAgain(true); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findAgain(false); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { showGoToLine(); });
}

SheetEditor::~SheetEditor()
{
    QAccessible::removeActivationObserver(this);
    setLexer(nullptr);
}

void SheetEditor::accessibilityActiveChanged(bool active)
{
    followAccessibility(active);
    // A screen reader came: the next question gets QScintilla's full text interface.
    if (active) {
        if (QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(this); plain && !plain->textInterface())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    }
}

void SheetEditor::followAccessibility(bool active)
{
    // QScintilla tells screen readers of every insertion and deletion, and
    // finds the character offset for it by counting from the start of the
    // text: a keystroke in the middle of a 28 MB sheet took a quarter of a
    // second. Without a screen reader those reports go nowhere, so Scintilla
    // is asked not to send them (this also silences textChanged/linesChanged).
    // A text change is reported when any of its flags is in the mask, so the
    // mask holds only the kinds of change that carry no text.
    const long noText = SC_MOD_CHANGESTYLE | SC_MOD_CHANGEFOLD | SC_MOD_CHANGEMARKER |
                        SC_MOD_CHANGEINDICATOR | SC_MOD_CHANGEMARGIN | SC_MOD_CHANGEANNOTATION | SC_MOD_LEXERSTATE |
                        SC_MOD_CHANGETABSTOPS | SC_MOD_CONTAINER;
    SendScintilla(SCI_SETMODEVENTMASK, active ? long(SC_MODEVENTMASKALL) : noText);
}

void SheetEditor::setWords(const CssWords &words)
{
    m_lexer->setWords(words);
    SendScintilla(SCI_COLOURISE, 0L, -1L); // styled again with the new words
}

QByteArray SheetEditor::textBytes() const
{
    auto *self = const_cast<SheetEditor *>(this);
    const auto length = qsizetype(self->SendScintilla(SCI_GETLENGTH));
    const auto *data = reinterpret_cast<const char *>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

void SheetEditor::loadText(const QByteArray &utf8, SheetFormat::LineEnd lineEnd)
{
    useStyleFonts();
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    // Room for the whole sheet at once, rather than growing (and zero-filling) step by step.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(utf8.size()) + 1);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // The start in view without scrolling to the caret: that lays out its whole
    // line, unstyled, only to be laid out again styled at the first paint (on
    // a minified sheet, more than half of the time to open it).
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0L);
    SendScintilla(SCI_SETXOFFSET, 0L);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L); // measured afresh from this sheet's lines
    setEolMode(eolModeOf(lineEnd));
    updateMarginWidth();
}

SheetFormat::LineEnd SheetEditor::lineEnd() const
{
    // The sheet's first line end; the mode set at open (or CR LF) while it has none.
    auto *self = const_cast<SheetEditor *>(this);
    if (self->SendScintilla(SCI_GETLINECOUNT) > 1) {
        const long end = self->SendScintilla(SCI_GETLINEENDPOSITION, 0L);
        if (self->SendScintilla(SCI_GETCHARAT, end) == '\n')
            return SheetFormat::LineEnd::Lf;
        return self->SendScintilla(SCI_GETCHARAT, end + 1) == '\n' ? SheetFormat::LineEnd::CrLf
                                                                   : SheetFormat::LineEnd::Cr;
    }
    switch (eolMode()) {
    case EolWindows: return SheetFormat::LineEnd::CrLf;
    case EolUnix: return SheetFormat::LineEnd::Lf;
    case EolMac: return SheetFormat::LineEnd::Cr;
    }
    return SheetFormat::LineEnd::CrLf;
}

bool SheetEditor::isEmptyText() const
{
    return const_cast<SheetEditor *>(this)->SendScintilla(SCI_GETLENGTH) == 0;
}

void SheetEditor::appendAtEnd(const QString &text)
{
    useStyleFonts();
    const QByteArray bytes = withLineEnds(text, lineEnd()).toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_DOCUMENTEND);
    updateMarginWidth();
}

void SheetEditor::clearUndoably()
{
    SendScintilla(SCI_CLEARALL); // recorded for undo like any deletion
}

FindBar *SheetEditor::findBar()
{
    // Made on first use: most sessions never search, and the start is spared it.
    if (m_findBar)
        return m_findBar;
    m_findBar = new FindBar(this);
    if (!m_language.isEmpty())
        m_findBar->setLanguage(m_language);
    connect(m_findBar, &FindBar::findRequested, this, [this](const QString &text, bool forward, bool fromStart) {
        m_lastFind = text;
        m_findBar->setNotFound(!find(text, forward, fromStart));
    });
    connect(m_findBar, &FindBar::lineRequested, this, [this](int line) {
        if (goToLine(line)) {
            m_findBar->hide();
            setFocus();
        }
    });
    connect(m_findBar, &FindBar::closed, this, [this] { setFocus(); });
    return m_findBar;
}

void SheetEditor::showFind()
{
    QString start = selectedText();
    if (start.isEmpty() || start.contains(QLatin1Char('\n')) || start.contains(QLatin1Char('\r')))
        start = m_lastFind;
    findBar()->open(FindBar::Mode::Find, start);
    resizeEvent(nullptr);
}

bool SheetEditor::findAgain(bool forward)
{
    if (m_lastFind.isEmpty()) {
        showFind();
        return false;
    }
    const bool found = find(m_lastFind, forward, false);
    if (m_findBar && m_findBar->isVisible() && m_findBar->mode() == FindBar::Mode::Find)
        m_findBar->setNotFound(!found);
    return found;
}

void SheetEditor::setLanguage(const QString &language)
{
    m_language = language;
    if (m_findBar)
        m_findBar->setLanguage(language);
}

void SheetEditor::showGoToLine()
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    findBar()->open(FindBar::Mode::GoToLine, QString::number(line + 1));
    resizeEvent(nullptr);
}

bool SheetEditor::find(const QString &text, bool forward, bool fromSelectionStart)
{
    if (text.isEmpty())
        return false;
    m_lastFind = text;
    int line = -1, index = -1;
    int fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
    getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    if (fromLine >= 0 && (fromSelectionStart || !forward)) {
        // Typing more of the word keeps the match where it began; backwards starts before the match.
        line = fromLine;
        index = fromIndex;
    }
    return findFirst(text, false, false, false, true, forward, line, index, true);
}

bool SheetEditor::goToLine(int line)
{
    if (line < 1 || line > lines())
        return false;
    setCursorPosition(line - 1, 0);
    ensureLineVisible(line - 1);
    return true;
}

void SheetEditor::useStyleFonts()
{
    if (m_styleFonts)
        return;
    m_styleFonts = true;
    applyPalette(); // the lexer hands its new fonts on to the editor
}

bool SheetEditor::event(QEvent *event)
{
    // Esc is the editor's only while it has a list or tip open; otherwise it
    // goes on to the window, as in any text box.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !isListActive() &&
            !isCallTipActive()) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

QMenu *SheetEditor::createContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // QScintilla's Czech catalogue has no texts for this menu; they are the
    // ones of a line edit's menu, which Qt's own catalogue translates.
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            action->setText(QCoreApplication::translate("QLineEdit", action->text().toUtf8().constData()));
    }
    return menu;
}

void SheetEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SheetEditor::changeEvent(QEvent *event)
{
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        applyPalette();
}

void SheetEditor::resizeEvent(QResizeEvent *event)
{
    if (event)
        QsciScintilla::resizeEvent(event);
    if (m_findBar && m_findBar->isVisible()) {
        const QRect area = viewport()->geometry();
        m_findBar->move(area.right() - m_findBar->width() - 2, area.top() + 2);
    }
}

void SheetEditor::applyPalette()
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(std::max(font().pointSizeF(), 9.0));
    m_lexer->applyPalette(palette(), fixed, m_styleFonts);
    setMarginsFont(fixed);
    setMarginsBackgroundColor(palette().color(QPalette::Window));
    setMarginsForegroundColor(palette().color(QPalette::PlaceholderText));
    setCaretForegroundColor(palette().color(QPalette::Text));
    setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
    setMatchedBraceBackgroundColor(palette().color(QPalette::Highlight).lighter(160));
    setMatchedBraceForegroundColor(palette().color(QPalette::Text));
    setUnmatchedBraceForegroundColor(QColor(0xb3, 0x26, 0x1e));
    m_marginDigits = 0;
    updateMarginWidth();
}

void SheetEditor::updateMarginWidth()
{
    int digits = 3;
    for (int n = lines(); n >= 1000; n /= 10)
        ++digits;
    if (digits == m_marginDigits)
        return;
    m_marginDigits = digits;
    setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}
