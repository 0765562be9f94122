/*
 * Marks the value boxes when the typed value is not valid for the chosen property, and completes
 * the grammar's allowed keywords one word at a time. The first setProperty call builds the marks,
 * keyword model and completer; later calls only change the property. Each check call stores a
 * verdict from checkValue, and show copies its reason into every box's mark, tooltip and
 * accessible description, or restores the box's saved ones. grammarTextsIn supplies the verdict
 * texts, falling back to the Czech ones.
 */
#include "ValueVerdictMark.h"

#include "pictures/Pictures.h"

#include "grammar/SyntaxKeywords.h"
#include "lang/LangFile.h"

#include <QAction>
#include <QCompleter>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QStringListModel>

// Completes the word being typed, keeping the words before it: "1px so"
// offers "solid" and becomes "1px solid".
class WordCompleter : public QCompleter
{
public:
    using QCompleter::QCompleter;

    // Only the last word goes to the model, so "1px so" is matched as "so" (lastWordStart gives
    // 4).
    QStringList splitPath(const QString &path) const override { return {path.mid(lastWordStart(path))}; }

    // Rebuilds the whole text from the words before the last one plus the picked word; without a
    // line edit only the word is returned.
    QString pathFromIndex(const QModelIndex &index) const override
    {
        const QString word = QCompleter::pathFromIndex(index);
        const auto *edit = qobject_cast<const QLineEdit *>(widget());
        if (!edit)
            return word;
        const QString text = edit->text();
        return text.left(lastWordStart(text)) + word;
    }

private:
    // Steps back from the end to just after the last space, comma, "(" or "/": "rgb(1,2" gives 6,
    // text with none of them gives 0.
    static qsizetype lastWordStart(const QString &text)
    {
        qsizetype i = text.size();
        while (i > 0 && !text.at(i - 1).isSpace() && text.at(i - 1) != u',' && text.at(i - 1) != u'(' &&
               text.at(i - 1) != u'/')
            --i;
        return i;
    }
};

// An empty folder or a language file that fails to read both give the Czech texts.
GrammarTexts grammarTextsIn(const QString &folder)
{
    if (folder.isEmpty())
        return GrammarTexts::czech();
    const LangFile file = LangFile::read(QDir(folder).filePath(QStringLiteral("lang.abc")));
    if (file.error())
        return GrammarTexts::czech();
    return GrammarTexts::translated([&file](int id) { return file.text(id); });
}

ValueVerdictMark::ValueVerdictMark(const QList<QLineEdit *> &boxes, std::shared_ptr<const Grammar> grammar,
                                   GrammarTexts texts, QObject *parent)
    : QObject(parent)
    , m_grammar(std::move(grammar))
    , m_texts(std::move(texts))
    , m_edits(boxes)
{}

// Runs once. Each box gets a hidden trailing mark, and its own tooltip and description are saved
// so show can restore them.
void ValueVerdictMark::addMarks()
{
    m_keywords = new QStringListModel(this);
    m_completer = new WordCompleter(m_keywords, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    for (QLineEdit *edit : std::as_const(m_edits)) {
        auto *mark = new QAction(pictureIcon(QStringLiteral("icons/invalid")), QString(), edit);
        mark->setObjectName(QStringLiteral("valueVerdictMark"));
        edit->addAction(mark, QLineEdit::TrailingPosition);
        mark->setVisible(false); // after adding: the box hides its button only on a change
        m_boxes.append({edit, mark, edit->toolTip(), edit->accessibleDescription()});
    }
}

void ValueVerdictMark::setProperty(const QString &name, bool typedAsText)
{
    if (!m_keywords)
        addMarks();
    // " color: " becomes "color", the name the grammar is asked about.
    m_property = name.trimmed();
    if (m_property.endsWith(u':'))
        m_property.chop(1);
    m_keywords->setStringList(typedAsText ? allowedKeywords(*m_grammar, m_property) : QStringList());
    // Only the first box completes, and only when keywords exist; otherwise any completer is
    // removed.
    if (!m_boxes.isEmpty())
        m_boxes.front().edit->setCompleter(typedAsText && m_keywords->rowCount() > 0 ? m_completer : nullptr);
    // An empty value clears the old verdict and hides every mark.
    check(QString());
}

void ValueVerdictMark::check(const QString &value)
{
    // Nothing typed yet, no property or no grammar: nothing to say.
    if (value.trimmed().isEmpty() || m_property.isEmpty() || !m_grammar->hasProperty(m_property))
        m_verdict = {};
    else
        m_verdict = checkValue(*m_grammar, m_property, value, m_texts);
    show();
}

void ValueVerdictMark::show()
{
    const bool invalid = m_verdict.state == ValueVerdict::Invalid;
    for (Box &b : m_boxes) {
        b.mark->setVisible(invalid);
        b.mark->setToolTip(invalid ? m_verdict.reason : QString());
        b.mark->setText(invalid ? m_verdict.reason : QString());
        b.edit->setToolTip(invalid ? m_verdict.reason : b.toolTip);
        b.edit->setAccessibleDescription(invalid ? m_verdict.reason : b.description);
    }
}

QString ValueVerdictMark::syntaxLine() const
{
    const QString syntax = m_grammar->propertySyntaxText(m_property);
    // No syntax gives an empty line rather than a bare label.
    return syntax.isEmpty() ? QString() : m_texts.syntaxLabel + u' ' + syntax;
}
