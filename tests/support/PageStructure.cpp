/*
 * Splits an HTML preview page into start tags, end tags, text and comments, and checks that a page
 * built for a PreviewInput has just the expected shape. previewPageFault rebuilds the style rule
 * from the input and tokenizes the page. It checks a fixed head at fixed token positions, compares
 * the style text with the rule, allows only known tag names and attribute pairs, and counts the
 * sample links. An empty result means no fault was found; otherwise the string says what differs.
 */
#include "PageStructure.h"

namespace {

bool isSpace(QChar c)
{
    // Only these five characters count as space; any other character ends nothing.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Character references: the named ones a page of ours uses, and numeric ones.
QString decodeReferences(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            out += text.at(i);
            continue;
        }
        // The name runs from '&' to the next ';', so "&amp" without ';' or an unknown name leaves
        // the '&' as plain text. For example, "&#60;" and "&#x3c;" both give "<".
        const qsizetype semi = text.indexOf(u';', i);
        const QString name = semi < 0 ? QString() : text.mid(i + 1, semi - i - 1);
        QString decoded;
        if (name == QLatin1String("amp"))
            decoded = QStringLiteral("&");
        else if (name == QLatin1String("lt"))
            decoded = QStringLiteral("<");
        else if (name == QLatin1String("gt"))
            decoded = QStringLiteral(">");
        else if (name == QLatin1String("quot"))
            decoded = QStringLiteral("\"");
        else if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok, 10);
            // Code 0 and codes beyond U+10FFFF are refused, so decoded stays empty and the '&' is
            // kept.
            if (ok && code > 0 && code < 0x110000)
                decoded = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        }
        if (decoded.isEmpty()) {
            out += text.at(i);
            continue;
        }
        out += decoded;
        // The loop's ++i then steps past the ';'.
        i = semi;
    }
    return out;
}

// A single pass with cursor m_i. Plain characters gather in m_text and become one Text token when
// a tag or comment begins, or at the end. m_s is a reference, so the page must outlive the
// tokenizer, as it does inside pageTokens.
class Tokenizer
{
public:
    explicit Tokenizer(const QString &page)
        : m_s(page)
    {}

    QList<PageToken> run()
    {
        while (m_i < m_s.size()) {
            if (m_s.at(m_i) != u'<') {
                m_text += m_s.at(m_i++);
                continue;
            }
            // At the end of the page next is a null QChar, which is no letter, so a final '<'
            // stays text.
            const QChar next = m_i + 1 < m_s.size() ? m_s.at(m_i + 1) : QChar();
            if (isAsciiLetter(next)) {
                tag(false, m_i + 1);
            } else if (next == u'/') {
                const QChar after = m_i + 2 < m_s.size() ? m_s.at(m_i + 2) : QChar();
                if (isAsciiLetter(after))
                    tag(true, m_i + 2);
                else if (after == u'>')
                    m_i += 3; // "</>" is dropped
                else
                    bogusComment(m_i + 2);
            } else if (next == u'!') {
                // "<!--" opens a real comment; any other "<!", such as a doctype, becomes a bogus
                // comment up to the next '>'.
                if (m_s.mid(m_i + 2, 2) == QLatin1String("--"))
                    comment(m_i + 4);
                else
                    bogusComment(m_i + 2);
            } else if (next == u'?') {
                // The content starts at the '?' itself.
                bogusComment(m_i + 1);
            } else {
                // A '<' before anything else, such as a space or a digit, is plain text.
                m_text += m_s.at(m_i++);
            }
        }
        flushText();
        return m_tokens;
    }

private:
    void flushText()
    {
        // References are decoded only in text, never in comments.
        if (!m_text.isEmpty())
            m_tokens.append(PageToken{PageToken::Text, {}, {}, decodeReferences(m_text)});
        m_text.clear();
    }

    void bogusComment(qsizetype from)
    {
        flushText();
        const qsizetype end = m_s.indexOf(u'>', from);
        m_tokens.append(PageToken{PageToken::Comment, {}, {}, m_s.mid(from, end < 0 ? -1 : end - from)});
        // With no '>', the comment runs to the end of the page.
        m_i = end < 0 ? m_s.size() : end + 1;
    }

    void comment(qsizetype from)
    {
        flushText();
        // "<!-->" and "<!--->" end at once; otherwise "-->" or "--!>" ends it.
        qsizetype end = -1;
        qsizetype close = 0;
        // For example, "<!-->" leaves from at the '>', so the comment is empty and one character
        // is skipped.
        if (m_s.mid(from, 1) == QLatin1String(">")) {
            end = from;
            close = 1;
        } else if (m_s.mid(from, 2) == QLatin1String("->")) {
            end = from;
            close = 2;
        } else {
            const qsizetype a = m_s.indexOf(QLatin1String("-->"), from);
            const qsizetype b = m_s.indexOf(QLatin1String("--!>"), from);
            // The earlier of the two closers wins, and close is its length. If neither is found,
            // the comment takes the rest of the page.
            end = (a < 0 || (b >= 0 && b < a)) ? b : a;
            close = end == b && b >= 0 ? 4 : 3;
        }
        m_tokens.append(PageToken{PageToken::Comment, {}, {}, m_s.mid(from, end < 0 ? -1 : end - from)});
        m_i = end < 0 ? m_s.size() : end + close;
    }

