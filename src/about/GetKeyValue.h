#pragma once

#include <QString>

#include <functional>
#include <optional>

class Registry;

enum class KeyValueResult {
    Read,    // KeyVal holds the value (or is unchanged for a type it does not read)
    NotRead, // the key or the value is not there, or the value is too long; KeyVal emptied
    Error,   // the value has no data at all; KeyVal unchanged
};

// Reads one registry value as text with the byte rules of a 1024-byte buffer:
// the written length loses a final NUL, a string (type 1) is taken as text, a
// 32-bit number (type 4) becomes "&h" and the hex digits of the kept bytes,
// last byte first; other types leave KeyVal as it was. The key is always closed.
KeyValueResult GetKeyValue(Registry &registry, quint32 keyRoot, const QString &keyName, const QString &subKeyRef,
                           QString &keyVal);

// The system-information program as the registry names it: the "PATH" entry,
// else MSINFO32.EXE in the "MSINFO" folder when that file exists. Nothing when
// neither gives a path or a read fails.
std::optional<QString> sysInfoProgram(Registry &registry, const std::function<bool(const QString &)> &fileExists);
