/*
 * Tests the sheet file layer without widgets. readSheetFile finds the encoding (windows-1250,
 * UTF-8 with or without mark, UTF-16 in either order) and the line end, and returns the text as
 * UTF-8 bytes with a SheetFormat; writeSheetFile encodes it back with that format, and unchanged
 * text must give the original bytes. decodeSheet and encodeSheet do the same in memory,
 * withLineEnds rewrites line ends, saveBytes writes and reports errno, and systemReason turns
 * errno into a Czech sentence followed by the system's text in parentheses. Tests that need a
 * small mounted disk, /dev/full or root skip or fork otherwise.
 */
#include "savefile/SaveBytes.h"
#include "savefile/SystemReason.h"
#include "stylesheet/SheetFile.h"
#include "support/FileBytes.h"
#include "support/ReadOnlyFolder.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Encoding = SheetFormat::Encoding;
using LineEnd = SheetFormat::LineEnd;
// Lets the enums serve as data-table columns in addColumn and QFETCH.
Q_DECLARE_METATYPE(SheetFormat::Encoding)
Q_DECLARE_METATYPE(SheetFormat::LineEnd)
Q_DECLARE_METATYPE(SheetDecode::Status)

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/sheets/") + name);
    // A missing fixture yields these bytes rather than an empty array, so it cannot pass as the
    // empty-sheet row.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

// Writes each QChar as two bytes in the chosen order, with no mark; for example "ž" (U+017E) gives
// 7E 01 little-endian and 01 7E big-endian.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += littleEndian ? QByteArray() + low + high : QByteArray() + high + low;
    }
    return bytes;
}

} // namespace

class TestStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    void unchangedIsIdentical_data();
    void unchangedIsIdentical();
    void notOpened_data();
    void notOpened();
    void newCharactersFollowTheSheet();
    void appendedLineEnds_data();
    void appendedLineEnds();
    void missingAndUnreadable();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void deviceFailureIsReported();
    void foldersThatRefuseNewFiles();
    void permissionsStay();
    void czechReasons_data();
    void czechReasons();
};

