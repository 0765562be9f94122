#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours a style sheet as it is typed: selectors, properties, values,
// comments and at-rules.
class CssHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit CssHighlighter(QTextDocument *document);

    enum class Token { Selector, Property, Value, Comment, AtRule };
    QTextCharFormat format(Token token) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_selector, m_property, m_value, m_comment, m_atRule;
};
