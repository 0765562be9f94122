// Time from main() to the first paint of the main window, against a bare Qt
// window (a QMainWindow with one label), each in a fresh process.
//   bench_startup [runs]      run both, print medians and their ratio
// Runs with whatever QT_QPA_PLATFORM is set (offscreen or a real display).

#include "BenchStats.h"
#include "app/frmMainCss.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTextStream>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer &sinceMain)
        : m_sinceMain(sinceMain)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            std::printf("%.3f\n", double(m_sinceMain.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    const QElapsedTimer &m_sinceMain;
};

int child(int argc, char *argv[], bool veskaro, const QElapsedTimer &sinceMain)
{
    QApplication app(argc, argv);
    FirstPaint probe(sinceMain);
    app.installEventFilter(&probe);
    if (veskaro) {
        RealPlatform platform(QStringLiteral(VESKARO_APP_DIR));
        frmMainCss window(platform.services());
        window.showMaximized();
        return QApplication::exec();
    }
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Veskaro")));
    window.showMaximized();
    return QApplication::exec();
}

double runOnce(const QString &self, const char *mode)
{
    QProcess process;
    process.start(self, {QString::fromLatin1(mode)});
    if (!process.waitForFinished(60000))
        return -1;
    return process.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && (qstrcmp(argv[1], "veskaro") == 0 || qstrcmp(argv[1], "bare") == 0))
        return child(argc, argv, qstrcmp(argv[1], "veskaro") == 0, sinceMain);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 15;
    const QString self = QCoreApplication::applicationFilePath();
    QList<double> veskaro, bare;
    runOnce(self, "veskaro"); // warm the file cache
    runOnce(self, "bare");
    for (int i = 0; i < runs; ++i) {
        veskaro << runOnce(self, "veskaro");
        bare << runOnce(self, "bare");
    }
    QTextStream out(stdout);
    out << "runs: " << runs << " each, alternating\n";
    out << "veskaro main() to first paint, median: " << median(veskaro) << " ms\n";
    out << "bare window main() to first paint, median: " << median(bare) << " ms\n";
    out << "ratio: " << median(veskaro) / median(bare) << "\n";
    return 0;
}
