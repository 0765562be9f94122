// Open and save of a 20 MB style sheet against the floor of reading (or
// writing) and converting the same bytes with plain QFile in the same run; and
// appending one rule to a 100,000-line sheet in the window.
//   bench_sheet [runs]

#include "BenchStats.h"
#include "app/frmMainCss.h"
#include "platform/DataText.h"
#include "platform/RealPlatform.h"
#include "stylesheet/SheetFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

QString sampleSheet(qsizetype bytes)
{
    QString text;
    text.reserve(bytes + 200);
    for (int i = 0; text.size() < bytes; ++i)
        text += QStringLiteral("h%1.poznámka:hover {\ncolor: #FF8000;\nmargin: %1px auto;\n}\n\n").arg(i % 6 + 1);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.css"));
    const QString text = sampleSheet(20 * 1024 * 1024);
    writeSheetFile(path, text, SheetFormat{});
    out << "sheet: " << QFileInfo(path).size() << " bytes, windows-1250, CR LF\n";

    QList<double> open, openFloor, save, saveFloor;
    for (int i = 0; i < runs; ++i) {
        openFloor << timeMs([&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QString decoded = decodeWindows1250(file.readAll());
            Q_UNUSED(decoded);
        });
        open << timeMs([&] { readSheetFile(path); });
        saveFloor << timeMs([&] {
            QFile file(dir.filePath(QStringLiteral("floor.css")));
            file.open(QIODevice::WriteOnly);
            file.write(encodeWindows1250(text));
        });
        save << timeMs([&] { writeSheetFile(path, text, SheetFormat{}); });
    }
    out << "open: median " << median(open) << " ms, floor " << median(openFloor) << " ms, ratio "
        << median(open) / median(openFloor) << "\n";
    out << "save: median " << median(save) << " ms, floor " << median(saveFloor) << " ms, ratio "
        << median(save) / median(saveFloor) << "\n";

    RealPlatform platform(dir.path());
    frmMainCss window(platform.services());
    window.show();
    auto *sheet = window.findChild<QPlainTextEdit *>(QStringLiteral("rtbCSS"));
    QString lines;
    for (int i = 0; i < 20000; ++i)
        lines += QStringLiteral("\np%1 {\ncolor: red;\n}\n").arg(i);
    sheet->setPlainText(lines);
    out << "editor: " << sheet->document()->blockCount() << " lines\n";
    auto *selector = window.findChild<QLineEdit *>(QStringLiteral("txtSelector"));
    auto *use = window.findChild<QPushButton *>(QStringLiteral("cmdUse"));
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"))->setPlainText(QStringLiteral("color: blue;\n"));
    QList<double> appends;
    for (int i = 0; i < 50; ++i) {
        selector->setText(QStringLiteral("h1"));
        appends << timeMs([&] {
            use->click();
            QCoreApplication::processEvents();
        });
    }
    out << "append one rule, 50 runs: median " << median(appends) << " ms, 90th percentile "
        << percentile(appends, 0.9) << " ms\n";
    window.findChild<QPlainTextEdit *>(QStringLiteral("rtbCSS"))->clear(); // no question on close
    return 0;
}
