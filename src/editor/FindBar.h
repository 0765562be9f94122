#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

// A small bar over the editor's top right corner: a search text, or a line
// number to go to. Enter acts, Esc closes it and gives the focus back.
class FindBar : public QFrame
{
    Q_OBJECT
public:
    enum class Mode { Find, GoToLine };
    explicit FindBar(QWidget *parent);

    void open(Mode mode, const QString &text);
    Mode mode() const { return m_mode; }
    QString text() const;
    void setNotFound(bool notFound);
    // The language of the bar's texts ("cs" built in), used from the next open().
    void setLanguage(const QString &language) { m_language = language; }

signals:
    void findRequested(const QString &text, bool forward, bool fromSelectionStart);
    void lineRequested(int line);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Mode m_mode = Mode::Find;
    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QString m_language = QStringLiteral("cs");
};