    void tag(bool end, qsizetype from)
    {
        flushText();
        PageToken token{end ? PageToken::EndTag : PageToken::StartTag, {}, {}, {}};
        qsizetype i = from;
        // Tag names are lowercased and end at a space, '/' or '>'.
        while (i < m_s.size() && !isSpace(m_s.at(i)) && m_s.at(i) != u'/' && m_s.at(i) != u'>')
            token.name += m_s.at(i++).toLower();
        // Attributes up to ">".
        while (i < m_s.size() && m_s.at(i) != u'>') {
            // A '/' between attributes is skipped, so "<br/>" has no attributes.
            if (isSpace(m_s.at(i)) || m_s.at(i) == u'/') {
                ++i;
                continue;
            }
            QString name;
            name += m_s.at(i++).toLower(); // even "=" may begin a name
            while (i < m_s.size() && !isSpace(m_s.at(i)) && m_s.at(i) != u'/' && m_s.at(i) != u'>' && m_s.at(i) != u'=')
                name += m_s.at(i++).toLower();
            while (i < m_s.size() && isSpace(m_s.at(i)))
                ++i;
            QString value;
            // An attribute with no '=' gets an empty value.
            if (i < m_s.size() && m_s.at(i) == u'=') {
                ++i;
                while (i < m_s.size() && isSpace(m_s.at(i)))
                    ++i;
                if (i < m_s.size() && (m_s.at(i) == u'"' || m_s.at(i) == u'\'')) {
                    const QChar quote = m_s.at(i++);
                    const qsizetype close = m_s.indexOf(quote, i);
                    // An unclosed quote runs to the end of the page, and the tag is then dropped
                    // below.
                    value = m_s.mid(i, close < 0 ? -1 : close - i);
                    i = close < 0 ? m_s.size() : close + 1;
                } else {
                    // An unquoted value ends only at a space or '>', so a '/' stays in it.
                    while (i < m_s.size() && !isSpace(m_s.at(i)) && m_s.at(i) != u'>')
                        value += m_s.at(i++);
                }
            }
            // Values have their references decoded but names do not; repeated attributes are all
            // kept.
            token.attributes.append({name, decodeReferences(value)});
        }
        if (i >= m_s.size()) { // a tag cut off by the end of the page is dropped
            m_i = m_s.size();
            return;
        }
        m_i = i + 1;
        m_tokens.append(token);
        // Only a start tag can open raw text.
        if (!end)
            rawText(token.name);
    }

    // Elements whose content is not markup: it runs to their own end tag.
    void rawText(const QString &name)
    {
        static const QStringList raw = {"style", "script", "xmp", "iframe", "noembed", "noframes", "textarea", "title"};
        // plaintext has no end tag: everything after it is one Text token.
        if (name == QLatin1String("plaintext")) {
            m_tokens.append(PageToken{PageToken::Text, {}, {}, m_s.mid(m_i)});
            m_i = m_s.size();
            return;
        }
        if (!raw.contains(name))
            return;
        qsizetype at = m_i;
        while (true) {
            // The search ignores case and accepts a match only when a space, '/' or '>' follows,
            // so "</styles" does not close style.
            at = m_s.indexOf(QLatin1String("</") + name, at, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype after = at + 2 + name.size();
            if (after < m_s.size() && (isSpace(m_s.at(after)) || m_s.at(after) == u'/' || m_s.at(after) == u'>'))
                break;
            at = after;
        }
        const qsizetype end = at < 0 ? m_s.size() : at;
        QString content = m_s.mid(m_i, end - m_i);
        // Only textarea and title decode references; the other raw texts are kept as written.
        const bool decoded = name == QLatin1String("textarea") || name == QLatin1String("title");
        m_tokens.append(PageToken{PageToken::Text, {}, {}, decoded ? decodeReferences(content) : content});
        // The cursor stays on "</", so run tokenizes the end tag next.
        m_i = end;
    }

    const QString &m_s;
    qsizetype m_i = 0;
    QString m_text;
    QList<PageToken> m_tokens;
};

} // namespace

QList<PageToken> pageTokens(const QString &page)
{
    return Tokenizer(page).run();
}

namespace {

// The raw-text elements plus plaintext: a selector naming one of them gives a page whose tail is
// swallowed by that element.
const QStringList kRawText = {"style",    "script",   "xmp",   "iframe",   "noembed",
                              "noframes", "textarea", "title", "plaintext"};

// The element name a selector piece gives, when it gives one.
QString pieceElement(const QString &piece)
{
    if (piece.isEmpty() || !isAsciiLetter(piece.front()))
        return {};
    qsizetype end = 0;
    while (end < piece.size() && !isSpace(piece.at(end)) && piece.at(end) != u'/' && piece.at(end) != u'>')
        ++end;
    return piece.left(end).toLower();
}

QString withoutSlashEscapes(QString css)
{
    // A page that writes "<\/" where the rule has "</" still compares equal once both are
    // unescaped.
    return css.replace(QLatin1String("<\\/"), QLatin1String("</"));
}

} // namespace

