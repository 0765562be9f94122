/*
 * Exercises the about-box text builders, the registry reader and the Linux fact parsers through Qt
 * Test data-driven slots. Each _data slot declares columns and named rows, and its partner slot
 * fetches one row with QFETCH and compares the function's result with it, so adding a case only
 * needs a new row. The rows pin exact output, including leading blanks, locale grouping and what
 * is kept on failure. getKeyValue fills a TableRegistry's keys table per row, then also checks the
 * access mask used and that no key stays open. linuxRegistry puts executable files in temporary
 * folders; rtf and licence turn RTF or plain bytes into text.
 */
#include "about/GetKeyValue.h"
#include "about/LicenceText.h"
#include "about/SystemInfo.h"
#include "buildinfo.h"
#include "platform/LinuxRegistry.h"
#include "platform/LinuxSystemFacts.h"
#include "support/TableRegistry.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Registering both structs lets them be column types for addColumn and QFETCH; without it those
// calls do not compile.
Q_DECLARE_METATYPE(OsVersionInfo)
Q_DECLARE_METATYPE(ScreenMetrics)

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void osName_data();
    void osName();
    void osVersion_data();
    void osVersion();
    void version();
    void memory_data();
    void memory();
    void screenResolution_data();
    void screenResolution();
    void getKeyValue_data();
    void getKeyValue();
    void kernelRelease_data();
    void kernelRelease();
    void linuxFiles();
    void linuxRegistry();
    void rtf_data();
    void rtf();
    void licence_data();
    void licence();
};

// Family 0 gives the whole labelled text whatever the version numbers are. Families 1 and 2 map
// listed major.minor pairs, and unlisted pairs give no value. Any other family, 3 or 200, gives
// the unknown text regardless of version.
void TestSystemInfo::osName_data()
{
    QTest::addColumn<quint32>("family");
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("text");

    QTest::newRow("0, any") << 0u << 0u << 0u << true << "Operační Systém: Windows 3.1";
    QTest::newRow("0, other numbers") << 0u << 7u << 3u << true << "Operační Systém: Windows 3.1";
    QTest::newRow("1, 4.0") << 1u << 4u << 0u << true << " Windows 95";
    QTest::newRow("1, 4.10") << 1u << 4u << 10u << true << " Windows 98";
    QTest::newRow("1, 4.90") << 1u << 4u << 90u << true << " Windows ME";
    QTest::newRow("1, 4.1 unknown") << 1u << 4u << 1u << false << "";
    QTest::newRow("1, major 5") << 1u << 5u << 0u << false << "";
    // Major 3 with minor 51 in family 2 is expected as NT 3.1, and row "2, 4.x" shows any minor
    // under major 4 gives NT 4.0.
    QTest::newRow("2, 3.51") << 2u << 3u << 51u << true << " Windows NT 3.1";
    QTest::newRow("2, 4.x") << 2u << 4u << 7u << true << " Windows NT 4.0";
    QTest::newRow("2, 5.0") << 2u << 5u << 0u << true << " Windows 2000";
    QTest::newRow("2, 5.1") << 2u << 5u << 1u << true << " Windows XP";
    QTest::newRow("2, 5.2") << 2u << 5u << 2u << true << " Windows 2003";
    QTest::newRow("2, 5.3") << 2u << 5u << 3u << false << "";
    QTest::newRow("2, major 6") << 2u << 6u << 0u << false << "";
    QTest::newRow("Linux (3)") << 3u << 6u << 1u << true << " neznámý";
    QTest::newRow("family 200") << 200u << 5u << 1u << true << " neznámý";
}

void TestSystemInfo::osName()
{
    QFETCH(quint32, family);
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(bool, set);
    QFETCH(QString, text);
    const std::optional<QString> name = osNameText(family, major, minor);
    // For rows with set false the text column is empty and is not compared; only the missing value
    // is checked.
    QCOMPARE(name.has_value(), set);
    if (set)
        QCOMPARE(*name, text);
}

