// The first preview: from the switch to "Styl" (which loads the browser
// engine's library) to the blank page loaded, and from the first add to its
// page loaded. Then the preview refresh: from the click of cmdValue to the
// view's load-finished of the new page, over many refreshes after a warm-up;
// and the time to build and write the page for a declaration box of 200 lines.
//   bench_preview [refreshes]

#include "BenchStats.h"
#include "app/frmMainCss.h"
#include "platform/RealPlatform.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewPage.h"
#include "preview/view/PreviewView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int refreshes = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    QTextStream out(stdout);
    QTemporaryDir appDir;
    QFile::copy(QStringLiteral(VESKARO_APP_DIR "/empty.htm"), appDir.filePath(QStringLiteral("empty.htm")));
    RealPlatform platform(appDir.path());
    PlatformServices services = platform.services();
    services.libraryDir = QStringLiteral(VESKARO_APP_DIR);
    frmMainCss window(services);
    window.resize(1280, 800);
    window.show();
    const auto settle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    settle(1000); // the window is up and painted; the engine is not loaded yet

    // First preview: from the switch to "Styl" (which loads the engine) to the
    // blank page loaded in the view.
    QElapsedTimer firstShown;
    firstShown.start();
    window.findChild<QTabBar *>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
    PreviewView *view = window.webView();
    {
        QEventLoop loop;
        QObject context;
        view->onLoadFinished(&context, [&loop](bool) { loop.quit(); });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double blankMs = double(firstShown.nsecsElapsed()) / 1e6;
    auto *value = window.findChild<QLineEdit *>(QStringLiteral("txtValue"));
    auto *add = window.findChild<QPushButton *>(QStringLiteral("cmdValue"));

    const auto refresh = [&](int i) {
        value->setText(QStringLiteral("%1px").arg(i));
        QEventLoop loop;
        QObject context;
        view->onLoadFinished(&context, [&loop](bool) { loop.quit(); });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        add->click();
        loop.exec();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    out << "first preview: switch to Styl to the blank page loaded " << blankMs << " ms, first add to its page loaded "
        << refresh(0) << " ms\n";
    for (int i = 0; i < 10; ++i)
        refresh(i);
    QList<double> times;
    for (int i = 0; i < refreshes; ++i)
        times << refresh(i);
    out << "refresh, " << refreshes << " clicks of cmdValue to loadFinished: median " << median(times)
        << " ms, 90th percentile " << percentile(times, 0.9) << " ms\n";

    PreviewInput input;
    input.selector = QStringLiteral("h1,h2,p,a");
    input.className = QStringLiteral("note");
    for (int i = 0; i < 200; ++i)
        input.declarations += QStringLiteral("margin-left: %1px;\n").arg(i);
    input.property = QStringLiteral("margin-left:");
    input.value.text = QStringLiteral("10px");
    QList<double> builds;
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer timer;
        timer.start();
        writePreviewFile(previewFileBytes(previewPage(input)), {appDir.path()});
        builds << double(timer.nsecsElapsed()) / 1e6;
    }
    out << "build and write, 200 declarations, 500 runs: median " << median(builds) << " ms, 90th percentile "
        << percentile(builds, 0.9) << " ms\n";
    return 0;
}
