/*
 * Checks the language-file reader and its helpers with table-driven QTest cases, without a
 * QApplication. Most cases hand raw bytes to LoadLangText or LangFile::parse. They then compare
 * the text found for one identifier, or the line and fault of the first bad line. A naive
 * line-by-line reader is run against LoadLangText on thousands of seeded random files, and both
 * must agree on every error line and every text. Further cases cover missing and damaged files
 * with their Czech and English messages, identifier conversions, the language named by identifier
 * 900, access-key marks and the shipped language files.
 */
#include "lang/AccessKeys.h"
#include "lang/InterfaceLanguage.h"
#include "lang/LangFile.h"
#include "platform/DataText.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestLang : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void malformed_data();
    void malformed();
    void faultNamesCharacters_data();
    void faultNamesCharacters();
    void matchesLineByLineReading();
    void fileErrors();
    void conversions_data();
    void conversions();
    void languageNamed_data();
    void languageNamed();
    void accessMarks_data();
    void accessMarks();
    void shippedLanguageFiles_data();
    void shippedLanguageFiles();
};

void TestLang::lookup_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("later line wins") << QByteArray("0011 Preview\r\n0018 &Close\r\n0011 Show preview\r\n") << 11
                                     << "Show preview";
    QTest::newRow("empty text of the last line") << QByteArray("0007 Add\r\n0007 \r\n") << 7 << "??????";
    QTest::newRow("text after an empty one") << QByteArray("0007 \r\n0007 Add\r\n") << 7 << "Add";
    QTest::newRow("short line") << QByteArray("7 \r\n") << 7 << "??????";
    QTest::newRow("0005") << QByteArray("0005 Selected:\r\n") << 5 << "Selected:";
    // Text always starts at column 5, whatever the identifier's width: in "005 Selected:" columns
    // 0 to 4 are "005 S", so "elected:" remains; "5 Selected:" likewise gives "ected:" and "7
    // Close" gives "se".
    QTest::newRow("005") << QByteArray("005 Selected:\r\n") << 5 << "elected:";
    QTest::newRow("5") << QByteArray("5 Selected:\r\n") << 5 << "ected:";
    QTest::newRow("7 Close gives se") << QByteArray("7 Close\r\n") << 7 << "se";
    QTest::newRow("identifier no line carries") << QByteArray("0001 a\r\n0002 b\r\n") << 3 << "";
    // 70000 minus 65536 is 4464, so a lookup that cut the identifier to 16 bits would find "a";
    // the empty result shows it does not.
    QTest::newRow("no wrap beyond 16 bits") << QByteArray("4464 a\r\n") << 70000 << "";
    QTest::newRow("empty file") << QByteArray() << 1 << "";
    QTest::newRow("empty lines only") << QByteArray("\r\n\r\n\n\r") << 1 << "";
    QTest::newRow("empty lines around and between") << QByteArray("\r\n\r\n0001 a\r\n\r\n0001 b\r\n\r\n") << 1 << "b";
    // Everything from column 5 on is taken verbatim: the second blank, the trailing blank and the
    // backslash sequence all survive.
    QTest::newRow("blanks kept, nothing unescaped") << QByteArray("0001  a \\n \r\n") << 1 << " a \\n ";
    // The last line needs no line end, so "0001 c" after a lone CR replaces "a".
    QTest::newRow("lone LF and CR end lines") << QByteArray("0001 a\n0002 b\r0001 c") << 1 << "c";
    QTest::newRow("tab inside the text") << QByteArray("0001 a\tb\r\n") << 1 << "a\tb";
    // Identifiers may carry a sign, so "-001" is -1 and "+002" is 2.
    QTest::newRow("signs and zero") << QByteArray("-001 minus\r\n+002 plus\r\n0000 zero\r\n") << -1 << "minus";
    QTest::newRow("plus sign") << QByteArray("-001 minus\r\n+002 plus\r\n0000 zero\r\n") << 2 << "plus";
    QTest::newRow("identifier 0") << QByteArray("-001 minus\r\n+002 plus\r\n0000 zero\r\n") << 0 << "zero";
    // Both ends of the signed 16-bit range are accepted; "-32768" is six characters long, so
    // column 5 gives "8 x".
    QTest::newRow("range ends") << QByteArray("-32768 x\r\n32767 y\r\n") << -32768 << "8 x";
    // Without a leading UTF-8 byte-order mark, the bytes are read as windows-1250.
    QTest::newRow("windows-1250") << QByteArray("0001 \x8a\xed\xf8ka p\xedsma\r\n") << 1 << "Šířka písma";
    // Marks at line starts of a UTF-8 file are no text, as for the catalogue.
    QTest::newRow("mark at a later line's start") << QByteArray("\xef\xbb\xbf"
                                                                "0001 a\r\n\xef\xbb\xbf"
                                                                "0002 b\r\n")
                                                  << 2 << "b";
    QTest::newRow("two marks at the start") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                          "0001 So\r\n")
                                            << 1 << "So";
    QTest::newRow("UTF-8 after a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                 "0001 \xc5\xa0\xc3\xad\xc5\x99ka\r\n")
                                                   << 1 << "Šířka";
}

