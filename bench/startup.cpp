// What a user waits for at start: from spawning the process to the first paint
// of its main window, on the X11 platform under a private Xvfb, and the memory
// the process holds then. Veskaro (the installed-style program from the build's
// bin folder) alternates with a bare Qt window (bench_startup_bare), each in a
// fresh process, so both see the same machine load and file cache.
//   bench_startup [runs] [program]   medians of each, their ratios against the goals
// A program given (an older build, say) takes Veskaro's place.
//
// The first paint is seen from outside the process: the benchmark watches the
// X server for new windows and asks the DAMAGE extension to report the first
// drawing into any of them, so nothing in the program is instrumented.

#include "BenchStats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kTimeoutMs = 30000;

// A private X server on a free display, ended with the benchmark.
class PrivateXServer
{
public:
    bool start()
    {
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        if (!m_process.waitForStarted())
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        m_display = QByteArray(":") + m_process.readLine().trimmed();
        return true;
    }
    QByteArray display() const { return m_display; }
    ~PrivateXServer()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_display;
};

// Reports the first drawing into any top-level window created after arm().
class FirstPaintWatch
{
public:
    bool open(const QByteArray &display)
    {
        m_c = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
        return true;
    }
    ~FirstPaintWatch()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    // Drops what earlier runs left in the queue.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
            free(event);
    }

    // Waits for the first damage to a window created from now on.
    bool waitForFirstPaint(const QElapsedTimer &clock)
    {
        while (clock.elapsed() < kTimeoutMs) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(m_c), &free);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
                poll(&fd, 1, 100);
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch every new window: the program's own helper windows never draw.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                xcb_damage_create(m_c, xcb_generate_id(m_c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_c);
            } else if (type == m_damageNotify) {
                return true;
            }
        }
        return false;
    }

private:
    xcb_connection_t *m_c = nullptr;
    uint8_t m_damageNotify = 0;
};

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

struct Run
{
    double ms = -1;
    double rssAtPaint = -1;
    double rssSettled = -1; // one second after the first paint
};

struct Session
{
    QByteArray display;
    QString runtimeDir; // a desktop session has one; Qt complains without it
};

std::optional<Run> runOnce(const QString &program, const Session &session, FirstPaintWatch &watch)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(session.display));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.runtimeDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watch.drain();

    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    const bool painted = watch.waitForFirstPaint(clock);
    Run run;
    run.ms = double(clock.nsecsElapsed()) / 1e6;
    run.rssAtPaint = residentMegabytes(process.processId());
    QThread::msleep(1000);
    run.rssSettled = residentMegabytes(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!painted)
        return std::nullopt;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 11;
    QTextStream out(stdout);

    PrivateXServer server;
    if (!server.start()) {
        out << "bench_startup: cannot start Xvfb\n";
        return 1;
    }
    FirstPaintWatch watch;
    if (!watch.open(server.display())) {
        out << "bench_startup: no X connection with the DAMAGE extension on " << server.display() << "\n";
        return 1;
    }

    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Session session{server.display(), runtimeDir.path()};

    const QString veskaro = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VESKARO_PROGRAM);
    const QString bare = QStringLiteral(BARE_PROGRAM);
    runOnce(veskaro, session, watch); // warm the file cache
    runOnce(bare, session, watch);

    QList<double> veskaroMs, bareMs, veskaroRss, bareRss, veskaroSettled, bareSettled;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const bool isVeskaro = (i + k) % 2 == 0;
            const std::optional<Run> run = runOnce(isVeskaro ? veskaro : bare, session, watch);
            if (!run) {
                out << "bench_startup: no first paint within " << kTimeoutMs << " ms\n";
                return 1;
            }
            (isVeskaro ? veskaroMs : bareMs) << run->ms;
            (isVeskaro ? veskaroRss : bareRss) << run->rssAtPaint;
            (isVeskaro ? veskaroSettled : bareSettled) << run->rssSettled;
        }
    }

    const double timeRatio = median(veskaroMs) / median(bareMs);
    const double rssRatio = median(veskaroRss) / median(bareRss);
    out << "runs: " << runs << " each, alternating, X11 under Xvfb 1280x800, spawn to first paint\n";
    out << "veskaro: median " << median(veskaroMs) << " ms (min " << percentile(veskaroMs, 0) << ", max "
        << percentile(veskaroMs, 1) << "), RSS at first paint " << median(veskaroRss) << " MB, 1 s later "
        << median(veskaroSettled) << " MB\n";
    out << "bare:    median " << median(bareMs) << " ms (min " << percentile(bareMs, 0) << ", max "
        << percentile(bareMs, 1) << "), RSS at first paint " << median(bareRss) << " MB, 1 s later "
        << median(bareSettled) << " MB\n";
    out << "time ratio " << timeRatio << " (goal <= 1.5): " << (timeRatio <= 1.5 ? "met" : "NOT met") << "\n";
    out << "memory ratio " << rssRatio << " (goal <= 1.5): " << (rssRatio <= 1.5 ? "met" : "NOT met") << "\n";
    // Each round's two runs follow each other, so they share the machine's
    // load of the moment; their ratios show how much of the spread is load.
    QList<double> paired;
    for (int i = 0; i < runs; ++i)
        paired << veskaroMs.at(i) / bareMs.at(i);
    out << "time ratio round by round: median " << median(paired) << ", quartiles " << percentile(paired, 0.25)
        << " - " << percentile(paired, 0.75) << "\n";
    return 0;
}