void TestSystemInfo::osVersion_data()
{
    QTest::addColumn<OsVersionInfo>("version");
    QTest::addColumn<QString>("text");

    // The result is " major.minor.build " followed by the extra text, and the blank before that
    // text stays even when it is empty.
    QTest::newRow("service pack") << OsVersionInfo{2, 5, 1, 777, "Service Pack 1"} << " 5.1.777 Service Pack 1";
    QTest::newRow("no service pack") << OsVersionInfo{2, 5, 1, 777, ""} << " 5.1.777 ";
    // The 7-character string holds a NUL after "SP4", and only the part before it may appear.
    QTest::newRow("text ends at its NUL")
        << OsVersionInfo{2, 5, 0, 2195, QString::fromLatin1("SP4\0old", 7)} << " 5.0.2195 SP4";
    // 4294967295 is the largest quint32, so the build must print as an unsigned number.
    QTest::newRow("Linux, large build") << OsVersionInfo{3, 6, 1, 4294967295u, "Debian GNU/Linux 12 (bookworm)"}
                                        << " 6.1.4294967295 Debian GNU/Linux 12 (bookworm)";
}

void TestSystemInfo::osVersion()
{
    QFETCH(OsVersionInfo, version);
    QFETCH(QString, text);
    QCOMPARE(osVersionText(version), text);
}

void TestSystemInfo::version()
{
    // The one version number of the build, as lblVerze shows it.
    QCOMPARE(versionText(BuildInfo::versionMajor, BuildInfo::versionMinor, BuildInfo::versionPatch),
             QStringLiteral(" 1.0.1"));
    QCOMPARE(versionText(10, 0, 12), QStringLiteral(" 10.0.12"));
}

// Bytes are divided by 1024 with the remainder dropped, for example 2047 gives 1. Below 1024 the
// number disappears entirely, leaving two blanks before kB. The rows at 2^31, over 2^32 and 2^47
// check that the count is not cut to 32 bits: 2^47 / 1024 = 2^37 = 137,438,953,472.
void TestSystemInfo::memory_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("0 bytes") << english << quint64(0) << "  kB";
    QTest::newRow("1023 bytes") << english << quint64(1023) << "  kB";
    QTest::newRow("1 KiB and a remainder") << english << quint64(2047) << " 1 kB";
    QTest::newRow("512 MiB") << english << quint64(536870912) << " 524,288 kB";
    QTest::newRow("2 GiB, past the signed 32-bit count") << english << quint64(2147483648) << " 2,097,152 kB";
    QTest::newRow("more than 4 GiB") << english << quint64(5368709120) << " 5,242,880 kB";
    QTest::newRow("user address space") << english << (quint64(1) << 47) << " 137,438,953,472 kB";
    // The locale picks the group separator: a dot for German, a no-break space U+00A0 for Czech.
    QTest::newRow("German separator") << QLocale(QLocale::German, QLocale::Germany) << quint64(536870912)
                                      << " 524.288 kB";
    QTest::newRow("Czech separator") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << quint64(536870912)
                                     << QString::fromUtf8(" 524\u00a0288 kB");
    // QLocale::c() omits group separators by default, so this row expects memoryText to ask for
    // grouping itself.
    QTest::newRow("C locale still groups") << QLocale::c() << quint64(536870912) << " 524,288 kB";
}

void TestSystemInfo::memory()
{
    QFETCH(QLocale, locale);
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(memoryText(bytes, locale), text);
}

