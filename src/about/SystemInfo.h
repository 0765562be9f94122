#pragma once

#include "platform/SystemQueries.h"

#include <QString>

#include <optional>

class QLocale;

// Texts of the About window's Program and System pages.

// A blank, then major.minor.revision in decimal.
QString versionText(int major, int minor, int revision);

// The name of the operating system for lblOS; nothing when a Windows family
// (1 or 2) has numbers that match no known release, so the label stays empty.
std::optional<QString> osNameText(quint32 platformId, quint32 major, quint32 minor);

// A blank, major.minor.build, a blank and the service-pack text up to its NUL.
QString osVersionText(const OsVersionInfo &version);

// A blank, the whole kibibytes grouped by the locale's separator (no digits
// for less than 1024 bytes) and " kB". 64-bit, so large amounts stay whole.
QString memoryText(quint64 bytes, const QLocale &locale);

// A blank, width, " x ", height: the screen's twips divided by the whole
// twips per pixel, the remainder dropped.
QString ScreenResolution(const ScreenMetrics &screen);
