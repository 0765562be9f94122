#pragma once

#include <QString>

class QWidget;

// Modal message boxes. Replaced by a recording double in tests.
class MessageBoxBackend
{
public:
    enum class Icon { None, Information, Warning, Critical };
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~MessageBoxBackend() = default;

    // A message with an OK button only.
    virtual void inform(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;

    // Save, discard or stay: asked before unsaved work would be lost.
    virtual SaveAnswer askSaveChanges(QWidget *parent, const QString &title, const QString &text) = 0;
};