void TestStyleSheet::unchangedIsIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnd>("lineEnd");
    // An empty text column means the decoded text is not compared.
    QTest::addColumn<QString>("text"); // what the editor shows (empty: not checked)

    QTest::newRow("windows-1250, CR LF") << fixture("cp1250_crlf.css") << Encoding::Windows1250 << LineEnd::CrLf
                                         << QString();
    QTest::newRow("UTF-8 with BOM") << fixture("utf8_bom.css") << Encoding::Utf8Bom << LineEnd::CrLf << QString();
    QTest::newRow("UTF-8 without BOM, LF") << fixture("utf8_lf.css") << Encoding::Utf8 << LineEnd::Lf << QString();
    QTest::newRow("no final line end") << fixture("lf_no_final_end.css") << Encoding::Windows1250 << LineEnd::Lf
                                       << QString();
    QTest::newRow("CR only") << fixture("cr_only.css") << Encoding::Windows1250 << LineEnd::Cr << QString();
    QTest::newRow("ASCII, no line end") << fixture("ascii_no_line_end.css") << Encoding::Windows1250 << LineEnd::CrLf
                                        << QString();
    // An empty file takes the defaults, windows-1250 and CR LF.
    QTest::newRow("empty") << QByteArray() << Encoding::Windows1250 << LineEnd::CrLf << QString();
    // The line end reported is that of the first line, while the text keeps every line end as it
    // was.
    QTest::newRow("mixed CR LF, LF and CR") << QByteArray("a {\r\ncolor: red;\n}\rb {}\r\n") << Encoding::Windows1250
                                            << LineEnd::CrLf << QStringLiteral("a {\r\ncolor: red;\n}\rb {}\r\n");
    QTest::newRow("no-break space in a string, UTF-8")
        << QByteArray("a::after { content: \"1\xC2\xA0kg\"; }\n") << Encoding::Utf8 << LineEnd::Lf
        << QString::fromUtf8("a::after { content: \"1\u00A0kg\"; }\n");
    // In windows-1250 the single byte A0 decodes to U+00A0.
    QTest::newRow("no-break space, windows-1250")
        << QByteArray("a { content: \"1\xA0kg\"; }\r\n") << Encoding::Windows1250 << LineEnd::CrLf
        << QString::fromUtf8("a { content: \"1\u00A0kg\"; }\r\n");
    QTest::newRow("U+2028 and U+2029") << QByteArray("/* a\xE2\x80\xA8z\xE2\x80\xA9 */\n") << Encoding::Utf8
                                       << LineEnd::Lf << QString::fromUtf8("/* a\u2028z\u2029 */\n");
    QTest::newRow("tab") << QByteArray("a {\r\n\tcolor: red;\r\n}\r\n") << Encoding::Windows1250 << LineEnd::CrLf
                         << QStringLiteral("a {\r\n\tcolor: red;\r\n}\r\n");
    QTest::newRow("emoji") << QByteArray("a::before { content: \"\xF0\x9F\x98\x80\"; }\r\n") << Encoding::Utf8
                           << LineEnd::CrLf << QString::fromUtf8("a::before { content: \"\U0001F600\"; }\r\n");
    QTest::newRow("300 KB on one line") << QByteArray("a{color:red}").repeated(25600) << Encoding::Windows1250
                                        << LineEnd::CrLf << QString();
    // The first mark sets UTF-8 with mark; the second stays in the text as U+FEFF.
    QTest::newRow("second byte-order mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                          "a{}\n")
                                            << Encoding::Utf8Bom << LineEnd::Lf << QString::fromUtf8("\uFEFFa{}\n");
    // A final byte above 7F is not taken as a cut-off UTF-8 sequence; the sheet stays
    // windows-1250.
    QTest::newRow("accented last byte, windows-1250") << QByteArray("/* barva: modr\xE1") << Encoding::Windows1250
                                                      << LineEnd::CrLf << QString::fromUtf8("/* barva: modrá");
    QTest::newRow("lone 0xE2") << QByteArray("\xE2") << Encoding::Windows1250 << LineEnd::CrLf
                               << QString::fromUtf8("â");
    // Bytes windows-1250 leaves undefined are kept as the code points of the same value, so they
    // write back unchanged.
    QTest::newRow("byte windows-1250 leaves undefined") << QByteArray("a{}/*\x81\x98*/") << Encoding::Windows1250
                                                        << LineEnd::CrLf << QString::fromUtf8("a{}/*\u0081\u0098*/");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + utf16(QString::fromUtf8("a { content: \"ž\"; }\r\n"), true)
                               << Encoding::Utf16Le << LineEnd::CrLf << QString::fromUtf8("a { content: \"ž\"; }\r\n");
    QTest::newRow("UTF-16 BE, second mark") << QByteArray("\xFE\xFF") + utf16(QString::fromUtf8("\uFEFFp{}\n"), false)
                                            << Encoding::Utf16Be << LineEnd::Lf << QString::fromUtf8("\uFEFFp{}\n");
    // Pure ASCII is UTF-8 here only because it declares @charset "UTF-8".
    QTest::newRow("ASCII declaring UTF-8")
        << QByteArray("@charset \"UTF-8\";\na{}\n") << Encoding::Utf8 << LineEnd::Lf << QString();
}

void TestStyleSheet::unchangedIsIdentical()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnd, lineEnd);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.css");
    QVERIFY(writeRaw(path, bytes));

    const SheetRead read = readSheetFile(path);
    QCOMPARE(read.status, SheetRead::Status::Ok);
    QCOMPARE(read.sheet.format.encoding, encoding);
    QCOMPARE(read.sheet.format.lineEnd, lineEnd);
    if (!text.isEmpty())
        QCOMPARE(QString::fromUtf8(read.sheet.text), text);

    const QString copy = dir.filePath("copy.css");
    const SheetWrite written = writeSheetFile(copy, read.sheet.text, read.sheet.format);
    QVERIFY2(written.ok, qPrintable(written.error));
    // The write must keep the read format, not pick a new one, or the bytes could differ.
    QCOMPARE(written.format, read.sheet.format);
    QCOMPARE(readAll(copy), bytes);
}