QString previewPageFault(const PreviewInput &input, const QString &page)
{
    const QString k = pageClass(input.className, input.selector);
    // For example, selector "p" with class "x" and no pseudo-class opens the rule with "p.x {".
    QString rule = input.selector + (k.isEmpty() ? QString() : QLatin1Char('.') + k) + input.pseudoClass +
                   QLatin1String(" {\n") + input.declarations;
    if (input.property)
        rule += *input.property + QLatin1Char(' ');
    rule += valuePart(input.value) + QLatin1String(";\n}\n");
    // The style element must hold exactly this: the comment opener, the rule and the "//->"
    // closer. Style is raw text, so none of it becomes a comment token.
    const QString css = QLatin1String("<!-- \n") + rule + QLatin1String("//->");

    // Empty pieces, as in "a,,b" or a trailing comma, are dropped.
    QStringList pieces;
    if (!input.selector.isEmpty()) {
        for (const QString &piece : input.selector.split(QLatin1Char(','))) {
            if (!piece.trimmed().isEmpty())
                pieces.append(piece);
        }
    }
    // The page's own tags are allowed, and so is the element each selector piece names.
    QStringList names = {"html", "head", "title", "style", "body", "a", "p", "br", "table", "tr", "td", "th", "span"};
    bool rawBlock = false;
    for (const QString &piece : pieces) {
        const QString name = pieceElement(piece);
        names.append(name);
        rawBlock = rawBlock || kRawText.contains(name);
    }

    const QList<PageToken> tokens = pageTokens(page);
    const auto tagAt = [&](qsizetype i, PageToken::Kind kind, const char *name) {
        return i < tokens.size() && tokens.at(i).kind == kind && tokens.at(i).name == QLatin1String(name);
    };
    // Fixed positions: html, head, title, its text (not checked), /title, /head, style, its text,
    // /style, body and a. Passing this needs at least 11 tokens, which makes tokens.at(7) valid.
    if (!(tagAt(0, PageToken::StartTag, "html") && tagAt(1, PageToken::StartTag, "head") &&
          tagAt(2, PageToken::StartTag, "title") && tagAt(4, PageToken::EndTag, "title") &&
          tagAt(5, PageToken::EndTag, "head") && tagAt(6, PageToken::StartTag, "style") &&
          tagAt(8, PageToken::EndTag, "style") && tagAt(9, PageToken::StartTag, "body") &&
          tagAt(10, PageToken::StartTag, "a")))
        return QStringLiteral("the head of the page changed");
    if (tokens.at(7).kind != PageToken::Text || withoutSlashEscapes(tokens.at(7).text) != withoutSlashEscapes(css))
        return QStringLiteral("the style element does not hold the rule: ") + tokens.at(7).text;

    int links = 0;
    for (const PageToken &token : tokens) {
        if (token.kind != PageToken::StartTag && token.kind != PageToken::EndTag)
            continue;
        if (!names.contains(token.name))
            return QStringLiteral("a tag of its own: ") + token.name;
        for (const auto &[name, value] : token.attributes) {
            // Each attribute must be one of these exact name and value pairs; class must equal the
            // page class k.
            const bool ours = (name == QLatin1String("class") && value == k) ||
                              (name == QLatin1String("style") && value == QLatin1String("padding-bottom: 5pt;")) ||
                              (name == QLatin1String("href") && value == QLatin1String("#up")) ||
                              (name == QLatin1String("name") && value == QLatin1String("up")) ||
                              (name == QLatin1String("border") && value == QLatin1String("1")) ||
                              (name == QLatin1String("type") && value == QLatin1String("text/css"));
            if (!ours)
                return QStringLiteral("an attribute of its own: %1=\"%2\"").arg(name, value);
            // Each href="#up" counts as one sample link.
            if (name == QLatin1String("href"))
                ++links;
        }
    }
    // A raw-text element in the selector swallows the rest of the page, so the link count and the
    // ending cannot be checked.
    if (!rawBlock) {
        // One block for an empty selector, else one per piece. For example, "p, a" expects 2
        // links.
        const qsizetype blocks = input.selector.isEmpty() ? 1 : pieces.size();
        if (links != blocks)
            return QStringLiteral("%1 sample links for %2 blocks").arg(links).arg(blocks);
        // Any token after </html>, even a text token holding only a line break, fails this check.
        if (!(tagAt(tokens.size() - 2, PageToken::EndTag, "body") &&
              tagAt(tokens.size() - 1, PageToken::EndTag, "html")))
            return QStringLiteral("the page does not end with its body");
    }
    // Empty means the page has the expected structure.
    return {};
}