// The first two values are divided by the last two, per direction, after each is rounded to a
// whole number. So 12000.4 / 15.4 becomes 12000 / 15 = 800, and 8999.6 / 14.6 becomes 9000 / 15 =
// 600. A remainder is dropped: 12014 / 15 still gives 800.
void TestSystemInfo::screenResolution_data()
{
    QTest::addColumn<ScreenMetrics>("screen");
    QTest::addColumn<QString>("text");

    QTest::newRow("800 x 600") << ScreenMetrics{12000, 9000, 15, 15} << " 800 x 600";
    QTest::newRow("120 dpi") << ScreenMetrics{1280 * 12, 800 * 12, 12, 12} << " 1280 x 800";
    QTest::newRow("remainder dropped") << ScreenMetrics{12014, 9014, 15, 15} << " 800 x 600";
    QTest::newRow("twips rounded first") << ScreenMetrics{12000.4, 8999.6, 15.4, 14.6} << " 800 x 600";
    // Width and height use their own divisors: 19200 / 15 = 1280 and 9600 / 12 = 800.
    QTest::newRow("own ratio per direction") << ScreenMetrics{19200, 9600, 15, 12} << " 1280 x 800";
}

void TestSystemInfo::screenResolution()
{
    QFETCH(ScreenMetrics, screen);
    QFETCH(QString, text);
    QCOMPARE(ScreenResolution(screen), text);
}

// Type 1 rows give string data and type 4 rows give four little-endian bytes shown after "&h". For
// strings, one trailing NUL is cut and no more. Another type still reports Read but leaves the
// caller's value untouched. Size 0 is an Error that also leaves it untouched. 1024 bytes are the
// most that are read; 1025 bytes, a missing value or a key that does not open report NotRead and
// empty the value.
void TestSystemInfo::getKeyValue_data()
{
    QTest::addColumn<bool>("keyThere");
    QTest::addColumn<bool>("valueThere");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("keyVal");

    const int read = int(KeyValueResult::Read);
    const int notRead = int(KeyValueResult::NotRead);
    const int error = int(KeyValueResult::Error);
    const QByteArray nul(1, '\0');
    QTest::newRow("string with its NUL") << true << true << 1u << QByteArray("/usr/bin/hardinfo") + nul << read
                                         << "/usr/bin/hardinfo";
    QTest::newRow("string without NUL") << true << true << 1u << QByteArray("C:\\Tools") << read << "C:\\Tools";
    QTest::newRow("only the last NUL cut")
        << true << true << 1u << QByteArray("ab") + nul + nul << read << QString::fromLatin1("ab\0", 3);
    // The bytes 05 00 01 00 are expected as "&h010005"; the next row shows all four bytes taking
    // part, in reversed order.
    QTest::newRow("32-bit 5, 0, 1, 0") << true << true << 4u << QByteArray("\x05\x00\x01\x00", 4) << read << "&h010005";
    QTest::newRow("32-bit, all bytes") << true << true << 4u << QByteArray("\x78\x56\x34\x12", 4) << read
                                       << "&h12345678";
    QTest::newRow("other type keeps KeyVal") << true << true << 3u << QByteArray("\x01\x02", 2) << read << "before";
    QTest::newRow("size 0") << true << true << 1u << QByteArray() << error << "before";
    QTest::newRow("1024 bytes fit") << true << true << 1u << QByteArray(1024, 'x') << read
                                    << QString(1024, QLatin1Char('x'));
    QTest::newRow("1025 bytes do not") << true << true << 1u << QByteArray(1025, 'x') << notRead << "";
    QTest::newRow("no such value") << true << false << 1u << QByteArray() << notRead << "";
    QTest::newRow("refused key") << false << false << 1u << QByteArray() << notRead << "";
}

void TestSystemInfo::getKeyValue()
{
    QFETCH(bool, keyThere);
    QFETCH(bool, valueThere);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(QString, keyVal);

    // The keys table is filled only as far as the row asks, so "refused key" leaves the key out
    // entirely.
    TableRegistry registry;
    const QString key = QStringLiteral("SOFTWARE\\Test");
    if (keyThere) {
        // A second value keeps the key present even in rows where the tested value is absent.
        registry.keys[key][QStringLiteral("Other")] = {1, "x"};
        if (valueThere)
            registry.keys[key][QStringLiteral("Value")] = {type, data};
    }
    // The value starts non-empty so each row shows whether GetKeyValue overwrote, cleared or kept
    // it.
    QString value = QStringLiteral("before");
    QCOMPARE(int(GetKeyValue(registry, Registry::LocalMachine, key, QStringLiteral("Value"), value)), result);
    QCOMPARE(value, keyVal);
    // Every row, including the refused key, expects exactly one open attempt, and it must use this
    // mask.
    QCOMPARE(registry.accessMasks, QList<quint32>{0x2003F});
    QCOMPARE(registry.openKeys, 0); // the key is closed whatever happened
}