void TestStyleSheet::notOpened_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SheetRead::Status>("status");
    QTest::addColumn<int>("line");
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 24) << SheetRead::Status::NotText
                         << 0;
    QTest::newRow("program") << QByteArray("\x7f"
                                           "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                           16)
                             << SheetRead::Status::NotText << 0;
    // A NUL anywhere makes the file not text, with no line reported.
    QTest::newRow("NUL in text") << QByteArray("a{}\0b{}", 7) << SheetRead::Status::NotText << 0;
    // After the mark only three bytes remain, half a code unit too many.
    QTest::newRow("UTF-16, odd length") << QByteArray("\xFF\xFE"
                                                      "a\0b",
                                                      5)
                                        << SheetRead::Status::NotText << 0;
    QTest::newRow("UTF-16, lone surrogate") << QByteArray("\xFF\xFE"
                                                          "a\0\x00\xD8"
                                                          "b\0",
                                                          8)
                                            << SheetRead::Status::NotText << 0;
    QTest::newRow("UTF-8 mark, bad byte on line 3") << QByteArray("\xEF\xBB\xBF"
                                                                  "a{}\r\n\r\n/* \xE9 */\r\n")
                                                    << SheetRead::Status::InvalidUtf8 << 3;
    // A sequence cut off by the end of the file is reported on the line where it starts.
    QTest::newRow("UTF-8 mark, cut-off sequence at the end") << QByteArray("\xEF\xBB\xBF"
                                                                           "a\n\xC5")
                                                             << SheetRead::Status::InvalidUtf8 << 2;
    QTest::newRow("UTF-8 mark, surrogate") << QByteArray("\xEF\xBB\xBF"
                                                         "\xED\xA0\x80")
                                           << SheetRead::Status::InvalidUtf8 << 1;
}

void TestStyleSheet::notOpened()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SheetRead::Status, status);
    QFETCH(int, line);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.css");
    QVERIFY(writeRaw(path, bytes));
    const SheetRead read = readSheetFile(path);
    QCOMPARE(read.status, status);
    QCOMPARE(read.line, qsizetype(line));
    // A refused file returns no text at all.
    QVERIFY(read.sheet.text.isEmpty());
}

void TestStyleSheet::newCharactersFollowTheSheet()
{
    // Decodes, appends new UTF-8 bytes, then encodes with the decoded format, as when a user types
    // into an opened sheet.
    const auto reencoded = [](const QByteArray &bytes, const QByteArray &added) {
        const SheetDecode decoded = decodeSheet(bytes);
        return encodeSheet(decoded.sheet.text + added, decoded.sheet.format);
    };
    const QByteArray ch = QString::fromUtf8("č").toUtf8();
    // An ASCII sheet that declares UTF-8 takes new characters as UTF-8.
    const EncodedSheet declared = reencoded("@charset \"utf-8\";\n", ch);
    // In a UTF-8 sheet "č" is the two bytes C4 8D.
    QCOMPARE(declared.bytes, QByteArray("@charset \"utf-8\";\n\xC4\x8D"));
    QCOMPARE(declared.format.encoding, Encoding::Utf8);
    // Any other ASCII sheet is windows-1250.
    const EncodedSheet plain = reencoded("a{}\n", ch);
    // In windows-1250 the same "č" is the single byte E8.
    QCOMPARE(plain.bytes, QByteArray("a{}\n\xE8"));
    QCOMPARE(plain.format.encoding, Encoding::Windows1250);
    // A character windows-1250 cannot store turns the sheet to UTF-8; nothing is replaced.
    const EncodedSheet wide = reencoded("a{}\r\n/* \xE8 */", QString::fromUtf8("\u4e2d").toUtf8());
    QCOMPARE(wide.format.encoding, Encoding::Utf8);
    // The existing E8 is re-encoded as "č" in UTF-8 along with the new character.
    QCOMPARE(wide.bytes, QString::fromUtf8("a{}\r\n/* č */\u4e2d").toUtf8());
}

