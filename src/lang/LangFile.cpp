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

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// Accumulates digits, stopping early once the value can no longer be in range.
int digitsValue(QStringView digits)
{
    int value = 0;
    for (QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > -kIdMin)
            return -kIdMin + 1;
    }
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
    field = trimBlanks(field);
    if (field.isEmpty())
        return std::nullopt;
    const bool negative = field.front() == u'-';
    if (negative || field.front() == u'+')
        field = field.sliced(1);
    if (field.isEmpty() || !std::all_of(field.begin(), field.end(), isDigit))
        return std::nullopt;
    const int value = negative ? -digitsValue(field) : digitsValue(field);
    if (value < kIdMin || value > kIdMax)
        return std::nullopt;
    return value;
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
    const int value = negative ? -digitsValue(text.first(count)) : digitsValue(text.first(count));
    return (value < kIdMin || value > kIdMax) ? 0 : value;
}

LangFile LangFile::parse(const QByteArray &bytes)
{
    LangFile file;
    file.m_text = decodeDataFile(bytes);
    file.m_ids.assign(kIdMax - kIdMin + 1, Span{});
    const QStringView all(file.m_text);
    const qsizetype size = all.size();

    // Next CR and LF at or after the line start; each is searched for again
    // only once passed, so the whole file is scanned about twice in total.
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    const auto findFrom = [&](char16_t ch, qsizetype from) {
        const qsizetype at = all.indexOf(QChar(ch), from);
        return at < 0 ? size : at;
    };

    int lineNumber = 0;
    qsizetype start = 0;
    while (start < size) {
        ++lineNumber;
        if (nextCr < start)
            nextCr = findFrom(u'\r', start);
        if (nextLf < start)
            nextLf = findFrom(u'\n', start);
        const qsizetype end = std::min(nextCr, nextLf);
        const QStringView line = all.sliced(start, end - start);
        const qsizetype lineStart = start;
        start = end + ((end + 1 < size && all[end] == u'\r' && all[end + 1] == u'\n') ? 2 : 1);

        if (line.isEmpty())
            continue;
        const qsizetype blank = line.indexOf(u' ');
        const std::optional<int> id = langIdentifier(blank < 0 ? QStringView() : line.first(blank + 1));
        if (!id) {
            file.m_error = LangError{QString(), lineNumber, fieldFault(line, blank), false};
            file.m_text.clear();
            file.m_ids = {};
            return file;
        }
        Span &span = file.m_ids[std::size_t(*id - kIdMin)];
        span.start = lineStart + std::min(line.size(), kTextColumn);
        span.length = std::max<qsizetype>(0, line.size() - kTextColumn);
    }
    return file;
}

LangFile LangFile::read(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        LangFile file;
        if (QFileInfo::exists(path))
            file.m_error = LangError{path, 0, QStringLiteral("The file cannot be read: %1").arg(source.errorString()), false};
        else
            file.m_error = LangError{path, 0, QStringLiteral("The file does not exist."), true};
        return file;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        LangFile file;
        file.m_error = LangError{path, 0, QStringLiteral("The file cannot be read: %1").arg(source.errorString()), false};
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
    const Span &span = m_ids[std::size_t(id - kIdMin)];
    if (span.start < 0)
        return QString();
    if (span.length == 0)
        return QStringLiteral("??????");
    return m_text.mid(span.start, span.length);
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
