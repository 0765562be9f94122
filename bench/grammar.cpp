// The value checker: the time to check one declaration, over every
// declaration of the agreement run's corpus (or the sheets given), and the
// cost of one keystroke in the main window's value box.
//   bench_grammar [sheet.css...]
// Without arguments it reads the corpus that tools/grammar-agreement installs
// into ~/.cache/veskaro-corpus.

#include "grammar/Grammar.h"
#include "BenchStats.h"
#include "app/SheetMarks.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"
#include "grammar/SheetDeclarations.h"
#include "grammar/ValueCheck.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextStream>

namespace {

// Builds a path for each of twelve fixed sheets under the cache's node_modules.
// VESKARO_CORPUS_CACHE replaces the home cache folder. Files are not checked here, so a missing
// sheet is only reported when main opens it.
QStringList corpusSheets()
{
    QString cache = qEnvironmentVariable("VESKARO_CORPUS_CACHE");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache/veskaro-corpus");
    const QDir modules(cache + QStringLiteral("/node_modules"));
    QStringList sheets;
    for (const char *sheet :
         {"bootstrap/dist/css/bootstrap.css", "bootstrap3/dist/css/bootstrap.css", "bulma/css/bulma.css",
          "foundation-sites/dist/css/foundation.css", "materialize-css/dist/css/materialize.css",
          "semantic-ui-css/semantic.css", "tachyons/css/tachyons.css", "purecss/build/pure.css",
          "@picocss/pico/css/pico.css", "@fortawesome/fontawesome-free/css/all.css", "animate.css/animate.css",
          "normalize.css/normalize.css"})
        sheets << modules.filePath(QLatin1String(sheet));
    return sheets;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // mid(1) drops the program name. Any argument replaces the whole corpus with the sheets given.
    QStringList sheets = app.arguments().mid(1);
    if (sheets.isEmpty())
        sheets = corpusSheets();

    // Only property and value are kept from each declaration, so the timed loops below never touch
    // the sheet text.
    struct Item
    {
        QString property;
        QString value;
    };
    QList<Item> items;
    for (const QString &path : sheets) {
        QFile f(path);
        // The first unreadable sheet ends the run with exit code 2, before anything is timed.
        if (!f.open(QIODevice::ReadOnly)) {
            out << "cannot read " << path << " (run tools/grammar-agreement first)\n";
            return 2;
        }
        const QString text = QString::fromUtf8(f.readAll());
        for (const SheetDeclaration &d : sheetDeclarations(text))
            items.append({d.property, d.value});
    }
    out << sheets.size() << " sheets, " << items.size() << " declarations\n";

    const QString grammarPath = QStringLiteral(VESKARO_APP_DIR "/css_grammar.txt");
    QElapsedTimer timer;
    timer.start();
    // Reading the grammar is timed on its own, so its cost stays out of the first checking pass.
    const Grammar grammar = Grammar::read(grammarPath);
    out << "read the grammar: " << double(timer.nsecsElapsed()) / 1e6 << " ms\n";

    // The first pass parses each syntax it meets; later passes find it parsed.
    timer.restart();
    int invalid = 0;
    for (const Item &i : items)
        invalid += checkDeclaration(grammar, i.property, i.value).state == ValueVerdict::Invalid;
    out << "first pass (syntaxes parsed on first use): " << double(timer.nsecsElapsed()) / 1e6 << " ms, " << invalid
        << " invalid\n";

    const int passes = 5;
    QList<double> perDeclaration; // microseconds, the median of the passes for each declaration
    QList<double> passTimes;
    // Holds one list per declaration, indexed like items. Each pass appends one sample to each
    // list, so every list ends with five samples.
    std::vector<QList<double>> samples(items.size());
    for (int p = 0; p < passes; ++p) {
        QElapsedTimer whole;
        whole.start();
        // Each declaration has its own timer. The pass timer around the loop also counts the loop
        // and timer overhead.
        for (qsizetype k = 0; k < items.size(); ++k) {
            QElapsedTimer t;
            t.start();
            const ValueVerdict v = checkDeclaration(grammar, items[k].property, items[k].value);
            // The verdict is discarded; only the time of the call is kept.
            Q_UNUSED(v);
            samples[k] << double(t.nsecsElapsed()) / 1e3;
        }
        passTimes << double(whole.nsecsElapsed()) / 1e6;
    }
    for (const QList<double> &s : samples)
        perDeclaration << median(s);
    // A percentile of 1.0 gives the last sorted value, the slowest declaration.
    out << "per declaration: median " << median(perDeclaration) << " us, 90th percentile "
        << percentile(perDeclaration, 0.9) << " us, 99th percentile " << percentile(perDeclaration, 0.99)
        << " us, slowest " << percentile(perDeclaration, 1.0) << " us\n";
    out << "whole corpus: median " << median(passTimes) << " ms a pass, " << passes << " passes\n";

    // A keystroke in the value box: the key event's handling (the box, the
    // value button, the check and the mark) and the events it leaves behind.
    RealPlatform platform(QStringLiteral(VESKARO_APP_DIR));
    frmMainCss window(platform.services());
    window.show();
    // Lets the shown window handle its pending events before the widgets are looked up and the
    // timing starts.
    QCoreApplication::processEvents();
    auto *lvCss = window.findChild<QTableWidget *>(QStringLiteral("lvCss"));
    auto *txtValue = window.findChild<QLineEdit *>(QStringLiteral("txtValue"));
    // Catalogue rows carry the trailing colon, so the exact match needs it too.
    const QList<QTableWidgetItem *> rows = lvCss->findItems(QStringLiteral("grid-template-columns:"), Qt::MatchExactly);
    if (rows.isEmpty()) {
        out << "no grid-template-columns in the catalogue\n";
        return 2;
    }
    lvCss->setCurrentItem(rows.front());
    // setCurrentItem does not emit clicked, so the signal is emitted by hand to run the window's
    // handling of a picked property.
    emit lvCss->clicked(lvCss->currentIndex());
    txtValue->setFocus();
    const QString typed = QStringLiteral("[full-start] minmax(1em, 1fr) [main-start] repeat(3, minmax(0, 200px)) "
                                         "[main-end] minmax(1em, 1fr) [full-end]");
    QList<double> keys;
    for (int round = 0; round < 5; ++round) {
        // Each round starts from an empty box, so the value grows from 1 character to the full
        // string within each round.
        txtValue->clear();
        QCoreApplication::processEvents();
        for (QChar c : typed) {
            // The key code is 0; the line edit inserts the event's text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QElapsedTimer t;
            t.start();
            QApplication::sendEvent(txtValue, &press);
            QApplication::sendEvent(txtValue, &release);
            // Runs the events the key handling posted while the timer is still running, so their
            // cost is counted in the keystroke.
            QCoreApplication::processEvents();
            keys << double(t.nsecsElapsed()) / 1e6;
        }
    }
    // The sheet editor's marks after an edit in the middle of a large sheet:
    // the check of the rules on and around the screen.
    QByteArray big;
    // Appends six-line rules until the sheet passes 20 MiB, so every part of the sheet has the
    // same declarations to mark.
    for (int i = 0; big.size() < 20 * 1024 * 1024; ++i)
        big += QByteArrayLiteral("p.c") + QByteArray::number(i) +
               " {\n  color: #FF8000;\n  margin: " + QByteArray::number(i % 7) +
               "px auto;\n  width: calc(100% - 2em);\n  display: flexx;\n}\n";
    auto *editor = window.findChild<SheetEditor *>(QStringLiteral("rtbCSS"));
    auto *marks = window.findChild<SheetMarks *>();
    editor->loadText(big, SheetFormat::LineEnd::Lf);
    QList<double> refreshes;
    for (int i = 0; i < 20; ++i) {
        // Starts at the middle line and moves 7 lines further on each round, so each edit falls at
        // a different place in the rules.
        editor->setCursorPosition(editor->lines() / 2 + i * 7, 0);
        editor->ensureCursorVisible();
        // The insert is made before the timer starts, so only refresh() is measured.
        editor->insert(QStringLiteral(" "));
        QElapsedTimer t;
        t.start();
        marks->refresh();
        refreshes << double(t.nsecsElapsed()) / 1e6;
    }
    // Integer division: a sheet just over 20 MiB prints as 20.
    out << "sheet marks after an edit in a " << big.size() / (1024 * 1024) << " MB sheet (" << editor->lines()
        << " lines): median " << median(refreshes) << " ms, slowest " << percentile(refreshes, 1.0) << " ms\n";
    editor->clearUndoably();

    out << "keystroke in the value box (" << keys.size() << " keys, value up to " << typed.size()
        << " characters): median " << median(keys) << " ms, 90th percentile " << percentile(keys, 0.9)
        << " ms, slowest " << percentile(keys, 1.0) << " ms\n";
    return 0;
}