// Up to three dot-separated numbers are read, each ending at its first non-digit. A fourth number
// is ignored, and missing parts become 0, so "6.8-rc1" gives 6, 8, 0 and "unknown" gives all
// zeros.
void TestSystemInfo::kernelRelease_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<quint32>("build");

    QTest::newRow("Debian") << "6.1.0-18-amd64" << 6u << 1u << 0u;
    QTest::newRow("stable patch") << "6.18.44" << 6u << 18u << 44u;
    QTest::newRow("four numbers") << "5.15.90.1-microsoft-standard-WSL2" << 5u << 15u << 90u;
    QTest::newRow("two numbers") << "6.8-rc1" << 6u << 8u << 0u;
    QTest::newRow("no numbers") << "unknown" << 0u << 0u << 0u;
}

void TestSystemInfo::kernelRelease()
{
    QFETCH(QString, release);
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(quint32, build);
    const OsVersionInfo info = versionFromKernelRelease(release);
    // Every parsed kernel release reports platform 3, the family that osNameText treats as
    // unknown.
    QCOMPARE(info.platformId, 3u);
    QCOMPARE(info.major, major);
    QCOMPARE(info.minor, minor);
    QCOMPARE(info.build, build);
}

void TestSystemInfo::linuxFiles()
{
    // PRETTY_NAME is found even when it is not the first key.
    QCOMPARE(prettyNameFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
             QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    // Double or single quotes are stripped, backslash escapes inside double quotes are resolved,
    // and an unquoted value is taken as it is. When the key is missing the result is a null
    // QString.
    QCOMPARE(prettyNameFromOsRelease("PRETTY_NAME='Alpine Linux v3.19'\n"), QStringLiteral("Alpine Linux v3.19"));
    QCOMPARE(prettyNameFromOsRelease("PRETTY_NAME=\"Say \\\"hi\\\"\"\n"), QStringLiteral("Say \"hi\""));
    QCOMPARE(prettyNameFromOsRelease("PRETTY_NAME=Plain\n"), QStringLiteral("Plain"));
    QCOMPARE(prettyNameFromOsRelease("NAME=Nothing\n"), QString());

    const PhysicalMemory current = physicalMemoryFromMeminfo("MemTotal:       24683612 kB\nMemFree:         1000 kB\n"
                                                             "MemAvailable:   24160372 kB\n");
    // Values in kB are multiplied by 1024. MemAvailable is preferred to MemFree when both are
    // present.
    QCOMPARE(current.total, quint64(24683612) * 1024);
    QCOMPARE(current.available, quint64(24160372) * 1024);
    const PhysicalMemory old = physicalMemoryFromMeminfo("MemTotal: 2048 kB\nMemFree: 1024 kB\n");
    QCOMPARE(old.available, quint64(1024 * 1024)); // kernels before 3.14 have no MemAvailable

    // Only VmSize counts and VmPeak is ignored; a status without VmSize gives 0.
    QCOMPARE(mappedBytesFromStatus("Name:\ttst\nVmPeak:\t  999 kB\nVmSize:\t  250000 kB\n"), quint64(250000) * 1024);
    QCOMPARE(mappedBytesFromStatus("Name:\tkthread\n"), quint64(0));
}

void TestSystemInfo::linuxRegistry()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // Each folder gets one empty file marked executable for its owner, so a lookup can find it as
    // a program.
    const auto addProgram = [](const QTemporaryDir &dir, const QString &name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    addProgram(first, QStringLiteral("gnome-system-monitor"));
    addProgram(second, QStringLiteral("kinfocenter"));

    // The list's order decides, not the order of the folders.
    LinuxRegistry registry({first.path(), second.path()});
    QString keyVal;
    QCOMPARE(GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                         QStringLiteral("PATH"), keyVal),
             KeyValueResult::Read);
    // The second folder's program wins even though the first folder is listed first.
    QCOMPARE(keyVal, second.filePath(QStringLiteral("kinfocenter")));
    // Only the PATH value under the MSINFO key is answered, so this other key reports NotRead.
    QCOMPARE(GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                         QStringLiteral("MSINFO"), keyVal),
             KeyValueResult::NotRead);

    QTemporaryDir empty;
    LinuxRegistry none({empty.path()});
    QCOMPARE(GetKeyValue(none, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                         QStringLiteral("PATH"), keyVal),
             KeyValueResult::NotRead);
    // With no program found, the path from the earlier lookup is cleared, not kept.
    QCOMPARE(keyVal, QString());
}

