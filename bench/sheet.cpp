// What a user waits for with big style sheets, through the real window (run it
// on X11, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb):
// - from confirming Open to the first paint of the sheet, for a ~28 MB sheet
//   (real sheets concatenated) and a ~700 KB single-line one, next to the
//   floor of reading and decoding the same bytes (QFile + UTF-8 to QString);
// - a keystroke in the middle of the single-line sheet, a jump to the middle
//   of the 28 MB sheet and a keystroke there, each until the repaint;
// - appending a rule to a 100,000-line sheet;
// - saving the 28 MB sheet next to writing its bytes with plain QFile;
// - the declaration box: QPlainTextEdit against QsciScintilla, built and
//   painted with ten declarations.
//   bench_sheet [runs]
// The real sheets (bootstrap, bulma, normalize.css, animate.css) are fetched
// once with npm into ~/.cache/veskaro-bench; without npm the bench generates
// CSS of the same shape and says so.

#include "BenchStats.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"
#include "platform/DialogBackend.h"
#include "platform/RealPlatform.h"
#include "stylesheet/SheetFile.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

QTextStream out(stdout);

// The open dialog "confirmed" at once; the clock starts when it returns.
class ConfirmingDialogs : public DialogBackend
{
public:
    QString answer;
    QElapsedTimer confirmed;
    std::optional<QColor> pickColor(QWidget *, bool) override { return std::nullopt; }
    QString openFileName(QWidget *, const QString &, const QStringList &, bool) override
    {
        confirmed.start();
        return answer;
    }
    QString saveFileName(QWidget *, const QString &, const QStringList &, bool) override { return {}; }
};

// Waits until a widget has painted; the time is taken when the event loop
// comes back after the paint, so the whole paint (and its flush) is in it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    void reset() { m_painted = false; }
    bool waitForPaint(int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_painted && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_widget;
    bool m_painted = false;
};

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Real sheets from npm, fetched once; empty when npm cannot get them.
QList<QByteArray> realSheets(bool minified)
{
    const QString cache = QDir::homePath() + QStringLiteral("/.cache/veskaro-bench");
    const QString modules = cache + QStringLiteral("/node_modules/");
    const QStringList full = {"bootstrap/dist/css/bootstrap.css", "bulma/css/bulma.css", "normalize.css/normalize.css",
                              "animate.css/animate.css"};
    const QStringList small = {"bulma/css/bulma.min.css", "animate.css/animate.min.css"};
    if (!QFile::exists(modules + full.first())) {
        QDir().mkpath(cache);
        QProcess npm;
        npm.setWorkingDirectory(cache);
        npm.start(QStringLiteral("npm"),
                  {"install", "--prefix", cache, "--no-save", "--no-audit", "--no-fund", "bootstrap@5.3.3",
                   "bulma@1.0.2", "normalize.css@8.0.1", "animate.css@4.1.1"});
        npm.waitForFinished(300000);
    }
    QList<QByteArray> sheets;
    for (const QString &name : minified ? small : full) {
        const QByteArray bytes = readFile(modules + name);
        if (bytes.isEmpty())
            return {};
        sheets << bytes;
    }
    return sheets;
}

QByteArray generatedSheet(qsizetype size)
{
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral(".btn-%1:hover, .card > .item-%1::after {\n  color: #%2;\n  margin: %3px auto;\n"
                               "  font-family: \"Segoe UI\", Roboto, sans-serif;\n}\n\n")
                    .arg(i)
                    .arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(i % 17)
                    .toUtf8();
    return text;
}

struct Sheets
{
    QByteArray big, line;
    bool real = true;
};