void TestLang::lookup()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, id);
    QFETCH(QString, expected);
    const LangText result = LoadLangText(id, bytes);
    // A well-formed file never reports an error, even when the identifier is absent.
    QVERIFY(!result.error);
    QCOMPARE(result.text, expected);
}

void TestLang::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");

    QTest::newRow("digits without a blank") << QByteArray("0001 a\r\n0002\r\n") << 2;
    QTest::newRow("line of blanks") << QByteArray("0001 a\r\n    \r\n0002 b\r\n") << 2;
    QTest::newRow("first character a blank") << QByteArray(" 001 a\r\n") << 1;
    QTest::newRow("tab instead of the blank") << QByteArray("0001\ta b\r\n") << 1;
    QTest::newRow("letters") << QByteArray("0001 a\r\n\r\n00a1 b\r\n") << 3;
    // Values just past either end of -32768..32767 are rejected, as is a number too long even for
    // 64 bits.
    QTest::newRow("above 32767") << QByteArray("32768 a\r\n") << 1;
    QTest::newRow("below -32768") << QByteArray("-32769 a\r\n") << 1;
    QTest::newRow("far out of range") << QByteArray("99999999999999999999 a\r\n") << 1;
    QTest::newRow("sign alone") << QByteArray("- a\r\n") << 1;
    QTest::newRow("windows-1250 bytes of a byte-order mark later on") << QByteArray("0001 a\r\n\xef\xbb\xbf"
                                                                                    "0002 b\r\n")
                                                                      << 2;
    QTest::newRow("lines counted across every line end") << QByteArray("0001 a\n\r\n\rxx y\r\n") << 4;
    // A final line without a line end is still checked, and "0002" has no blank.
    QTest::newRow("last line without its line end") << QByteArray("0001 a\r\n0002") << 2;
}

void TestLang::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    // Every lookup fails, also one whose own line comes before the bad one.
    for (int id : {1, 2, 12345}) {
        const LangText result = LoadLangText(id, bytes);
        QVERIFY(result.error);
        QCOMPARE(result.error->line, line);
        // notFound being false separates a bad file from a missing one.
        QVERIFY(!result.error->notFound());
        QVERIFY(!result.error->reason().isEmpty());
        QCOMPARE(result.text, QString());
    }
}