void TestSystemInfo::rtf_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("paragraphs") << QByteArray("{\\rtf1\\ansi Hello\\par World}") << "Hello\nWorld";
    QTest::newRow("tables left out") << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                                   "{\\colortbl ;\\red0\\green0\\blue255;}\\f0\\fs20 Text\\par}")
                                     << "Text\n";
    QTest::newRow("formatting words vanish")
        << QByteArray("{\\rtf1 {\\b bold} and \\i italic\\i0 .}") << "bold and italic.";
    QTest::newRow("delimiting blank eaten, others kept") << QByteArray("{\\rtf1 a\\tab  b\\line c}") << "a\t b\nc";
    QTest::newRow("line breaks in the source ignored") << QByteArray("{\\rtf1 one\r\ntwo}") << "onetwo";
    // \~ becomes a no-break space, and the optional hyphen \- vanishes.
    QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\{x\\} \\\\ a\\~b c\\-d}")
                                     << QString::fromUtf8("{x} \\ a\u00a0b cd");
    QTest::newRow("hex in windows-1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 P\\'f8\\'edli\\'9a}")
                                         << QString::fromUtf8("Příliš");
    QTest::newRow("hex in windows-1252 by default")
        << QByteArray("{\\rtf1\\ansi caf\\'e9}") << QString::fromUtf8("café");
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 \\u269?\\u-3913?x}") << QString::fromUtf8("č\uf0b7x");
    QTest::newRow("unicode, uc2 fallback") << QByteArray("{\\rtf1\\uc2 \\u382\\'9ez!}") << QString::fromUtf8("ž!");
    QTest::newRow("starred destination") << QByteArray("{\\rtf1 a{\\*\\generator Writer;}b}") << "ab";
    QTest::newRow("info and pictures") << QByteArray("{\\rtf1{\\info{\\title T}}{\\pict\\pngblip 89504e47}x}") << "x";
    // \bin3 skips three raw bytes after its delimiting blank, so the "}{}" inside is not taken as
    // group braces.
    QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a{\\object\\bin3 }{}}b}") << "ab";
    QTest::newRow("quotes and dashes") << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote  \\endash  b}")
                                       << QString::fromUtf8("\u201ca\u201d \u2013 b");
}

void TestSystemInfo::rtf()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(rtfToPlainText(rtf), text);
}

// CR LF in plain text becomes LF. Text that merely contains an RTF group stays as it is, while the
// rich-text row goes through the same conversion as rtf.
void TestSystemInfo::licence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain text, CR LF") << QByteArray("MIT License\r\n\r\nCopyright") << "MIT License\n\nCopyright";
    QTest::newRow("plain text that mentions rtf") << QByteArray("see {\\rtf1}") << "see {\\rtf1}";
    QTest::newRow("rich text") << QByteArray("{\\rtf1\\ansi MIT License\\par}") << "MIT License\n";
}

void TestSystemInfo::licence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(licenceText(bytes), text);
}

// No application object is created, so every function tested here must work without one.
QTEST_APPLESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
