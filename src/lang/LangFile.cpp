/*
 * Parses a language file into a table that maps each numeric identifier to its last line, and
 * explains the first line that fails to parse. parse decodes the bytes, splits them into lines,
 * converts each line's identifier field and records the line's span under identifier plus 32768.
 * One bad line empties the table and stores the LangError that fieldFault builds. read adds open
 * and read failures, text answers lookups from the table, and LoadLangText parses afresh on each
 * call.
 */
#include "LangFile.h"

#include "platform/DataText.h"
#include "platform/FileExistence.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kIdMin = -32768;
constexpr int kIdMax = 32767;
constexpr qsizetype kTextColumn = 5; // the text starts at the 6th character

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Accumulates digits, stopping early once the value can no longer be in range.
template <typename Char> int digitsValue(const Char *begin, const Char *end)
{
    int value = 0;
    for (const Char *c = begin; c != end; ++c) {
        value = value * 10 + (*c - Char('0'));
        // Above 32768 no sign can bring the value back into range, so 32769 is returned, which is
        // out of range for either sign. This also keeps long digit runs from overflowing int:
        // "40000" stops there and ends as 32769 or -32769, both rejected.
        if (value > -kIdMin)
            return -kIdMin + 1;
    }
    return value;
}

// The whole-value conversion over UTF-16 units or bytes alike (only ASCII
// characters can make a valid identifier).
template <typename Char> std::optional<int> wholeValue(const Char *begin, const Char *end)
{
    // Only blanks are trimmed, so a tab stays in the field and fails the digit test.
    while (begin != end && *begin == Char(' '))
        ++begin;
    while (begin != end && end[-1] == Char(' '))
        --end;
    if (begin == end)
        return std::nullopt;
    const bool negative = *begin == Char('-');
    if (negative || *begin == Char('+'))
        ++begin;
    // A bare sign, or any non-digit inside the field such as the blank in "1 2", gives no value.
    if (begin == end || !std::all_of(begin, end, [](Char c) { return c >= Char('0') && c <= Char('9'); }))
        return std::nullopt;
    const int value = negative ? -digitsValue(begin, end) : digitsValue(begin, end);
    // "-32768" passes, because digitsValue gives 32768 and it is then negated; "32768" does not.
    if (value < kIdMin || value > kIdMax)
        return std::nullopt;
    return value;
}

// Why an identifier field does not convert, for the user.
LangError fieldFault(int lineNumber, QStringView line, qsizetype blank)
{
    using Fault = LangError::Fault;
    // The file stays empty here; read fills in the path later.
    const auto fault = [&](Fault kind, QStringView detail = {}) {
        return LangError{QString(), lineNumber, kind, detail.toString()};
    };
    // The checks run from the most specific cause to the general one, and only the first that
    // applies is reported.
    if (blank < 0)
        return fault(Fault::NoBlank);
    const QStringView number = line.first(blank);
    if (number.isEmpty())
        return fault(Fault::LeadingBlank);
    if (number.contains(u'\t'))
        return fault(Fault::Tab, number);
    if (number.contains(QChar(0xFEFF)))
        return fault(Fault::ByteOrderMark);
    // The sign is set aside so that "+40000" is reported as out of range, not as not a number.
    const QStringView digits = (number.front() == u'-' || number.front() == u'+') ? number.sliced(1) : number;
    if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit))
        return fault(Fault::OutOfRange, number);
    return fault(Fault::NotANumber, number);
}

} // namespace

std::optional<int> langIdentifier(QStringView field)
{
    return wholeValue(field.utf16(), field.utf16() + field.size());
}

int leadingIdentifier(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative || (!text.isEmpty() && text.front() == u'+'))
        text = text.sliced(1);
    // Only the digits the text begins with count: "12abc" gives 12, while "abc" and "-" give 0,
    // because an empty run sums to 0.
    qsizetype count = 0;
    while (count < text.size() && isDigit(text.at(count)))
        ++count;
    const int digits = digitsValue(text.utf16(), text.utf16() + count);
    const int value = negative ? -digits : digits;
    return (value < kIdMin || value > kIdMax) ? 0 : value;
}

LangFile LangFile::parse(const QByteArray &bytes)
{
    LangFile file;
    // One rule with the catalogue: the encoding, and the marks at line starts.
    file.m_text = decodeDataFile(bytes);
    // One slot for each possible identifier, all with start -1, so text() finds any identifier in
    // constant time.
    file.m_ids.assign(kIdMax - kIdMin + 1, Span{});
    const QString &text = file.m_text;
    const qsizetype size = text.size();

    int lineNumber = 0;
    qsizetype start = 0;
    while (start < size) {
        ++lineNumber;
        qsizetype end = start;
        while (end < size && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const Span line{start, end - start};
        // CR LF ends a line as one unit, and a lone CR or LF ends it alone. A line end at the very
        // end of the text adds no empty line, because start then reaches size.
        start = end + ((end + 1 < size && text.at(end) == u'\r' && text.at(end + 1) == u'\n') ? 2 : 1);
        // Empty lines are skipped but still counted, so the line numbers in errors match the file.
        if (line.length == 0)
            continue;

        // The identifier field: up to and including the first blank. Positions are characters.
        const QStringView content = QStringView(text).sliced(line.start, line.length);
        const qsizetype blank = content.indexOf(u' ');
        std::optional<int> id;
        if (blank >= 0)
            id = langIdentifier(content.first(blank + 1));
        if (!id) {
            file.m_error = fieldFault(lineNumber, content, blank);
            file.m_text.clear();
            file.m_ids = {};
            return file;
        }
        // A later line with the same identifier overwrites the earlier span, so the last line
        // wins.
        file.m_ids[std::size_t(*id - kIdMin)] = line;
    }
    return file;
}

LangFile LangFile::read(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        LangFile file;
        // A file that exists but will not open is Unreadable, with the system's reason. Otherwise
        // it is NotFound, whose message is fixed.
        if (QFileInfo::exists(path))
            file.m_error = LangError{path, 0, LangError::Fault::Unreadable, source.errorString()};
        else
            file.m_error = LangError{path, 0, LangError::Fault::NotFound, QString()};
        return file;
    }
    const QByteArray bytes = source.readAll();
    // A failure during reading is reported like a failure to open, so partial bytes are never
    // parsed.
    if (source.error() != QFileDevice::NoError) {
        LangFile file;
        file.m_error = LangError{path, 0, LangError::Fault::Unreadable, source.errorString()};
        return file;
    }
    LangFile file = parse(bytes);
    if (file.m_error)
        file.m_error->file = path;
    return file;
}

QString LangFile::text(int id) const
{
    if (m_error || id < kIdMin || id > kIdMax)
        return QString();
    const Span span = m_ids[std::size_t(id - kIdMin)];
    if (span.start < 0)
        return QString();
    const QString text = m_text.mid(span.start, span.length).mid(kTextColumn);
    return text.isEmpty() ? QStringLiteral("??????") : text;
}

LangText LoadLangText(int id, const QByteArray &bytes)
{
    const LangFile file = LangFile::parse(bytes);
    return {file.text(id), file.error()};
}

LangText LoadLangText(int id, const QString &appDir, const QString &fileName)
{
    const LangFile file = LangFile::read(appFilePath(appDir, fileName));
    return {file.text(id), file.error()};
}
