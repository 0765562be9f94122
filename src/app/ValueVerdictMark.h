#pragma once

#include "grammar/Grammar.h"
#include "grammar/ValueCheck.h"

#include <QObject>

#include <memory>

class QAction;
class QLineEdit;
class QStringListModel;
class WordCompleter;

// Shows, while the user types, whether the value box holds a valid value of
// the chosen property: a mark inside the box, the reason in its tooltip and
// accessible description. It never stops the user from adding the value.
// For properties whose value is typed as text it offers the keywords the
// grammar allows as completions.
//
// grammarTextsIn gives the verdicts' texts of the language file in folder
// (lang.abc), Czech where it has none.
GrammarTexts grammarTextsIn(const QString &folder);

class ValueVerdictMark : public QObject
{
    Q_OBJECT
public:
    // boxes: the value editors the mark may stand in (the text box and the
    // keyword box's editor). Without a grammar nothing is marked.
    ValueVerdictMark(const QList<QLineEdit *> &boxes, std::shared_ptr<const Grammar> grammar, GrammarTexts texts,
                     QObject *parent);

    // The property chosen in the catalogue, with or without its colon.
    void setProperty(const QString &name, bool typedAsText);
    // Judges the value the editors make together and shows the verdict.
    void check(const QString &value);

    const ValueVerdict &verdict() const { return m_verdict; }
    // "Syntaxe: ..." for the description box; empty without a grammar.
    QString syntaxLine() const;

private:
    void show();
    void addMarks();

    std::shared_ptr<const Grammar> m_grammar;
    GrammarTexts m_texts;
    QString m_property;
    ValueVerdict m_verdict;
    struct Box
    {
        QLineEdit *edit;
        QAction *mark;
        QString toolTip; // the box's own, shown again when the value is valid
        QString description;
    };
    QList<QLineEdit *> m_edits;
    QList<Box> m_boxes; // made when the first property is chosen, not at start
    QStringListModel *m_keywords = nullptr;
    WordCompleter *m_completer = nullptr;
};
