/*
 * Reads the System page's facts on Linux: pure parsers take the text of /proc/meminfo,
 * /proc/self/status, os-release and the kernel release, and the linux functions feed them the
 * running system's files and calls, keeping zero or empty values when a file or call fails.
 */
#include "LinuxSystemFacts.h"

#include <QFile>
#include <QRegularExpression>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

QByteArray readProcFile(const QString &path)
{
    // Files under /proc report size 0, so read until the end.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The "kB" amount of a line "Name:   1234 kB", in bytes; nothing when absent.
std::optional<quint64> kibField(const QByteArray &text, const QByteArray &name)
{
    // The first line starting with the name and a colon decides: "MemTotal:   8000 kB" gives 8000
    // times 1024, 8192000; a first word that is not a number gives nothing, with no further
    // search.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        return value * 1024;
    }
    return std::nullopt;
}

// The user part of the address space when no limit is set.
quint64 userAddressSpace()
{
#if defined(__x86_64__)
    // The 47-bit user half less its top page of 4096 bytes.
    return (quint64(1) << 47) - 4096;
#elif defined(__aarch64__)
    return quint64(1) << 48;
#else
    // Other 64-bit machines are taken as 47-bit; 32-bit ones get the 3 GiB user part.
    return sizeof(void *) == 8 ? (quint64(1) << 47) : quint64(3) << 30;
#endif
}

} // namespace

OsVersionInfo versionFromKernelRelease(const QString &release)
{
    // Only the leading digits count: "6.1.0-18-amd64" gives 6, 1, 0 and "5.15" gives 5, 15, 0,
    // since an unmatched group captures an empty text that toUInt reads as 0.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    OsVersionInfo info;
    info.platformId = kLinuxPlatformId;
    const QRegularExpressionMatch match = numbers.match(release.trimmed());
    if (match.hasMatch()) {
        info.major = match.captured(1).toUInt();
        info.minor = match.captured(2).toUInt();
        info.build = match.captured(3).toUInt();
    }
    return info;
}

QString prettyNameFromOsRelease(const QByteArray &osRelease)
{
    for (const QByteArray &rawLine : osRelease.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith("PRETTY_NAME="))
            continue;
        QString value = QString::fromUtf8(line.mid(int(sizeof("PRETTY_NAME=")) - 1));
        // Strips one pair of matching outer quotes: a value of Debian 12 in double quotes gives
        // Debian 12; a lone or mismatched quote is kept.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
            const QChar quote = value.front();
            value = value.mid(1, value.size() - 2);
            if (quote == u'"') {
                // Shell-style escapes inside double quotes.
                static const QRegularExpression escaped(QStringLiteral("\\\\([\\\\$\"`])"));
                // The backslash before a backslash, dollar, double quote or backtick is removed,
                // so a backslash and a double quote become a double quote.
                value.replace(escaped, QStringLiteral("\\1"));
            }
        }
        return value;
    }
    return {};
}

PhysicalMemory physicalMemoryFromMeminfo(const QByteArray &meminfo)
{
    PhysicalMemory memory;
    memory.total = kibField(meminfo, "MemTotal").value_or(0);
    memory.available = kibField(meminfo, "MemAvailable").value_or(kibField(meminfo, "MemFree").value_or(0));
    return memory;
}

quint64 mappedBytesFromStatus(const QByteArray &status)
{
    return kibField(status, "VmSize").value_or(0);
}

OsVersionInfo linuxVersion()
{
    OsVersionInfo info;
    utsname names{};
    if (uname(&names) == 0)
        info = versionFromKernelRelease(QString::fromLocal8Bit(names.release));
    info.platformId = kLinuxPlatformId;
    // /etc/os-release first, then /usr/lib/os-release when the first is missing or empty.
    QByteArray osRelease = readProcFile(QStringLiteral("/etc/os-release"));
    if (osRelease.isEmpty())
        osRelease = readProcFile(QStringLiteral("/usr/lib/os-release"));
    // The version record holds at most 127 characters of this text.
    info.servicePack = prettyNameFromOsRelease(osRelease).left(127);
    return info;
}

QString linuxUserName()
{
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    if (const char *login = getlogin())
        return QString::fromLocal8Bit(login);
    return {};
}

QString linuxComputerName()
{
    char name[256] = {};
    // One byte is held back and the buffer starts zeroed, so the name stays terminated even when
    // gethostname truncates it.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

MemoryStatus linuxMemory()
{
    MemoryStatus status;
    const PhysicalMemory physical = physicalMemoryFromMeminfo(readProcFile(QStringLiteral("/proc/meminfo")));
    status.totalPhysical = physical.total;
    status.availablePhysical = physical.available;

    status.totalVirtual = userAddressSpace();
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        status.totalVirtual = std::min<quint64>(limit.rlim_cur, status.totalVirtual);
    const quint64 mapped = mappedBytesFromStatus(readProcFile(QStringLiteral("/proc/self/status")));
    // Unsigned values, so clamped at 0: 5 GiB mapped under a 4 GiB limit gives 0, not a
    // wrap-around.
    status.availableVirtual = mapped < status.totalVirtual ? status.totalVirtual - mapped : 0;
    return status;
}
