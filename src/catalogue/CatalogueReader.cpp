#include "CatalogueReader.h"

#include "platform/DataText.h"

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

class FieldScanner
{
public:
    explicit FieldScanner(const QString &text)
        : m_text(text)
    {}

    // False when the text has no further field.
    bool next(QString &field)
    {
        if (m_pendingEmpty) {
            m_pendingEmpty = false;
            field.clear();
            return true;
        }
        skipBlankLines();
        if (m_pos >= m_text.size())
            return false;
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
            const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            // In memory a line ends in "\n" alone, whatever the file used.
            field = m_text.mid(m_pos + 1, end - m_pos - 1)
                        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            m_pos = close < 0 ? end : close + 1;
            // Whatever stands between the closing quote and the separator is dropped.
            while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_text.at(m_pos)))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_text.at(m_pos)))
                ++m_pos;
            field = m_text.mid(start, m_pos - start).trimmed();
        }
        skipSeparator();
        return true;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    // Lines that are empty or hold only blanks and tabs carry no field; counted
    // as one, a blank line would shift every later record by a field.
    void skipBlankLines()
    {
        if (!m_atLineStart)
            return;
        qsizetype pos = m_pos;
        while (pos < m_text.size()) {
            if (isBlank(m_text.at(pos))) {
                ++pos;
            } else if (isLineEnd(m_text.at(pos))) {
                m_pos = ++pos;
            } else {
                return;
            }
        }
        m_pos = pos; // only blanks up to the end of the text
    }

    void skipSeparator()
    {
        m_atLineStart = false;
        if (m_pos >= m_text.size())
            return;
        if (m_text.at(m_pos) == QLatin1Char(',')) {
            ++m_pos;
            // A comma at the very end of the text still opens an (empty) field.
            m_pendingEmpty = m_pos >= m_text.size();
            return;
        }
        if (m_text.at(m_pos) == QLatin1Char('\r') && m_pos + 1 < m_text.size() &&
            m_text.at(m_pos + 1) == QLatin1Char('\n'))
            ++m_pos;
        ++m_pos;
        m_atLineStart = true;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    bool m_atLineStart = true;
    bool m_pendingEmpty = false;
};

} // namespace

QList<StyleEntry> readCatalogue(const QByteArray &bytes)
{
    const QString text = decodeDataFile(bytes);
    FieldScanner scanner(text);
    QList<StyleEntry> entries;
    QString fields[4];
    int count = 0;
    QString field;
    while (scanner.next(field)) {
        fields[count++] = field;
        if (count == 4) {
            entries.append(StyleEntry{fields[0], fields[1], fields[2], fields[3]});
            count = 0;
        }
    }
    return entries;
}
