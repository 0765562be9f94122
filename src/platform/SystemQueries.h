#pragma once

#include <QString>
#include <QtGlobal>

// The system version as the System page reports it. Linux belongs to none of
// the families the page names, so its stand-in reports a family of its own.
struct OsVersionInfo
{
    quint32 platformId = 0;
    quint32 major = 0;
    quint32 minor = 0;
    quint32 build = 0;
    QString servicePack; // the distribution's name on Linux
};

// Four amounts in bytes. Virtual memory is the address space the program may
// use and the part of it not yet mapped.
struct MemoryStatus
{
    quint64 totalPhysical = 0;
    quint64 availablePhysical = 0;
    quint64 totalVirtual = 0;
    quint64 availableVirtual = 0;
};

// The screen's size in twips and the twips per pixel in each direction.
struct ScreenMetrics
{
    double widthTwips = 0;
    double heightTwips = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

// Facts about the computer for the About window's System page.
// Replaced by a double with fixed facts in tests.
class SystemQueries
{
public:
    virtual ~SystemQueries() = default;
    virtual OsVersionInfo version() = 0;
    virtual QString userName() = 0;
    virtual QString computerName() = 0;
    virtual ScreenMetrics screen() = 0;
    virtual MemoryStatus memory() = 0;
};
