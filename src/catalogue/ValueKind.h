#pragma once

#include <QStringList>

// Which value editor a catalogue entry takes, by exact comparison of Values.
enum class ValueKind { None, Text, Color, Url, Keywords };

ValueKind valueKindOf(const QString &values);

// The keywords a keyword list offers: the pieces before the last ";", blank
// pieces skipped, every other piece unchanged (spaces included).
QStringList keywordsOf(const QString &values);
