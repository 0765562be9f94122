/*
 * Splits CSS text into tokens after CSS Syntax Level 3. run() skips comments, then next() picks a
 * consumer by the first code point, and that consumer moves the shared cursor m_pos; run() stamps
 * each token with the offsets it covered. Every read goes through at(), which gives 0xFFFF past
 * the end and U+FFFD for a NUL, so each consumer stops at the end by testing for 0xFFFF. Offsets
 * count UTF-16 units of the given text, which is held by reference and must outlive the tokenizer.
 */
#include "CssTokenizer.h"

namespace {

class Tokenizer
{
public:
    explicit Tokenizer(const QString &text)
        : m_text(text)
    {}

    std::vector<CssToken> run()
    {
        std::vector<CssToken> out;
        while (true) {
            skipComments();
            if (m_pos >= m_text.size())
                break;
            const int start = m_pos;
            CssToken t = next();
            t.start = start;
            t.end = m_pos;
            out.push_back(std::move(t));
        }
        return out;
    }

private:
    char16_t at(int i) const
    {
        // 0xFFFF lies outside every range the tests below accept, so reading past the end fails
        // them all.
        if (i >= m_text.size())
            return 0xFFFF; // past the end; never a CSS code point we test for
        const char16_t c = m_text.at(i).unicode();
        return c == 0 ? 0xFFFD : c;
    }
    char16_t cur() const { return at(m_pos); }