void TestLang::faultNamesCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("detail");

    using Fault = LangError::Fault;
    const QByteArray mark("\xef\xbb\xbf");
    // detail holds the characters of the identifier field, decoded in the file's encoding, so the
    // message names what is written there rather than raw bytes.
    QTest::newRow("UTF-8 letters before the blank") << mark + "0001 a\r\n\xc3\xa9\xc3\xa9 x\r\n"
                                                    << int(Fault::NotANumber) << "éé";
    QTest::newRow("UTF-8 letters, no blank") << mark + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9"
                                             << int(Fault::NotANumber) << "ééééé";
    // With no blank there is no field to name, so detail stays empty.
    QTest::newRow("UTF-8 line without a blank") << mark + "\xc5\xa0\xc5\xa0\xc5\xa0" << int(Fault::NoBlank) << "";
    QTest::newRow("windows-1250 letters") << QByteArray("\x8a\x8a 1\r\n") << int(Fault::NotANumber) << "ŠŠ";
    QTest::newRow("tab") << QByteArray("00\t1 x\r\n") << int(Fault::Tab) << "00\t1";
    // A mark inside the identifier, as opposed to one at a line start, has its own fault.
    QTest::newRow("mark inside the identifier") << mark + "00\xef\xbb\xbf" "01 x\r\n" << int(Fault::ByteOrderMark)
                                                << "";
    QTest::newRow("out of range") << QByteArray("40000 x\r\n") << int(Fault::OutOfRange) << "40000";
    QTest::newRow("leading blank") << QByteArray(" 1 x\r\n") << int(Fault::LeadingBlank) << "";
}

void TestLang::faultNamesCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fault);
    QFETCH(QString, detail);
    const LangFile file = LangFile::parse(bytes);
    QVERIFY(file.error());
    QCOMPARE(int(file.error()->fault), fault);
    QCOMPARE(file.error()->detail, detail);
    QVERIFY(!file.error()->text().contains(QChar(0)));
}

namespace {

// The documented lookup, one line at a time, kept deliberately naive.
LangText referenceLookup(int id, const QByteArray &bytes)
{
    // Decoding is left to decodeDataFile, so only the line splitting and the identifier parsing
    // are reimplemented here.
    QString text = decodeDataFile(bytes);
    // CRLF must be replaced before a lone CR; otherwise each CRLF would become two line ends and
    // add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end leaves one empty string after the split, and that string is not a line.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    LangText result;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        // p is one past the first blank, or 0 when there is none; the field then includes that
        // blank and is trimmed below.
        const qsizetype p = line.indexOf(QLatin1Char(' ')) + 1;
        QString field = line.left(p);
        while (field.startsWith(QLatin1Char(' ')))
            field.remove(0, 1);
        while (field.endsWith(QLatin1Char(' ')))
            field.chop(1);
        // toLongLong alone is not enough: the regex allows only an optional sign and digits, and
        // the range check rejects anything outside 16 bits.
        static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
        bool ok = false;
        const qlonglong number = field.toLongLong(&ok);
        if (p == 0 || !ok || !decimal.match(field).hasMatch() || number < -32768 || number > 32767)
            return {QString(), LangError{QString(), i + 1, LangError::Fault::NotANumber, QString()}};
        if (number == id)
            result.text = line.size() > 5 ? line.mid(5) : QStringLiteral("??????");
    }
    return result;
}

} // namespace

void TestLang::matchesLineByLineReading()
{
    // Random files from the characters that matter to the reader, in
    // windows-1250 or, after a byte-order mark, UTF-8 (broken sequences too).
    const char alphabet[] = {'0',  '1', '2', '7',    ' ',    ' ',    '\r',   '\n',   '\n',
                             'x',  '-', '\t', '\x8a', '\xc5', '\xa0', '\xef', '\xbb', '\xbf'};
    // The fixed seed makes every run produce the same 3000 files, so a failure can be replayed.
    QRandomGenerator random(5);
    for (int round = 0; round < 3000; ++round) {
        // Every fourth file starts with a byte-order mark and is read as UTF-8.
        QByteArray bytes = round % 4 == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
        // Lengths run from 0 to 39; the alphabet lists the blank and LF twice, so they are drawn
        // twice as often.
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            bytes.append(alphabet[random.bounded(int(sizeof alphabet))]);
        for (int id : {0, 1, 2, 7, 10, 12, -1}) {
            const LangText expected = referenceLookup(id, bytes);
            const LangText actual = LoadLangText(id, bytes);
            // On a mismatch the percent-encoded bytes are printed, so the case can be copied into
            // a data row.
            QVERIFY2(bool(actual.error) == bool(expected.error), bytes.toPercentEncoding().constData());
            if (expected.error)
                QCOMPARE(actual.error->line, expected.error->line);
            QCOMPARE(actual.text, expected.text);
        }
    }
}

