#pragma once

#include "stylesheet/SheetCodec.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>

class CssLexer;
class FindBar;
class QMenu;
class CssWords;

// The style-sheet editor: holds the sheet's text as UTF-8 with every line's
// own line end, so that untouched lines keep their bytes; new lines (typed or
// appended) take the sheet's line end. Without a screen reader it sends no
// textChanged()/linesChanged() (see followAccessibility()).
class SheetEditor : public QsciScintilla, private QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    explicit SheetEditor(QWidget *parent = nullptr);
    ~SheetEditor() override;

    // The names the colouring knows (CssWords of the catalogue's cssKeywords).
    void setWords(const CssWords &words);

    // The whole text as held, byte for byte.
    QByteArray textBytes() const;
    // Replaces the text with an opened sheet: nothing to undo, nothing unsaved.
    void loadText(const QByteArray &utf8, SheetFormat::LineEnd lineEnd);
    // The line end new lines get: the text's first one, else the one set at
    // open (CR LF for a new sheet).
    SheetFormat::LineEnd lineEnd() const;
    bool isEmptyText() const;

    // Appends at the very end as one undoable step, the line ends made the
    // sheet's; the caret goes after it and any selection is left alone.
    void appendAtEnd(const QString &text);
    // Empties the editor so that the user can still undo it.
    void clearUndoably();

    // The find and go-to-line bar (Ctrl+F, F3, Shift+F3, Ctrl+G).
    void showFind();
    bool findAgain(bool forward);
    void showGoToLine();
    bool find(const QString &text, bool forward, bool fromSelectionStart);
    bool goToLine(int line); // from 1
    // The language of the bar's texts ("cs" built in).
    void setLanguage(const QString &language);

    // The right-click menu, its texts in the interface language.
    QMenu *createContextMenu();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void followAccessibility(bool active);
    void applyPalette();
    void useStyleFonts();
    void updateMarginWidth();
    FindBar *findBar();

    CssLexer *m_lexer = nullptr;
    FindBar *m_findBar = nullptr;
    QString m_language; // of the find bar, for when it is made
    QString m_lastFind;
    int m_marginDigits = 0;
    // The bold and italic fonts of the colouring: taken once there is text
    // to show, or just after the first paint. Opening their font files cost
    // the window's first paint almost a millisecond, for an empty editor.
    bool m_styleFonts = false;
};
