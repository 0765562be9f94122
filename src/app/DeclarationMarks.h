#pragma once

#include "grammar/DeclarationChecker.h"

#include <QObject>

class QPlainTextEdit;
class QTimer;

// Underlines the invalid declarations of a text box (a wavy line under the
// value) and tells the reason when the pointer rests on one. Rechecks after
// each edit, once the typing pauses for a moment.
class DeclarationMarks : public QObject
{
    Q_OBJECT
public:
    DeclarationMarks(QPlainTextEdit *box, std::shared_ptr<const Grammar> grammar, GrammarTexts texts,
                     DeclarationChecker::Text kind, QObject *parent);

    const std::vector<DeclarationMark> &marks() const { return m_marks; }
    // Checks now instead of after the pause.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_box;
    DeclarationChecker m_checker;
    DeclarationChecker::Text m_kind;
    QTimer *m_pause;
    std::vector<DeclarationMark> m_marks;
};
