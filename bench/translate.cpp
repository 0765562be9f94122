// Times the translation of the main window with a 100,000-line language file
// against the floor of reading and decoding that file once, in one run.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_translate [rounds]
#include "app/frmMainCss.h"
#include "lang/LangFile.h"
#include "lang/TranslateForm.h"
#include "platform/DataText.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray languageFile(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        // Every identifier of both windows occurs, many times over; the last wins.
        text += QStringLiteral("%1 Příliš žluťoučký kůň úpěl ďábelské ódy %2\r\n")
                    .arg(i % 1000, 4, 10, QLatin1Char('0'))
                    .arg(i);
    }
    return encodeWindows1250(text);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 41;

    QTemporaryDir langDir;
    QTemporaryDir emptyDir; // the window is built without a language file
    QSaveFile out(langDir.filePath(QStringLiteral("lang.abc")));
    const QByteArray bytes = languageFile(100000);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return 1;

    RealPlatform platform(emptyDir.path());
    frmMainCss window(platform.services());
    const QString path = langDir.filePath(QStringLiteral("lang.abc"));

    std::vector<double> floorMs, translateMs, perLookupMs;
    qsizetype sink = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        sink += decodeDataFile(file.readAll()).size();
        floorMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        if (TranslateForm(&window, langDir.path(), QStringLiteral("lang.abc")))
            return 1;
        translateMs.push_back(timer.nsecsElapsed() / 1e6);

        if (round < 5) { // the documented way: the whole file read again for each of the 25 lookups
            const QList<TextLookup> lookups = translationLookups(&window);
            timer.start();
            for (const TextLookup &lookup : lookups)
                sink += LoadLangText(lookup.id, langDir.path(), QStringLiteral("lang.abc")).text.size();
            perLookupMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    const double floor = median(floorMs);
    const double translate = median(translateMs);
    std::printf("language file: %lld bytes, 100000 lines; %d rounds (medians)\n", static_cast<long long>(bytes.size()),
                rounds);
    std::printf("floor (read + decode once):      %8.2f ms\n", floor);
    std::printf("TranslateForm (main window):     %8.2f ms  ratio %.2f\n", translate, translate / floor);
    std::printf("read afresh per lookup (x%lld):  %8.2f ms\n",
                static_cast<long long>(translationLookups(&window).size()), median(perLookupMs));
    return sink == 0 ? 1 : 0;
}
