/*
 * Turns a language-file failure into message-box text in Czech or English. text puts the file path
 * first, then the line number for a malformed line, then the sentence that reason picks for the
 * fault. reason fills in the fault's detail where the fault has one. A missing file skips all of
 * this and gets one fixed English message.
 */
#include "LangError.h"

namespace {

// Any code that begins "cs", such as "cs_CZ", selects Czech; every other code selects English.
bool czech(const QString &language)
{
    return language.startsWith(QLatin1String("cs"));
}

// Tabs are spelled out as "<tab>" so that the character shows in the message: "1\t2" reads
// "1<tab>2".
QString shownField(QString field)
{
    return field.replace(u'\t', QStringLiteral("<tab>"));
}

} // namespace

QString LangError::title() const
{
    return QStringLiteral("Errore While Loading");
}

QString LangError::reason(const QString &language) const
{
    const bool cs = czech(language);
    switch (fault) {
    case Fault::NotFound: return cs ? QStringLiteral("Soubor neexistuje.") : QStringLiteral("The file does not exist.");
    case Fault::Unreadable:
        return (cs ? QStringLiteral("Soubor nelze přečíst: %1") : QStringLiteral("The file cannot be read: %1"))
            .arg(detail);
    case Fault::NoBlank:
        return cs ? QStringLiteral("za identifikátorem na řádku chybí mezera.")
                  : QStringLiteral("the line has no blank after its identifier.");
    case Fault::LeadingBlank:
        return cs ? QStringLiteral("řádek začíná mezerou místo identifikátoru.")
                  : QStringLiteral("the line begins with a blank instead of an identifier.");
    case Fault::Tab:
        return (cs ? QStringLiteral("identifikátor „%1“ obsahuje tabulátor; za identifikátorem smí být jen mezera.")
                   : QStringLiteral("the identifier \"%1\" holds a tab; only a blank may follow the identifier."))
            .arg(shownField(detail));
    case Fault::ByteOrderMark:
        return cs ? QStringLiteral("identifikátor obsahuje značku pořadí bajtů (BOM).")
                  : QStringLiteral("the identifier holds a byte-order mark.");
    case Fault::OutOfRange:
        return (cs ? QStringLiteral("identifikátor %1 je mimo rozsah −32768 až 32767.")
                   : QStringLiteral("the identifier %1 is outside -32768 to 32767."))
            .arg(detail);
    case Fault::NotANumber:
        return (cs ? QStringLiteral("identifikátor „%1“ není celé desítkové číslo.")
                   : QStringLiteral("the identifier \"%1\" is not a whole decimal number."))
            .arg(detail);
    }
    // Reached only by a Fault value outside the listed cases, which gives an empty reason.
    return {};
}

QString LangError::text(const QString &language) const
{
    if (notFound())
        return QStringLiteral("File Not Found.\r\nMust Have at least one Language File!");
    const bool cs = czech(language);
    QString message =
        (cs ? QStringLiteral("Jazykový soubor: ") : QStringLiteral("Language file: ")) + file + QStringLiteral("\r\n");
    if (line > 0)
        message += (cs ? QStringLiteral("Řádek %1: ") : QStringLiteral("Line %1: ")).arg(line);
    return message + reason(language);
}