void TestStyleSheet::appendedLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineEnd>("lineEnd");
    QTest::addColumn<QString>("expected");
    // Every CR LF, lone CR and lone LF becomes the target; an existing CR LF is not doubled.
    QTest::newRow("LF to CR LF") << "\na {\n}\n" << LineEnd::CrLf << "\r\na {\r\n}\r\n";
    QTest::newRow("CR LF stays CR LF") << "\r\na {\r\n}" << LineEnd::CrLf << "\r\na {\r\n}";
    QTest::newRow("mixed to LF") << "a\r\nb\rc\n" << LineEnd::Lf << "a\nb\nc\n";
    QTest::newRow("to CR") << "a\nb\r\n" << LineEnd::Cr << "a\rb\r";
}

void TestStyleSheet::appendedLineEnds()
{
    QFETCH(QString, text);
    QFETCH(LineEnd, lineEnd);
    QFETCH(QString, expected);
    QCOMPARE(withLineEnds(text, lineEnd), expected);
}

void TestStyleSheet::missingAndUnreadable()
{
    QTemporaryDir dir;
    QCOMPARE(readSheetFile(dir.filePath("nothing.css")).status, SheetRead::Status::Missing);
    QDir(dir.path()).mkdir("folder.css");
    const SheetRead folder = readSheetFile(dir.filePath("folder.css"));
    QCOMPARE(folder.status, SheetRead::Status::Unreadable);
    // A folder under the sheet's name is unreadable, and the reason starts with the same sentence
    // systemReason gives for EISDIR.
    QVERIFY2(folder.error.startsWith(QString::fromUtf8("Na tomto místě je složka")), qPrintable(folder.error));
}

void TestStyleSheet::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    // Both a write that could fit a little and one larger than the whole disk must fail without
    // touching the old file.
    QTest::newRow("small sheet") << 12;
    QTest::newRow("sheet larger than the disk") << 200 * 1024;
}

void TestStyleSheet::fullDiskKeepsOldFile()
{
    QFETCH(int, size);
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.filePath("sheet.css");
    // A default SheetFormat; the first write happens before the disk is filled.
    QVERIFY(writeSheetFile(path, "a {}\n", SheetFormat{}).ok);
    QVERIFY(disk.fill());

    const SheetWrite failed = writeSheetFile(path, QByteArray(size, 'b'), SheetFormat{});
    QVERIFY(!failed.ok);
    // The reason is the Czech sentence for ENOSPC, then " (", then the system's text for that
    // error.
    QVERIFY2(failed.error.startsWith(QString::fromUtf8("Na disku není dost volného místa. (")),
             qPrintable(failed.error));
    QVERIFY2(failed.error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(failed.error));
    QCOMPARE(readAll(path), QByteArray("a {}\n"));
    // Hidden files are counted too, so a leftover temporary with a dot name would show.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
}

void TestStyleSheet::deviceFailureIsReported()
{
    // A device that takes no byte: a write that reaches the system fails there.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    // Writes to /dev/full fail with ENOSPC on Linux.
    const SaveResult saved = saveBytes(QStringLiteral("/dev/full"), QByteArray(100, 'x'));
    QVERIFY(!saved.ok);
    QCOMPARE(saved.errorNumber, ENOSPC);
    // The path is still the device, so the save did not put a regular file in its place.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).isFile() == false); // still the device, not replaced
}