void TestLang::fileErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A name absent from a fresh temporary folder gives the not-found error with its fixed title
    // and text.
    const LangText missing = LoadLangText(1, dir.path(), QStringLiteral("lang.abc"));
    QVERIFY(missing.error);
    QVERIFY(missing.error->notFound());
    QCOMPARE(missing.error->title(), QStringLiteral("Errore While Loading"));
    QCOMPARE(missing.error->text(), QStringLiteral("File Not Found.\r\nMust Have at least one Language File!"));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.abc")));
    // A folder under the file's name cannot be read as a file, but it must not be reported as not
    // found; a trailing slash on the folder is accepted.
    const LangText folder = LoadLangText(1, dir.path() + QLatin1Char('/'), QStringLiteral("folder.abc"));
    QVERIFY(folder.error);
    QVERIFY(!folder.error->notFound());

    const QString path = dir.filePath(QStringLiteral("lang.abc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The third line, "0003", lacks the blank after its identifier.
    file.write("0001 a\r\n0002 b\r\n0003\r\n");
    file.close();
    const LangText damaged = LoadLangText(1, dir.path(), QStringLiteral("lang.abc"));
    QVERIFY(damaged.error);
    // The error keeps the full path, so the message can name it.
    QCOMPARE(damaged.error->file, path);
    // In the interface's language: Czech built in, English for a file that names it.
    const QString czech = damaged.error->text();
    QVERIFY2(czech.contains(path) && czech.contains(QStringLiteral("Řádek 3:")) &&
                 czech.contains(QStringLiteral("mezera")),
             qPrintable(czech));
    const QString english = damaged.error->text(QStringLiteral("en"));
    QVERIFY2(english.contains(path) && english.contains(QStringLiteral("Line 3:")) &&
                 english.contains(QStringLiteral("blank")),
             qPrintable(english));
}

void TestLang::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("whole"); // INT_MIN: no identifier
    QTest::addColumn<int>("leading");
    const int none = std::numeric_limits<int>::min();

    // whole is langIdentifier's result for the entire trimmed text; leading is leadingIdentifier's
    // value of the digits at the start, or 0.
    QTest::newRow("four digits and a blank") << "0005 " << 5 << 5;
    QTest::newRow("blanks around") << "  12  " << 12 << 12;
    QTest::newRow("empty") << "" << none << 0;
    QTest::newRow("blanks only") << "   " << none << 0;
    QTest::newRow("letters after digits") << "12ab" << none << 12;
    QTest::newRow("letters") << "ab" << none << 0;
    // A tab is not trimmed like a blank, so neither reading finds digits.
    QTest::newRow("tab") << "\t1" << none << 0;
    // whole rejects "1 2" because a blank remains after trimming, while leading stops at the blank
    // and gives 1.
    QTest::newRow("blank inside") << "1 2" << none << 1;
    QTest::newRow("negative") << "-51" << -51 << -51;
    QTest::newRow("tag and index") << "01" << 1 << 1;
    QTest::newRow("top of the range") << "32767" << 32767 << 32767;
    // Out of range, leadingIdentifier gives 0 rather than a clamped or wrapped value.
    QTest::newRow("above the range") << "32768" << none << 0;
    QTest::newRow("bottom of the range") << "-32768" << -32768 << -32768;
}