    static bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
    static bool isHex(char16_t c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    static bool isWs(char16_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    static bool isNewline(char16_t c) { return c == '\n' || c == '\r' || c == '\f'; }
    static bool isNameStart(char16_t c)
    {
        // Every code point from 0x80 up counts as a name start, including the U+FFFD that at()
        // gives for a NUL, but not the end sentinel.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0x80 && c != 0xFFFF);
    }
    static bool isName(char16_t c) { return isNameStart(c) || isDigit(c) || c == '-'; }

    // A backslash escapes anything except a newline or the end of the text.
    bool validEscape(int i) const { return at(i) == '\\' && !isNewline(at(i + 1)) && at(i + 1) != 0xFFFF; }

    bool startsIdent(int i) const
    {
        const char16_t c = at(i);
        // A leading "-" begins an identifier when a name start, a second "-" or an escape follows,
        // as in "-a", "--x" or "-\31".
        if (c == '-')
            return isNameStart(at(i + 1)) || at(i + 1) == '-' || validEscape(i + 1);
        if (isNameStart(c))
            return true;
        return validEscape(i);
    }

    bool startsNumber(int i) const
    {
        char16_t c = at(i);
        // One sign is allowed before the digits: "+.5" starts a number, while "+." and "-" alone
        // do not.
        if (c == '+' || c == '-') {
            ++i;
            c = at(i);
        }
        if (isDigit(c))
            return true;
        return c == '.' && isDigit(at(i + 1));
    }

    void skipComments()
    {
        while (at(m_pos) == '/' && at(m_pos + 1) == '*') {
            // An unclosed comment swallows the rest of the text.
            const int close = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
            m_pos = close < 0 ? int(m_text.size()) : close + 2;
        }
    }

    // After the backslash.
    QString consumeEscape()
    {
        const char16_t c = cur();
        if (c == 0xFFFF)
            return QString(QChar(0xFFFD));
        if (isHex(c)) {
            uint code = 0;
            int n = 0;
            // At most six hex digits are read, and one following whitespace character is eaten as
            // part of the escape (CR LF as one), so "\41 x" gives "A" and then "x".
            while (n < 6 && isHex(cur())) {
                code = code * 16 + QChar(cur()).digitValue();
                ++m_pos;
                ++n;
            }
            if (isWs(cur())) {
                if (cur() == '\r' && at(m_pos + 1) == '\n')
                    ++m_pos;
                ++m_pos;
            }
            // Zero, a surrogate code point and anything above U+10FFFF read as U+FFFD.
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                code = 0xFFFD;
            // The code is passed as one UTF-32 unit; above U+FFFF it comes out as two UTF-16
            // units.
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        }
        // Any other character after the backslash stands for itself.
        ++m_pos;
        return QString(QChar(c));
    }

    QString consumeName()
    {
        QString s;
        while (true) {
            const char16_t c = cur();
            if (isName(c)) {
                s += QChar(c);
                ++m_pos;
            } else if (validEscape(m_pos)) {
                ++m_pos;
                s += consumeEscape();
            } else {
                return s;
            }
        }
    }

    void consumeNumber(CssToken &t)
    {
        const int begin = m_pos;
        if (cur() == '+' || cur() == '-')
            ++m_pos;
        while (isDigit(cur()))
            ++m_pos;
        // A fraction needs a digit after the ".", so in "1." the number stays an integer and the
        // "." is left for the next token.
        if (cur() == '.' && isDigit(at(m_pos + 1))) {
            t.isInteger = false;
            m_pos += 2;
            while (isDigit(cur()))
                ++m_pos;
        }
        // An exponent needs a digit, optionally after a sign; in "1em" the "e" is followed by "m",
        // so the "em" becomes the unit instead.
        if ((cur() == 'e' || cur() == 'E') &&
            (isDigit(at(m_pos + 1)) || ((at(m_pos + 1) == '+' || at(m_pos + 1) == '-') && isDigit(at(m_pos + 2))))) {
            t.isInteger = false;
            m_pos += 2;
            while (isDigit(cur()))
                ++m_pos;
        }
        // The value is parsed from the exact source slice, sign included.
        t.number = QStringView(m_text).mid(begin, m_pos - begin).toDouble();
    }

    CssToken numeric()
    {
        CssToken t;
        consumeNumber(t);
        // Whatever can start an identifier right after the number becomes its unit, so "10px" is a
        // Dimension and "10%" a Percentage.
        if (startsIdent(m_pos)) {
            t.type = CssToken::Dimension;
            t.value = consumeName();
        } else if (cur() == '%') {
            ++m_pos;
            t.type = CssToken::Percentage;
        } else {
            t.type = CssToken::Number;
        }
        return t;
    }

    CssToken string(char16_t quote)
    {
        CssToken t;
        t.type = CssToken::String;
        ++m_pos;
        while (true) {
            const char16_t c = cur();
            // A string left open at the end of the text stays a good String.
            if (c == 0xFFFF)
                return t;
            if (c == quote) {
                ++m_pos;
                return t;
            }
            // A raw newline makes the string bad; the newline is not consumed, so it comes back as
            // whitespace.
            if (isNewline(c)) {
                t.type = CssToken::BadString;
                return t;
            }
            if (c == '\\') {
                // A backslash at the very end is dropped, and a backslash before a newline joins
                // the lines, skipping three units for CR LF and two otherwise.
                if (at(m_pos + 1) == 0xFFFF) {
                    ++m_pos;
                } else if (isNewline(at(m_pos + 1))) {
                    m_pos += (at(m_pos + 1) == '\r' && at(m_pos + 2) == '\n') ? 3 : 2;
                } else {
                    ++m_pos;
                    t.value += consumeEscape();
                }
                continue;
            }
            t.value += QChar(c);
            ++m_pos;
        }
    }

    void consumeBadUrlRest()
    {
        // The rest of a bad URL runs to ")" or the end, and escapes are stepped over so that "\)"
        // does not end it.
        while (cur() != 0xFFFF && cur() != ')') {
            if (validEscape(m_pos)) {
                ++m_pos;
                consumeEscape();
            } else {
                ++m_pos;
            }
        }
        if (cur() == ')')
            ++m_pos;
    }

    CssToken url()
    {
        CssToken t;
        t.type = CssToken::Url;
        while (isWs(cur()))
            ++m_pos;
        while (true) {
            const char16_t c = cur();
            if (c == 0xFFFF)
                return t;
            if (c == ')') {
                ++m_pos;
                return t;
            }
            // Whitespace inside an unquoted URL is allowed only before the closing ")" or the end;
            // anything after it makes the token bad.
            if (isWs(c)) {
                while (isWs(cur()))
                    ++m_pos;
                if (cur() == ')' || cur() == 0xFFFF) {
                    if (cur() == ')')
                        ++m_pos;
                    return t;
                }
                t.type = CssToken::BadUrl;
                consumeBadUrlRest();
                return t;
            }
            // Quotes, "(" and non-printable control characters are not allowed in an unquoted URL.
            if (c == '"' || c == '\'' || c == '(' || c < 0x09 || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F) {
                t.type = CssToken::BadUrl;
                consumeBadUrlRest();
                return t;
            }
            if (c == '\\') {
                if (validEscape(m_pos)) {
                    ++m_pos;
                    t.value += consumeEscape();
                    continue;
                }
                t.type = CssToken::BadUrl;
                consumeBadUrlRest();
                return t;
            }
            t.value += QChar(c);
            ++m_pos;
        }
    }

    CssToken identLike()
    {
        CssToken t;
        t.value = consumeName();
        // "url(" matches in any case. The lookahead skips all but the last whitespace before
        // checking for a quote, and m_pos stays just after "(": a quoted argument gives a Function
        // token and is tokenized as an ordinary string, while anything else is read as an unquoted
        // URL.
        if (t.value.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0 && cur() == '(') {
            ++m_pos;
            int look = m_pos;
            while (isWs(at(look)) && isWs(at(look + 1)))
                ++look;
            const char16_t q = isWs(at(look)) ? at(look + 1) : at(look);
            if (q == '"' || q == '\'') {
                t.type = CssToken::Function;
                return t;
            }
            return url();
        }
        if (cur() == '(') {
            ++m_pos;
            t.type = CssToken::Function;
            return t;
        }
        t.type = CssToken::Ident;
        return t;
    }

    CssToken simple(CssToken::Type type)
    {
        CssToken t;
        t.type = type;
        ++m_pos;
        return t;
    }

    CssToken delim()
    {
        CssToken t;
        t.type = CssToken::Delim;
        t.delim = QChar(cur());
        ++m_pos;
        return t;
    }

    CssToken next()
    {
        const char16_t c = cur();
        if (isWs(c)) {
            CssToken t;
            t.type = CssToken::Whitespace;
            while (isWs(cur()))
                ++m_pos;
            return t;
        }
        switch (c) {
        case '"':
        case '\'': return string(c);
        case '#':
            // "#" starts a hash when a name character or an escape follows; hashIsId tells "#abc",
            // which could start an identifier, from "#123", which cannot.
            if (isName(at(m_pos + 1)) || validEscape(m_pos + 1)) {
                CssToken t;
                t.type = CssToken::Hash;
                ++m_pos;
                t.hashIsId = startsIdent(m_pos);
                t.value = consumeName();
                return t;
            }
            return delim();
        case '(': return simple(CssToken::OpenParen);
        case ')': return simple(CssToken::CloseParen);
        case '[': return simple(CssToken::OpenSquare);
        case ']': return simple(CssToken::CloseSquare);
        case '{': return simple(CssToken::OpenCurly);
        case '}': return simple(CssToken::CloseCurly);
        case ',': return simple(CssToken::Comma);
        case ':': return simple(CssToken::Colon);
        case ';': return simple(CssToken::Semicolon);
        case '+':
        case '.':
            if (startsNumber(m_pos))
                return numeric();
            return delim();
        case '-':
            // The order matters: "-5" is a number, "-->" is CDC, "-foo" is an identifier, and
            // anything else is a lone delim.
            if (startsNumber(m_pos))
                return numeric();
            if (at(m_pos + 1) == '-' && at(m_pos + 2) == '>') {
                m_pos += 3;
                CssToken t;
                t.type = CssToken::CDC;
                return t;
            }
            if (startsIdent(m_pos))
                return identLike();
            return delim();
        case '<':
            // "<!--" is CDO; a "<" in any other context is a delim.
            if (at(m_pos + 1) == '!' && at(m_pos + 2) == '-' && at(m_pos + 3) == '-') {
                m_pos += 4;
                CssToken t;
                t.type = CssToken::CDO;
                return t;
            }
            return delim();
        case '@':
            // "@" makes an at-keyword only when an identifier follows it; "@1" is a delim and a
            // number.
            if (startsIdent(m_pos + 1)) {
                CssToken t;
                t.type = CssToken::AtKeyword;
                ++m_pos;
                t.value = consumeName();
                return t;
            }
            return delim();
        case '\\':
            // A backslash that escapes starts an identifier; before a newline or the end it is a
            // lone delim.
            if (validEscape(m_pos))
                return identLike();
            return delim();
        default: break;
        }
        // Digits and name starts are tested after the switch, since their ranges are too wide for
        // case labels.
        if (isDigit(c))
            return numeric();
        if (isNameStart(c))
            return identLike();
        return delim();
    }

    const QString &m_text;
    int m_pos = 0;
};

} // namespace

std::vector<CssToken> tokenizeCss(const QString &text)
{
    return Tokenizer(text).run();
}
