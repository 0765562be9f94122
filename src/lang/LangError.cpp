#include "LangError.h"

QString LangError::title() const
{
    return QStringLiteral("Errore While Loading");
}

QString LangError::text() const
{
    if (notFound)
        return QStringLiteral("File Not Found.\r\nMust Have at least one Language File!");
    QString message = QStringLiteral("Language file: ") + file + QStringLiteral("\r\n");
    if (line > 0)
        message += QStringLiteral("Line %1: ").arg(line);
    return message + reason;
}
