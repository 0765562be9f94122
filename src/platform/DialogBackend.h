#pragma once

#include <QColor>
#include <QStringList>

#include <optional>

class QWidget;

// Shows the standard dialogs. Replaced by a scripted double in tests.
class DialogBackend
{
public:
    virtual ~DialogBackend() = default;

    // An empty optional when the user cancelled.
    virtual std::optional<QColor> pickColor(QWidget *parent, bool customColorsShown) = 0;

    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                 bool hideReadOnly) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &startName, const QStringList &nameFilters,
                                 bool confirmOverwrite) = 0;
};