void TestStyleSheet::foldersThatRefuseNewFiles()
{
    // A file the user may write, in a folder that refuses new files: written in place.
    QTemporaryDir dir;
    // The folder is opened up first so the file can be created and its owner changed.
    QVERIFY(::chmod(qPrintable(dir.path()), 0777) == 0);
    const QString path = dir.filePath("sheet.css");
    const QString missing = dir.filePath("new.css");
    QVERIFY(writeRaw(path, "old\r\n"));
    QVERIFY(::chmod(qPrintable(path), 0640) == 0);
    // Root may write anywhere: the check runs as an ordinary user in a child process.
    const bool root = geteuid() == 0;
    if (root)
        QVERIFY(::chown(qPrintable(path), 65534, 65534) == 0);
    // 0555 lets no new file be created in the folder, while the existing file stays writable.
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    const auto check = [&] {
        const SaveResult inPlace = saveBytes(path, "new\r\n");
        const SaveResult refused = saveBytes(missing, "x");
        // 0 is success; 11 means the in-place write failed, 12 means the new file was allowed, and
        // 100 plus errno means it was refused with something other than EACCES.
        return !inPlace.ok ? 11 : refused.ok ? 12 : refused.errorNumber != EACCES ? 100 + refused.errorNumber : 0;
    };
    int code = -1;
    if (root) {
        const pid_t child = fork();
        if (child == 0)
            _exit(setgid(65534) == 0 && setuid(65534) == 0 ? check() : 10);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        code = WEXITSTATUS(status);
    } else {
        code = check();
    }
    // Restored before any check, since a failing QCOMPARE returns at once and QTemporaryDir must
    // still be able to remove the folder.
    QVERIFY(::chmod(qPrintable(dir.path()), 0755) == 0);
    QCOMPARE(code, 0);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    struct stat info
    {
    };
    QCOMPARE(::stat(qPrintable(path), &info), 0);
    // Writing in place keeps the file's 0640 mode.
    QCOMPARE(info.st_mode & 0777, mode_t(0640));
    QVERIFY(!QFileInfo::exists(missing));

    // A folder that refuses for another reason (root: immutable) gets no write in place.
    if (root) {
        // Makes the folder refuse changes even to root, so the write must fail rather than fall
        // back to writing in place.
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.ok());
        const SheetWrite failed = writeSheetFile(path, "b{}\n", SheetFormat{});
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
    }
    // Whichever branch ran, the file still holds what the in-place write left.
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
}

void TestStyleSheet::permissionsStay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.css");
    QVERIFY(writeRaw(path, "old"));
    // 0604 is unlikely to come from a default mask, so a save that replaced the file without
    // copying the mode would be seen.
    QVERIFY(::chmod(qPrintable(path), 0604) == 0);
    QVERIFY(saveBytes(path, "new").ok);
    struct stat info
    {
    };
    QCOMPARE(::stat(qPrintable(path), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0604));
    QCOMPARE(readAll(path), QByteArray("new"));
}

void TestStyleSheet::czechReasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("ENOSPC") << ENOSPC << QString::fromUtf8("Na disku není dost volného místa.");
    QTest::newRow("EDQUOT") << EDQUOT << QString::fromUtf8("Je vyčerpána vaše kvóta místa na disku.");
    QTest::newRow("EACCES") << EACCES << QString::fromUtf8("K souboru nebo složce nemáte přístupová práva.");
    QTest::newRow("EROFS") << EROFS << QString::fromUtf8("Disk je určen jen pro čtení.");
    QTest::newRow("ENOENT") << ENOENT << QString::fromUtf8("Soubor nebo složka neexistuje.");
    QTest::newRow("EISDIR") << EISDIR << QString::fromUtf8("Na tomto místě je složka, ne soubor.");
    // Any errno without its own sentence gets the general one; ENOTSOCK stands for those.
    QTest::newRow("other") << ENOTSOCK << QString::fromUtf8("Systém operaci odmítl.");
}

void TestStyleSheet::czechReasons()
{
    QFETCH(int, error);
    QFETCH(QString, sentence);
    // Each reason is the sentence, a space, and the system's text in parentheses.
    QCOMPARE(systemReason(error),
             sentence + QLatin1String(" (") + QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char(')'));
}

// No QApplication is needed, as nothing here builds a widget.
QTEST_APPLESS_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
