#pragma once

#include "SystemQueries.h"

// The real facts of the running Linux system and its primary screen.
class LinuxSystemQueries : public SystemQueries
{
public:
    OsVersionInfo version() override;
    QString userName() override;
    QString computerName() override;
    ScreenMetrics screen() override;
    MemoryStatus memory() override;
};