Sheets makeSheets()
{
    Sheets s;
    const QList<QByteArray> full = realSheets(false);
    const QList<QByteArray> small = realSheets(true);
    if (full.isEmpty() || small.isEmpty()) {
        s.real = false;
        s.big = generatedSheet(28 * 1000 * 1000);
        s.line = generatedSheet(720 * 1000).replace('\n', ' ');
        return s;
    }
    while (s.big.size() < 28 * 1000 * 1000) {
        for (const QByteArray &sheet : full)
            s.big += sheet + '\n';
    }
    for (const QByteArray &sheet : small)
        s.line += QByteArray(sheet).replace('\n', ' ');
    return s;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Bench
{
    ConfirmingDialogs dialogs;
    RealPlatform real{QString()};
    PlatformServices services;
    std::unique_ptr<frmMainCss> window;
    SheetEditor *sheet = nullptr;
    std::unique_ptr<PaintWatch> paint;
    QString empty;

    explicit Bench(const QString &appDir)
    {
        services = real.services();
        services.appDir = appDir;
        services.dialogs = &dialogs;
        window = std::make_unique<frmMainCss>(services);
        window->resize(1280, 780);
        window->show();
        sheet = window->findChild<SheetEditor *>(QStringLiteral("rtbCSS"));
        paint = std::make_unique<PaintWatch>(sheet->viewport());
        paint->waitForPaint();
        empty = QDir(appDir).filePath(QStringLiteral("empty.css"));
        writeFile(empty, QByteArray());
    }

    // Open through the window; milliseconds from the dialog's answer to the painted sheet.
    double open(const QString &path)
    {
        dialogs.answer = path;
        paint->reset();
        window->findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
        paint->waitForPaint();
        return ms(dialogs.confirmed);
    }
    void openEmpty()
    {
        dialogs.answer = empty;
        window->findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
        QCoreApplication::processEvents();
    }
};

double floorOf(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    const QString text = QString::fromUtf8(readFile(path));
    Q_UNUSED(text);
    return ms(timer);
}

void openFigures(Bench &bench, const QString &name, const QString &path, int runs)
{
    QList<double> floor, decode, open;
    for (int i = 0; i < runs; ++i) {
        floor << floorOf(path);
        QElapsedTimer timer;
        timer.start();
        const SheetRead read = readSheetFile(path);
        decode << ms(timer);
        bench.openEmpty();
        open << bench.open(path);
    }
    out << name << ": " << QFileInfo(path).size() << " bytes, " << bench.sheet->lines() << " lines\n"
        << "  floor (QFile + UTF-8 to QString): median " << median(floor) << " ms\n"
        << "  readSheetFile (read, detect, validate): median " << median(decode) << " ms\n"
        << "  Open confirmed -> first paint in the window: median " << median(open) << " ms, max "
        << percentile(open, 1.0) << " ms, " << median(open) / median(floor) << "x the floor\n";
    out.flush();
}

// Keystrokes where the caret is, each until the editor has repainted.
QList<double> keystrokes(Bench &bench)
{
    QList<double> keys;
    for (int i = 0; i < (qEnvironmentVariableIsSet("BENCH_SHEET_KEYS") ? 400 : 41); ++i) {
        bench.paint->reset();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(bench.sheet, &press);
        QApplication::sendEvent(bench.sheet, &release);
        bench.paint->waitForPaint();
        keys << ms(timer);
    }
    return keys;
}

void declarationBoxFigures(int runs)
{
    const QString declarations = QStringLiteral("color: red;\nmargin: 0 auto;\n").repeated(5);
    QWidget host;
    host.resize(600, 300);
    host.show();
    QCoreApplication::processEvents();
    const auto time = [&](const std::function<QWidget *(QWidget *)> &make) {
        QList<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            QWidget *editor = make(&host);
            editor->setGeometry(0, 0, 500, 200);
            PaintWatch watch(editor);
            editor->show();
            watch.waitForPaint();
            times << ms(timer);
            delete editor;
        }
        return median(times);
    };
    const double plain = time([&](QWidget *parent) {
        auto *edit = new QPlainTextEdit(parent);
        edit->setPlainText(declarations);
        return edit;
    });
    const double scintilla = time([&](QWidget *parent) {
        auto *edit = new QsciScintilla(parent);
        edit->setUtf8(true);
        edit->setText(declarations);
        return static_cast<QWidget *>(edit);
    });
    out << "declaration box, 10 lines, built and first painted: QPlainTextEdit median " << plain
        << " ms, QsciScintilla median " << scintilla << " ms\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    out << "platform: " << QGuiApplication::platformName() << "\n";
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(VESKARO_APP_DIR "/css_style.txt"), dir.filePath(QStringLiteral("css_style.txt")));

    const Sheets sheets = makeSheets();
    out << (sheets.real ? "sheets: bootstrap 5.3.3, bulma 1.0.2, normalize.css 8.0.1, animate.css 4.1.1 from npm\n"
                        : "sheets: npm unavailable, generated CSS of the same shape\n");
    const QString big = dir.filePath(QStringLiteral("big.css"));
    const QString line = dir.filePath(QStringLiteral("line.css"));
    writeFile(big, sheets.big);
    writeFile(line, sheets.line);

    Bench bench(dir.path());
    const QByteArray only = qgetenv("BENCH_SHEET_ONLY"); // "line" or "big": that open alone, for a profiler
    if (only != "big") {
        openFigures(bench, "single-line sheet", line, runs);
        // Typing in the middle of the minified line colours and lays out the whole line again.
        bench.sheet->setFocus();
        const long middle = bench.sheet->SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
        bench.sheet->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(middle));
        bench.paint->waitForPaint(200);
        const QList<double> keys = keystrokes(bench);
        out << "keystroke in the middle of the single-line sheet -> repaint, " << keys.size() << " keys: median "
            << median(keys) << " ms, 90th percentile " << percentile(keys, 0.9) << " ms\n";
        bench.sheet->setModified(false);
    }
    if (only != "line")
        openFigures(bench, "28 MB sheet", big, runs);
    if (!only.isEmpty() && only != "big")
        return 0;

    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bench.sheet))
        out << "editor's accessible interface: " << (iface->textInterface() ? "QScintilla's text interface" : "plain")
            << (QAccessible::isActive() ? ", screen reader active\n" : ", no screen reader\n");
    // A jump to the middle of the sheet: everything before it is coloured on the way.
    bench.sheet->setFocus();
    bench.paint->waitForPaint(200);
    bench.paint->reset();
    QElapsedTimer jump;
    jump.start();
    bench.sheet->setCursorPosition(bench.sheet->lines() / 2, 0);
    bench.sheet->ensureCursorVisible();
    bench.paint->waitForPaint();
    out << "jump to the middle of the 28 MB sheet -> repaint: " << ms(jump) << " ms\n";
    const QList<double> keys = keystrokes(bench);
    out << "keystroke in the 28 MB sheet -> repaint, " << keys.size() << " keys: median " << median(keys)
        << " ms, 90th percentile " << percentile(keys, 0.9) << " ms\n";
    if (!only.isEmpty()) {
        bench.sheet->setModified(false);
        return 0;
    }

    // Saving the 28 MB sheet (now modified) against writing its bytes with plain QFile.
    QList<double> save, saveFloor;
    const QByteArray bytes = bench.sheet->textBytes();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        writeFile(dir.filePath(QStringLiteral("floor.css")), bytes);
        saveFloor << ms(timer);
        bench.sheet->insertAt(QStringLiteral("x"), 0, 0); // something to save
        timer.start();
        bench.window->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        save << ms(timer);
    }
    out << "save 28 MB: median " << median(save) << " ms (checked, synced, renamed), plain QFile write "
        << median(saveFloor) << " ms\n";

    // Appending a rule to a 100,000-line sheet.
    QByteArray lines;
    for (int i = 0; lines.count('\n') < 100000; ++i)
        lines += "\r\np" + QByteArray::number(i) + " {\r\ncolor: red;\r\n}\r\n";
    const QString hundred = dir.filePath(QStringLiteral("lines.css"));
    writeFile(hundred, lines);
    bench.sheet->setModified(false);
    bench.open(hundred);
    auto *selector = bench.window->findChild<QLineEdit *>(QStringLiteral("txtSelector"));
    auto *use = bench.window->findChild<QPushButton *>(QStringLiteral("cmdUse"));
    bench.window->findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"))
        ->setPlainText(QStringLiteral("color: blue;\n"));
    const int before = bench.sheet->lines();
    QList<double> appends;
    for (int i = 0; i < 50; ++i) {
        selector->setText(QStringLiteral("h1"));
        QElapsedTimer timer;
        timer.start();
        use->click();
        QCoreApplication::processEvents();
        appends << ms(timer);
    }
    out << "append one rule to a " << before << "-line sheet, 50 runs: median " << median(appends)
        << " ms, 90th percentile " << percentile(appends, 0.9) << " ms\n";
    bench.sheet->setModified(false); // no question on close

    declarationBoxFigures(15);
    return 0;
}
