#pragma once

#include "grammar/DeclarationChecker.h"

#include <QObject>

class QsciScintilla;
class QTimer;

// Marks the invalid declarations of the sheet editor with a squiggle
// indicator under the value and tells the reason when the pointer rests on
// one. After an edit or a scroll it checks only the rules on and around the
// screen, and of those only the declarations it has not judged before.
class SheetMarks : public QObject
{
    Q_OBJECT
public:
    SheetMarks(QsciScintilla *editor, std::shared_ptr<const Grammar> grammar, GrammarTexts texts, QObject *parent);

    static constexpr int Indicator = 9; // one of the indicators left to the application

    // Checks now instead of after the pause.
    void refresh();
    // The reason for the mark at a byte position of the text, or nothing.
    QString reasonAt(int position) const;

private:
    struct Mark
    {
        int start; // bytes
        int end;
        QString reason;
    };

    QsciScintilla *m_editor;
    DeclarationChecker m_checker;
    QTimer *m_pause;
    std::vector<Mark> m_marks; // of the range last checked
};
