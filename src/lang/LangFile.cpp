#include "LangFile.h"

#include "platform/DataText.h"
#include "platform/FileExistence.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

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
        if (value > -kIdMin)
            return -kIdMin + 1;
    }
    return value;
}

// The whole-value conversion over UTF-16 units or bytes alike (only ASCII
// characters can make a valid identifier).
template <typename Char> std::optional<int> wholeValue(const Char *begin, const Char *end)
{
    while (begin != end && *begin == Char(' '))
        ++begin;
    while (begin != end && end[-1] == Char(' '))
        --end;
    if (begin == end)
        return std::nullopt;
    const bool negative = *begin == Char('-');
    if (negative || *begin == Char('+'))
        ++begin;
    if (begin == end || !std::all_of(begin, end, [](Char c) { return c >= Char('0') && c <= Char('9'); }))
        return std::nullopt;
    const int value = negative ? -digitsValue(begin, end) : digitsValue(begin, end);
    if (value < kIdMin || value > kIdMax)
        return std::nullopt;
    return value;
}

// Why an identifier field does not convert, for the user.
QString fieldFault(QStringView line, qsizetype blank)
{
    if (blank < 0)
        return QStringLiteral("the line has no blank after its identifier.");
    const QStringView number = line.first(blank);
    if (number.isEmpty())
        return QStringLiteral("the line begins with a blank instead of an identifier.");
    if (number.contains(u'\t'))
        return QStringLiteral("the identifier \"%1\" holds a tab; only a blank may follow the identifier.")
            .arg(number.toString().replace(u'\t', QStringLiteral("<tab>")));
    if (number.contains(QChar(0xFEFF)))
        return QStringLiteral("the identifier holds a byte-order mark.");
    const QStringView digits = (number.front() == u'-' || number.front() == u'+') ? number.sliced(1) : number;
    if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit))
        return QStringLiteral("the identifier %1 is outside -32768 to 32767.").arg(number);
    return QStringLiteral("the identifier \"%1\" is not a whole decimal number.").arg(number);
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
    file.m_bytes = bytes;
    file.m_utf8 = bytes.startsWith("\xEF\xBB\xBF");
    file.m_ids.assign(kIdMax - kIdMin + 1, Span{});
    const char *const data = bytes.constData();
    const qsizetype size = bytes.size();

    // Next CR and LF at or after the line start; each is searched for again
    // only once passed, so the whole file is scanned about twice in total.
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    const auto findFrom = [&](char ch, qsizetype from) {
        const void *at = std::memchr(data + from, ch, std::size_t(size - from));
        return at ? static_cast<const char *>(at) - data : size;
    };

    int lineNumber = 0;
    qsizetype start = file.m_utf8 ? 3 : 0;
    while (start < size) {
        ++lineNumber;
        if (nextCr < start)
            nextCr = findFrom('\r', start);
        if (nextLf < start)
            nextLf = findFrom('\n', start);
        const qsizetype end = std::min(nextCr, nextLf);
        const Span line{start, end - start};
        start = end + ((end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ? 2 : 1);
        if (line.length == 0)
            continue;

        // The identifier field: up to and including the first blank.
        const char *const text = data + line.start;
        const void *blankAt = std::memchr(text, ' ', std::size_t(line.length));
        const qsizetype blank = blankAt ? static_cast<const char *>(blankAt) - text : -1;
        std::optional<int> id;
        if (blank >= 0)
            id = wholeValue(text, text + blank + 1);
        if (!id) {
            file.m_error = LangError{QString(), lineNumber, fieldFault(file.decodeLine(line), blank), false};
            file.m_bytes.clear();
            file.m_ids = {};
            return file;
        }
        file.m_ids[std::size_t(*id - kIdMin)] = line;
    }
    return file;
}

QString LangFile::decodeLine(Span span) const
{
    const QByteArray line = QByteArray::fromRawData(m_bytes.constData() + span.start, span.length);
    return m_utf8 ? QString::fromUtf8(line) : decodeWindows1250(line);
}

LangFile LangFile::read(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        LangFile file;
        if (QFileInfo::exists(path))
            file.m_error =
                LangError{path, 0, QStringLiteral("The file cannot be read: %1").arg(source.errorString()), false};
        else
            file.m_error = LangError{path, 0, QStringLiteral("The file does not exist."), true};
        return file;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        LangFile file;
        file.m_error =
            LangError{path, 0, QStringLiteral("The file cannot be read: %1").arg(source.errorString()), false};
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
    const QString text = decodeLine(span).mid(kTextColumn);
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
