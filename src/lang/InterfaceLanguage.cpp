/*
 * Finds the language a language file declares, so that the interface can follow it.
 * interfaceLanguage opens lang.abc in the given folder and hands its bytes to languageNamedIn.
 * languageNamedIn scans every line for identifier 900. Any failure along the way falls back to the
 * built-in "cs".
 */
#include "InterfaceLanguage.h"

#include "LangFile.h"
#include "platform/DataText.h"
#include "platform/FileExistence.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kBuiltIn = QStringLiteral("cs");

bool isLanguageCode(const QString &code)
{
    // Two or three letters, then optional parts of 2 to 8 letters or digits, each after "_" or
    // "-": "pt_BR" passes, while "e" and "en_" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    return pattern.match(code).hasMatch();
}

} // namespace

QString languageNamedIn(const QByteArray &bytes)
{
    QString language = kBuiltIn;
    const QStringList lines = decodeDataFile(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &line : lines) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        // The field up to and including the first blank must convert to 900. A malformed line
        // converts to nothing and is simply skipped.
        if (blank < 0 || langIdentifier(QStringView(line).first(blank + 1)) != kLanguageNameId)
            continue;
        // As for every identifier, the last line counts.
        const QString code = line.mid(5).trimmed();
        // An invalid code on the last such line gives "cs", even when an earlier line named a
        // valid code.
        language = isLanguageCode(code) ? code : kBuiltIn;
    }
    return language;
}

QString interfaceLanguage(const QString &langFolder)
{
    if (langFolder.isEmpty())
        return kBuiltIn;
    QFile file(appFilePath(langFolder, QStringLiteral("lang.abc")));
    if (!file.open(QIODevice::ReadOnly))
        return kBuiltIn;
    return languageNamedIn(file.readAll());
}