void TestLang::conversions()
{
    QFETCH(QString, text);
    QFETCH(int, whole);
    QFETCH(int, leading);
    const std::optional<int> id = langIdentifier(text);
    QCOMPARE(id.value_or(std::numeric_limits<int>::min()), whole);
    QCOMPARE(leadingIdentifier(text), leading);
}

void TestLang::shippedLanguageFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "en.abc";
    QTest::newRow("Czech template") << "cs.abc";
}

void TestLang::shippedLanguageFiles()
{
    QFETCH(QString, name);
    const LangFile file = LangFile::read(QStringLiteral(FIXTURES_DIR "/../../data/languages/") + name);
    QVERIFY(!file.error());
    // Every identifier a control of either window carries has a text.
    QList<int> ids;
    // Identifiers 1 to 23, except 6 and 12, and 181 to 208 are checked, 49 in all.
    for (int id = 1; id <= 23; ++id) {
        if (id != 6 && id != 12)
            ids << id;
    }
    for (int id = 181; id <= 208; ++id)
        ids << id;
    for (int id : ids) {
        const QString text = file.text(id);
        // The identifier is printed, so a missing entry can be found.
        QVERIFY2(!text.isEmpty() && text != QStringLiteral("??????"), qPrintable(QString::number(id)));
    }
    QCOMPARE(file.text(0), QString()); // an entry would give every unset tooltip a text
}

void TestLang::languageNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");

    // Identifier 900 names the language; without it the language is "cs".
    QTest::newRow("no line: Czech") << QByteArray("0001 &Selector:\r\n") << "cs";
    QTest::newRow("English") << QByteArray("0900 en\r\n0001 &Selector:\r\n") << "en";
    // The identifier needs no leading zeros, and the blanks around the code are dropped.
    QTest::newRow("region, blanks around") << QByteArray("0001 x\r\n900  pt_BR \r\n") << "pt_BR";
    QTest::newRow("last line counts") << QByteArray("0900 de\r\n0900 en\r\n") << "en";
    // A broken line that would make LoadLangText fail does not stop this search.
    QTest::newRow("found despite a broken line") << QByteArray("abc\r\n0900 en\r\n") << "en";
    // A value that is not a plain language code falls back to "cs".
    QTest::newRow("not a code") << QByteArray("0900 ../../etc\r\n") << "cs";
    QTest::newRow("empty") << QByteArray("0900 \r\n") << "cs";
    QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                         "0900 sk\r\n")
                           << "sk";
}

void TestLang::languageNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QCOMPARE(languageNamedIn(bytes), language);
}

void TestLang::accessMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("letter");

    // The access letter is the character after a single "&", returned in upper case.
    QTest::newRow("first letter") << "&Zavřít" << "Zavřít" << "Z";
    QTest::newRow("inside, lower case") << "Cl&ose" << "Close" << "O";
    QTest::newRow("non-ASCII letter") << "&Třída:" << "Třída:" << "T";
    // "&&" stands for one literal "&" and marks nothing.
    QTest::newRow("doubled is a plain &") << "A && B" << "A & B" << "";
    QTest::newRow("doubled, then a mark") << "R&&&D" << "R&D" << "D";
    // A "&" with nothing after it stays in the plain text and gives no letter.
    QTest::newRow("lone at the end") << "Save&" << "Save&" << "";
    QTest::newRow("none") << "Hodnota stylu:" << "Hodnota stylu:" << "";
}

void TestLang::accessMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QFETCH(QString, letter);
    QCOMPARE(withoutAccessMarks(caption), plain);
    const QChar found = accessLetter(caption);
    // accessLetter returns a null QChar when there is no mark.
    QCOMPARE(found.isNull() ? QString() : QString(found), letter);
}

// QTEST_APPLESS_MAIN runs these cases without a QApplication, so none of them builds widgets.
QTEST_APPLESS_MAIN(TestLang)
#include "tst_lang.moc"
