#include "LicenceText.h"

#include "platform/DataText.h"

#include <QStringDecoder>

#include <vector>

namespace {

// Destinations whose content is not part of the document's text.
bool isSkippedDestination(const QByteArray &word)
{
    // A word listed here is skipped only when it is the first token in its group.
    static const char *const skipped[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "generator",
        "fldinst",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "xmlnstbl",
        "filetbl",
        "nonshppict",
        "pgdsctbl",
        "bkmkstart",
        "bkmkend",
        "mmathPr",
    };
    for (const char *name : skipped) {
        if (word == name)
            return true;
    }
    return false;
}

struct Group
{
    bool skip = false;
    int unicodeSkip = 1; // characters that stand in for a \u character
};

class RtfReader
{
public:
    explicit RtfReader(const QByteArray &rtf)
        : m_rtf(rtf)
    {}

    QString read()
    {
        // The stack starts with a root group that an unmatched "}" never pops, so groups.back() is
        // always valid.
        std::vector<Group> groups{Group{}};
        bool groupStart = false;
        int pendingSkip = 0; // fallback characters still to drop after \u
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf.at(m_pos++);
            if (c == '{') {
                // Each child inherits its parent's state, so a group nested inside a skipped one
                // is skipped too.
                groups.push_back(groups.back());
                groupStart = true;
                pendingSkip = 0;
                continue;
            }
            if (c == '}') {
                if (groups.size() > 1)
                    groups.pop_back();
                groupStart = false;
                pendingSkip = 0;
                continue;
            }
            // Only the first token after "{" counts as a destination: "{\fonttbl ...}" is skipped,
            // while "{\b\fonttbl ...}" is not.
            const bool atGroupStart = groupStart;
            groupStart = false;
            Group &group = groups.back();
            // Raw line ends in the file show nothing; newlines come only from words such as \par
            // or from escaped line ends.
            if (c == '\r' || c == '\n')
                continue;
            if (c != '\\') {
                if (pendingSkip > 0)
                    --pendingSkip;
                else if (!group.skip)
                    m_bytes.append(c);
                continue;
            }
            if (m_pos >= m_rtf.size())
                break;
            const char next = m_rtf.at(m_pos);
            if (!isLetter(next)) {
                ++m_pos;
                // "\*" makes the rest of its group ignorable.
                if (next == '*') {
                    group.skip = true;
                    continue;
                }
                if (next == '\'') {
                    // "\'e9" appends byte 0xE9, which is decoded later with the code page; when
                    // fewer than two characters remain, reading ends.
                    const bool ok = m_pos + 2 <= m_rtf.size();
                    const char byte = ok ? char(m_rtf.mid(m_pos, 2).toInt(nullptr, 16)) : 0;
                    m_pos = ok ? m_pos + 2 : m_rtf.size();
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else if (!group.skip && ok)
                        m_bytes.append(byte);
                    continue;
                }
                if (group.skip)
                    continue;
                switch (next) {
                case '\\':
                case '{':
                case '}': m_bytes.append(next); break;
                case '~': appendText(QChar(0x00A0)); break;
                case '_': appendText(QChar(0x2011)); break;
                case '\r':
                case '\n': appendText(QStringLiteral("\n")); break;
                default: // "\-" (optional hyphen) and unknown symbols show nothing
                    break;
                }
                continue;
            }
            const QByteArray word = readWord();
            const std::optional<int> parameter = readParameter();
            // One space after a control word is its delimiter and is consumed.
            if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == ' ')
                ++m_pos;
            // \binN jumps over N raw bytes before any skip test, so binary data is never read as
            // text; a negative N moves nothing.
            if (word == "bin") { // binary data: skip its bytes whatever the group
                m_pos += qMax(0, parameter.value_or(0));
                continue;
            }
            if (atGroupStart && isSkippedDestination(word))
                group.skip = true;
            if (word == "ansicpg" && parameter)
                setCodePage(*parameter);
            if (word == "uc" && parameter)
                group.unicodeSkip = qMax(0, *parameter);
            if (group.skip)
                continue;
            if (word == "u" && parameter) {
                appendText(QChar(char16_t(*parameter < 0 ? *parameter + 65536 : *parameter)));
                pendingSkip = group.unicodeSkip;
                continue;
            }
            // Words that have no text, such as \b, give an empty string, which appendText ignores.
            appendText(textOfWord(word));
        }
        flush();
        return m_text;
    }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    QByteArray readWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf.at(m_pos)))
            ++m_pos;
        return m_rtf.mid(start, m_pos - start);
    }

    std::optional<int> readParameter()
    {
        const qsizetype start = m_pos;
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == '-')
            ++m_pos;
        while (m_pos < m_rtf.size() && isDigit(m_rtf.at(m_pos)))
            ++m_pos;
        // A lone "-" or no digit at all is not a parameter; the position is restored so those
        // characters are read as text.
        if (m_pos == start || (m_pos == start + 1 && m_rtf.at(start) == '-')) {
            m_pos = start;
            return std::nullopt;
        }
        // QByteArray::toInt yields 0 for digits out of int range.
        return m_rtf.mid(start, m_pos - start).toInt();
    }

    static QString textOfWord(const QByteArray &word)
    {
        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row")
            return QStringLiteral("\n");
        if (word == "tab" || word == "cell")
            return QStringLiteral("\t");
        if (word == "emdash")
            return QString(QChar(0x2014));
        if (word == "endash")
            return QString(QChar(0x2013));
        if (word == "bullet")
            return QString(QChar(0x2022));
        if (word == "lquote")
            return QString(QChar(0x2018));
        if (word == "rquote")
            return QString(QChar(0x2019));
        if (word == "ldblquote")
            return QString(QChar(0x201C));
        if (word == "rdblquote")
            return QString(QChar(0x201D));
        if (word == "emspace" || word == "enspace" || word == "qmspace")
            return QStringLiteral(" ");
        return {};
    }

    void setCodePage(int codePage)
    {
        flush();
        m_codePage = codePage;
    }

    void appendText(const QString &text)
    {
        if (text.isEmpty())
            return;
        // Pending bytes are decoded first, so earlier 8-bit text stays ahead of this text.
        flush();
        m_text += text;
    }

    // 8-bit characters are decoded in runs, so multi-byte code pages work.
    void flush()
    {
        if (m_bytes.isEmpty())
            return;
        // Code page 65001 means UTF-8 and any other number N becomes "windows-N"; a name the
        // decoder does not know falls back to Latin-1.
        const QByteArray name = m_codePage == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(m_codePage);
        QStringDecoder decoder(name.constData());
        m_text += decoder.isValid() ? decoder(m_bytes) : QString::fromLatin1(m_bytes);
        m_bytes.clear();
    }

    // A reference: the reader must not outlive the bytes it was given, which rtfToPlainText
    // ensures by using it within one expression.
    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    // Bytes decode as code page 1252 until \ansicpg changes it.
    int m_codePage = 1252;
    QByteArray m_bytes;
    QString m_text;
};

} // namespace

QString rtfToPlainText(const QByteArray &rtf)
{
    return RtfReader(rtf).read();
}

QString licenceText(const QByteArray &bytes)
{
    // Only the exact prefix counts; a leading byte-order mark or space sends the file down the
    // plain-text path.
    if (bytes.startsWith("{\\rtf"))
        return rtfToPlainText(bytes);
    QString text = decodeDataFile(bytes);
    // CRLF becomes LF; a lone CR stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
