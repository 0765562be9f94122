#include "stylesheet/SheetFile.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Encoding = SheetFormat::Encoding;
using LineEnd = SheetFormat::LineEnd;
Q_DECLARE_METATYPE(SheetFormat::Encoding)
Q_DECLARE_METATYPE(SheetFormat::LineEnd)

class TestStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsEveryByte_data();
    void roundTripKeepsEveryByte();
    void newSheetIsWindows1250UnlessItCannotBe();
    void missingAndUnreadable();
    void failedWriteKeepsOldFile();
};

void TestStyleSheet::roundTripKeepsEveryByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnd>("lineEnd");
    QTest::newRow("windows-1250, CR LF") << "cp1250_crlf.css" << Encoding::Windows1250 << LineEnd::CrLf;
    QTest::newRow("UTF-8 with BOM") << "utf8_bom.css" << Encoding::Utf8Bom << LineEnd::CrLf;
    QTest::newRow("UTF-8 without BOM, LF") << "utf8_lf.css" << Encoding::Utf8 << LineEnd::Lf;
    QTest::newRow("no final line end") << "lf_no_final_end.css" << Encoding::Windows1250 << LineEnd::Lf;
    QTest::newRow("CR only") << "cr_only.css" << Encoding::Windows1250 << LineEnd::Cr;
    QTest::newRow("ASCII, no line end") << "ascii_no_line_end.css" << Encoding::Windows1250 << LineEnd::CrLf;
    QTest::newRow("empty") << "empty.css" << Encoding::Windows1250 << LineEnd::CrLf;
}

void TestStyleSheet::roundTripKeepsEveryByte()
{
    QFETCH(QString, name);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnd, lineEnd);
    QFile source(QStringLiteral(FIXTURES_DIR "/sheets/") + name);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();

    const SheetRead read = readSheetFile(source.fileName());
    QCOMPARE(read.status, SheetRead::Status::Ok);
    QCOMPARE(read.sheet.format.encoding, encoding);
    QCOMPARE(read.sheet.format.lineEnd, lineEnd);
    QVERIFY(!read.sheet.text.contains(QLatin1Char('\r')));

    QTemporaryDir dir;
    const QString copy = dir.filePath(name);
    const SheetWrite written = writeSheetFile(copy, read.sheet.text, read.sheet.format);
    QVERIFY2(written.ok, qPrintable(written.error));
    QFile result(copy);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), original);
}

void TestStyleSheet::newSheetIsWindows1250UnlessItCannotBe()
{
    const EncodedSheet czech = encodeSheet(QString::fromUtf8("/* Žluť */\na{}\n"), SheetFormat{});
    QCOMPARE(czech.bytes, QByteArray("/* \x8elu\x9d */\r\na{}\r\n"));
    QCOMPARE(czech.format.encoding, Encoding::Windows1250);

    const EncodedSheet wide = encodeSheet(QString::fromUtf8("/* Žluť \u4e2d */\n"), SheetFormat{});
    QCOMPARE(wide.format.encoding, Encoding::Utf8);
    QCOMPARE(wide.bytes, QString::fromUtf8("/* Žluť \u4e2d */\r\n").toUtf8());
    QCOMPARE(decodeSheet(wide.bytes).text, QString::fromUtf8("/* Žluť \u4e2d */\n"));
}

void TestStyleSheet::missingAndUnreadable()
{
    QTemporaryDir dir;
    QCOMPARE(readSheetFile(dir.filePath("nothing.css")).status, SheetRead::Status::Missing);
    QDir(dir.path()).mkdir("folder.css");
    const SheetRead folder = readSheetFile(dir.filePath("folder.css"));
    QCOMPARE(folder.status, SheetRead::Status::Unreadable);
    QVERIFY(!folder.error.isEmpty());
}

void TestStyleSheet::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.css");
    QVERIFY(writeSheetFile(path, "a{}\n", SheetFormat{}).ok);
    SheetWrite failed;
    {
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.ok());
        failed = writeSheetFile(path, "b{}\n", SheetFormat{});
    }
    QVERIFY(!failed.ok);
    QVERIFY(!failed.error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a{}\r\n"));
}

QTEST_APPLESS_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
