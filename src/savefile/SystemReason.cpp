/*
 * Turns an errno value into a sentence for the user: czechSentence picks a Czech sentence for
 * common codes, and systemReason appends the system's own text in brackets when there is any.
 */
#include "SystemReason.h"

#include <cerrno>
#include <cstring>

namespace {

QString czechSentence(int errorNumber)
{
    // EACCES and EPERM share one sentence; any code not listed, zero included, gets the general
    // refusal sentence.
    switch (errorNumber) {
    case ENOSPC: return QString::fromUtf8("Na disku není dost volného místa.");
    case EDQUOT: return QString::fromUtf8("Je vyčerpána vaše kvóta místa na disku.");
    case EACCES:
    case EPERM: return QString::fromUtf8("K souboru nebo složce nemáte přístupová práva.");
    case EROFS: return QString::fromUtf8("Disk je určen jen pro čtení.");
    case ENOENT: return QString::fromUtf8("Soubor nebo složka neexistuje.");
    case EISDIR: return QString::fromUtf8("Na tomto místě je složka, ne soubor.");
    case ENOTDIR: return QString::fromUtf8("Část cesty není složka.");
    case ENAMETOOLONG: return QString::fromUtf8("Název souboru je příliš dlouhý.");
    case EIO: return QString::fromUtf8("Zařízení ohlásilo chybu čtení nebo zápisu.");
    case EFBIG: return QString::fromUtf8("Soubor je pro tento disk příliš velký.");
    default: return QString::fromUtf8("Systém operaci odmítl.");
    }
}

} // namespace

QString systemReason(int errorNumber, const QString &systemText)
{
    const QString sentence = czechSentence(errorNumber);
    // An empty text adds no empty brackets.
    if (systemText.isEmpty())
        return sentence;
    return sentence + QLatin1String(" (") + systemText + QLatin1Char(')');
}

QString systemReason(int errorNumber)
{
    // Zero has no strerror text, so only the general Czech sentence comes back; ENOSPC gives the
    // disk-space sentence followed by strerror's text in brackets.
    return systemReason(errorNumber, errorNumber ? QString::fromLocal8Bit(std::strerror(errorNumber)) : QString());
}
