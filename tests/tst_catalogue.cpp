/*
 * Checks the catalogue parts. readCatalogue turns the raw bytes of a quoted comma-separated file
 * into StyleEntry records. valueKindOf classifies a record's values field, keywordsOf splits a
 * keyword list, and ColorToHex turns a packed colour number into a #RRGGBB string. Reader rows
 * pass whole byte arrays, so quoting, line ends, encoding and the joining of records are all
 * checked against exact input bytes.
 */
#include "catalogue/CatalogueReader.h"
#include "catalogue/ColorToHex.h"
#include "catalogue/ValueKind.h"

#include <QTest>

using Entries = QList<StyleEntry>;
// Registered so that ValueKind can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ValueKind)

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void readerDecodesWindows1250AndUtf8Bom();
    void valueKind_data();
    void valueKind();
    void keywords_data();
    void keywords();
    void colorToHex_data();
    void colorToHex();
};

void TestCatalogue::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Entries>("expected");

    // Fields come in the order name, CSS level, values and description, the same order as the four
    // quoted fields in each line.
    const StyleEntry color{"color:", "CSS1", "color", "Barva textu"};
    const StyleEntry border{"border-style:", "CSS1", "none;solid;dashed;", "Styl, okraj, čára"};

    QTest::newRow("one record a line, quoted")
        << QByteArray("\"color:\",\"CSS1\",\"color\",\"Barva textu\"\r\n"
                      "\"border-style:\",\"CSS1\",\"none;solid;dashed;\",\"Styl, okraj, \xe8\xe1ra\"\r\n")
        << Entries{color, border};
    // Fields are counted by commas across the whole file, not per line. The unquoted "one, two"
    // gives two fields, so "two" becomes the next record's name and the rest shift by one. The
    // final "x" is left over and forms no record.
    QTest::newRow("unquoted commas shift the fields")
        << QByteArray("\"a:\",\"CSS1\",\"text\",one, two\r\n\"b:\",\"CSS2\",\"\",\"x\"\r\n")
        << Entries{{"a:", "CSS1", "text", "one"}, {"two", "b:", "CSS2", ""}};
    // A record is four fields, and a line end after two fields does not close it, so the next line
    // supplies the rest.
    QTest::newRow("record over two lines")
        << QByteArray("\"color:\",\"CSS1\"\r\n\"color\",\"Barva textu\"\r\n\"w:\",\"CSS1\",\"text\",\"d\"\r\n")
        << Entries{color, {"w:", "CSS1", "text", "d"}};
    QTest::newRow("empty fields, quoted and between commas")
        << QByteArray("\"x:\",\"CSS3\",\"\",\"d\"\r\ny:,CSS2,,\r\n")
        << Entries{{"x:", "CSS3", "", "d"}, {"y:", "CSS2", "", ""}};
    QTest::newRow("no line end after the last record")
        << QByteArray("\"color:\",\"CSS1\",\"color\",\"Barva textu\"") << Entries{color};
    QTest::newRow("two records with one name")
        << QByteArray(
               "\"color:\",\"CSS1\",\"color\",\"Barva textu\"\r\n\"color:\",\"CSS1\",\"color\",\"Barva textu\"\r\n")
        << Entries{color, color};
    // A last record with fewer than four fields is dropped rather than padded.
    QTest::newRow("record cut off at the end is dropped")
        << QByteArray("\"color:\",\"CSS1\",\"color\",\"Barva textu\"\r\n\"w:\",\"CSS1\"\r\n") << Entries{color};
    // Blanks around unquoted fields are trimmed, and blank lines before and after the record are
    // skipped.
    QTest::newRow("blank lines and blanks around unquoted fields")
        << QByteArray("\r\n\r\n  w: , CSS1 ,text,  \x8a\xed\xf8ka  \r\n\r\n\r\n")
        << Entries{{"w:", "CSS1", "text", "Šířka"}};
    QTest::newRow("lone LF and CR line ends")
        << QByteArray("\"a:\",\"CSS1\",\"text\",\"d\"\n\"b:\",\"CSS2\",\"url\",\"e\"\r")
        << Entries{{"a:", "CSS1", "text", "d"}, {"b:", "CSS2", "url", "e"}};
    QTest::newRow("lines of blanks and tabs are skipped")
        << QByteArray("\"a:\",\"CSS1\",\"text\",\"d\"\r\n   \r\n\t \t\r\n\"b:\",\"CSS2\",\"url\",\"e\"\r\n  \t")
        << Entries{{"a:", "CSS1", "text", "d"}, {"b:", "CSS2", "url", "e"}};
    QTest::newRow("blank line inside a record over two lines")
        << QByteArray("\"a:\",\"CSS1\"\r\n \r\n\"text\",\"d\"\r\n") << Entries{{"a:", "CSS1", "text", "d"}};
    // Inside quotes, each form of line end (CR LF, a lone CR or a lone LF) is kept as a single \n.
    QTest::newRow("quoted field over line ends holds \\n")
        << QByteArray("\"a:\",\"CSS1\",\"text\",\"one\r\ntwo\rthree\nfour\"\r\n")
        << Entries{{"a:", "CSS1", "text", "one\ntwo\nthree\nfour"}};
    QTest::newRow("empty file") << QByteArray() << Entries{};
}

