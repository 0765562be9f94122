#pragma once

#include "SystemQueries.h"

#include <QByteArray>
#include <QString>

// Readers of the Linux files behind the System page, as pure functions over
// their text, and the readings of the running system built on them.

// Family id reported for Linux: none of the Windows families 0, 1 and 2.
inline constexpr quint32 kLinuxPlatformId = 3;

// Major, minor and build number from the leading numbers of a kernel release
// such as "6.1.0-18-amd64"; a missing number is 0.
OsVersionInfo versionFromKernelRelease(const QString &release);

// PRETTY_NAME of an os-release file, unquoted; empty when there is none.
QString prettyNameFromOsRelease(const QByteArray &osRelease);

struct PhysicalMemory
{
    quint64 total = 0;
    quint64 available = 0;
};
// MemTotal and MemAvailable (MemFree on kernels without it) of /proc/meminfo, in bytes.
PhysicalMemory physicalMemoryFromMeminfo(const QByteArray &meminfo);

// VmSize of /proc/self/status in bytes: the address space the process has mapped.
quint64 mappedBytesFromStatus(const QByteArray &status);

// The running system: uname, os-release, passwd, host name, /proc and rlimit.
OsVersionInfo linuxVersion();
QString linuxUserName();
QString linuxComputerName();
// Physical from /proc/meminfo; total virtual from RLIMIT_AS, or the
// architecture's user address space when unlimited; available virtual is
// that less VmSize.
MemoryStatus linuxMemory();