void TestCatalogue::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Entries, expected);
    QCOMPARE(readCatalogue(bytes), expected);
}

void TestCatalogue::readerDecodesWindows1250AndUtf8Bom()
{
    // With no byte-order mark, the bytes are read as Windows-1250.
    const Entries cp = readCatalogue("\"a:\",\"CSS1\",\"text\",\"\xc8\xe1ra \xfe\"\r\n");
    QCOMPARE(cp.size(), 1);
    QCOMPARE(cp.first().Description, QString::fromUtf8("Čára ţ"));

    // After a UTF-8 byte-order mark the rest is read as UTF-8, and the mark does not leak into the
    // first record's name.
    const Entries utf = readCatalogue("\xEF\xBB\xBF\"a:\",\"CSS1\",\"text\",\"\xc4\x8c\xc3\xa1ra\"\r\n");
    QCOMPARE(utf.size(), 1);
    QCOMPARE(utf.first().Name, QStringLiteral("a:"));
    QCOMPARE(utf.first().Description, QString::fromUtf8("Čára"));
}

void TestCatalogue::valueKind_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<ValueKind>("kind");
    QTest::newRow("empty") << "" << ValueKind::None;
    QTest::newRow("text") << "text" << ValueKind::Text;
    QTest::newRow("color") << "color" << ValueKind::Color;
    QTest::newRow("url") << "url" << ValueKind::Url;
    QTest::newRow("keywords") << "none;solid;" << ValueKind::Keywords;
    // Only the exact lowercase words text, color and url name a kind, and an empty field gives
    // None. Any other string, even one differing only in case or by a blank, is a keyword list.
    QTest::newRow("capital Text is a keyword list") << "Text" << ValueKind::Keywords;
    QTest::newRow("text with a blank is a keyword list") << "text " << ValueKind::Keywords;
    QTest::newRow("a blank alone") << " " << ValueKind::Keywords;
}

void TestCatalogue::valueKind()
{
    QFETCH(QString, values);
    QFETCH(ValueKind, kind);
    QCOMPARE(valueKindOf(values), kind);
}

void TestCatalogue::keywords_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("three keywords") << "none;solid;dashed;" << QStringList{"none", "solid", "dashed"};
    // Only pieces closed by a semicolon count as keywords, so "none;solid" yields just "none".
    QTest::newRow("text after the last ; is never offered") << "none;solid" << QStringList{"none"};
    QTest::newRow("no ; at all") << "auto" << QStringList{};
    QTest::newRow("; and blanks only") << " ; ;;  ;" << QStringList{};
    // Pieces that are empty or hold only blanks are dropped, but a piece that is kept is not
    // trimmed: " b " stays as written.
    QTest::newRow("blank pieces skipped, spaces kept") << "a;; b ;  ;c;" << QStringList{"a", " b ", "c"};
}

void TestCatalogue::keywords()
{
    QFETCH(QString, values);
    QFETCH(QStringList, expected);
    QCOMPARE(keywordsOf(values), expected);
}

void TestCatalogue::colorToHex_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("hex");
    // Red is in the low byte and blue in the high byte. So 0x0080FF gives red FF, green 80 and
    // blue 00, written as #FF8000.
    QTest::newRow("orange") << 0x0080FFu << "#FF8000";
    QTest::newRow("pure blue") << 0xFF0000u << "#0000FF";
    // Each channel is written as two uppercase hex digits with a leading zero, so a red of 0A
    // stays 0A.
    QTest::newRow("leading zero digit") << 0xFF000Au << "#0A00FF";
    QTest::newRow("black") << 0x000000u << "#000000";
    QTest::newRow("white") << 0xFFFFFFu << "#FFFFFF";
}

void TestCatalogue::colorToHex()
{
    QFETCH(quint32, colour);
    QFETCH(QString, hex);
    QCOMPARE(ColorToHex(colour), hex);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
