/*
 * Checks how a language file retranslates windows. translationLookups lists which numeric
 * identifier fills each widget's caption, tooltip, tab text or header text, and TranslateForm
 * reads "NNNN text" lines from lang.abc in the application folder and applies them. Through
 * FakePlatform, writeFile places the file in appDir(), and frmMainCss built with services()
 * translates itself while it is built, reporting failures through messages. The cases cover the
 * main window's mapping, headers sized to translated titles, the tag rule per control kind,
 * failures leaving text untouched, a fresh read per window, and a damaged file ending the program.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMainCss.h"
#include "lang/TranslateForm.h"
#include "platform/PictureLabel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

class TestTranslate : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowExample();
    void translatedHeaderFitsItsTitle();
    void generalRuleAndKinds_data();
    void generalRuleAndKinds();
    void failureChangesNothing();
    void eachWindowReadsTheFileAfresh();
    void startUpFailureInWindow();
    void startUpFailureEndsProgram();
};

namespace {

// Builds text such as "lblLab(1) caption=1" or "TabStrip1 tab0=19". The item number is added only
// for tab and header targets. targets is indexed by int(lookup.target), so its order must match
// TextLookup::Target.
QString describe(const TextLookup &lookup)
{
    const char *targets[] = {"caption", "tooltip", "tab", "header"};
    QString text = lookup.control->objectName();
    if (lookup.control->property("Index").isValid())
        text += QStringLiteral("(%1)").arg(lookup.control->property("Index").toInt());
    text += QLatin1Char(' ') + QLatin1String(targets[int(lookup.target)]);
    if (lookup.target == TextLookup::Target::TabText || lookup.target == TextLookup::Target::HeaderText)
        text += QString::number(lookup.item);
    return text + QLatin1Char('=') + QString::number(lookup.id);
}

// Identifier 0011 appears twice, and the test expects "Show preview", so a later line replaces an
// earlier one. Lines end in CR LF.
const QByteArray kExample = "0001 &Selector:\r\n0011 Preview\r\n0018 &Close\r\n0019 File\r\n0020 Style\r\n"
                            "0011 Show preview\r\n";

} // namespace

void TestTranslate::mainWindowExample()
{
    FakePlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), kExample));
    frmMainCss window(platform.services());
    // A good file must show no message and leave the window marked as started.
    QVERIFY(platform.messages.shown.isEmpty());
    QVERIFY(!window.startUpFailed());

    QStringList lookups;
    for (const TextLookup &lookup : translationLookups(&window))
        lookups << describe(lookup);
    // Both lists are sorted, so the order translationLookups returns does not matter here, only
    // the set.
    lookups.sort();
    QStringList expected = {
        "lblLab(0) caption=5", "lblLab(1) caption=1", "lblLab(2) caption=4",  "lblLab(3) caption=2",
        "lblLab(4) caption=3", "cmdHelp1 caption=17", "cmdCancel caption=18", "cmdHelp1 tooltip=0",
        "cmdCancel tooltip=0", "cmdColor tooltip=0",  "cmdFile tooltip=0",    "cmdSelector tooltip=7",
        "cmdValue tooltip=8",  "cmdClear tooltip=9",  "cmdUse tooltip=10",    "cmdViewWeb tooltip=11",
        "cmdHelp tooltip=13",  "cmdOpen tooltip=14",  "cmdSave tooltip=15",   "cmdDel tooltip=16",
        "TabStrip1 tab0=19",   "TabStrip1 tab1=20",   "lvCss header0=21",     "lvCss header1=22",
        "lvCss header2=23"};
    expected.sort();
    QCOMPARE(lookups, expected);

    QCOMPARE(element<QLabel>(window, "lblLab", 1)->text(), QStringLiteral("&Selector:"));
    // These labels have identifiers the file lacks, and they end up empty rather than keeping
    // their built-in text; the same holds for the tooltips checked below.
    for (int i : {0, 2, 3, 4})
        QCOMPARE(element<QLabel>(window, "lblLab", i)->text(), QString());
    QCOMPARE(child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("&Close"));
    QCOMPARE(child<QPushButton>(window, "cmdHelp1")->text(), QString());
    auto *tabs = child<QTabBar>(window, "TabStrip1");
    QCOMPARE(tabs->tabText(0), QStringLiteral("File"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Style"));
    auto *lvCss = child<QTableWidget>(window, "lvCss");
    for (int column = 0; column < 3; ++column)
        QCOMPARE(lvCss->horizontalHeaderItem(column)->text(), QString());
    QCOMPARE(child<QPushButton>(window, "cmdViewWeb")->toolTip(), QStringLiteral("Show preview"));
    for (const char *name : {"cmdSelector", "cmdValue", "cmdClear", "cmdUse", "cmdHelp", "cmdOpen", "cmdSave", "cmdDel",
                             "cmdFile", "cmdColor", "cmdCancel", "cmdHelp1"})
        QCOMPARE(child<QPushButton>(window, name)->toolTip(), QString());

    // What carries no identifier keeps its built-in text.
    QCOMPARE(window.windowTitle(), QStringLiteral("Veskaro"));
    QCOMPARE(child<QCheckBox>(window, "chkImportant")->text(), QStringLiteral("!important"));
    QCOMPARE(child<QCheckBox>(window, "chkImportant")->toolTip(), QStringLiteral("Nejvyšší důležitost "));
    // Only the first seven characters of the built-in tooltip are compared.
    QCOMPARE(child<QLabel>(window, "imgLogo")->toolTip().left(7), QStringLiteral("http://"));
    for (QLabel *label : window.findChildren<QLabel *>(QStringLiteral("lblHelp")))
        QVERIFY(!label->text().isEmpty());
    // The text box's accessible name follows the translated label with its ampersand removed.
    QCOMPARE(child<QLineEdit>(window, "txtSelector")->accessibleName(), QStringLiteral("Selector:"));
}

void TestTranslate::translatedHeaderFitsItsTitle()
{
    // The titles are measured in their own font; a longer one from the file still fits.
    const QString title = QStringLiteral("A much longer title of the first column");
    FakePlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0021 " + title.toUtf8() + "\r\n"));
    frmMainCss window(platform.services());
    const QHeaderView *header = child<QTableWidget>(window, "lvCss")->horizontalHeader();
    // Identifier 21 is the first header's lookup, so the file's title replaces the built-in one.
    QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(), title);
    QVERIFY(header->sectionSizeHint(0) > header->fontMetrics().horizontalAdvance(title));
    // The header height must exceed the plain font height too, not only fit the width.
    QVERIFY(header->sizeHint().height() > header->fontMetrics().height());
}

// lookups lists "c" for caption or "t" for tooltip plus the identifier. A numeric Tag, whether
// negative or with leading zeros, gives the caption id, and letters in it give nothing. A button's
// tooltip comes from HelpContextID, 0 when absent, and above 32767 it gets no lookup at all. A
// picture's tooltip comes from an Index above 0, a negative tag drops it, and its caption is never
// shown. A check box ignores HelpContextID.
void TestTranslate::generalRuleAndKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<QVariant>("index");
    QTest::addColumn<QVariant>("helpContextId");
    QTest::addColumn<QString>("lookups"); // of the control under test, in order
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    // An invalid QVariant means the property is not set on the control.
    const QVariant none;

    QTest::newRow("label, tag 0") << "label" << QVariant("0") << none << none << "c0"
                                  << "zero"
                                  << "tip";
    QTest::newRow("label, negative tag") << "label" << QVariant("-3") << none << none << "c-3"
                                         << "minus three"
                                         << "tip";
    QTest::newRow("label, tag with letters") << "label" << QVariant("12a") << none << none << ""
                                             << "built-in"
                                             << "tip";
    QTest::newRow("label in an array") << "label" << QVariant("0007") << QVariant(1) << none << "c7"
                                       << "seven"
                                       << "tip";
    QTest::newRow("button without tag or help id") << "button" << none << none << none << "t0"
                                                   << "built-in"
                                                   << "zero";
    QTest::newRow("button, tag 0, help id 7") << "button" << QVariant("0") << none << QVariant(7) << "c0 t7"
                                              << "zero"
                                              << "seven";
    QTest::newRow("button, help id beyond 32767") << "button" << none << none << QVariant(40000) << ""
                                                  << "built-in"
                                                  << "tip";
    QTest::newRow("picture in an array") << "image" << none << QVariant(1) << none << "t1"
                                         << "built-in"
                                         << "one";
    QTest::newRow("picture, index 0") << "image" << none << QVariant(0) << none << ""
                                      << "built-in"
                                      << "tip";
    QTest::newRow("picture, tag 0 before index 1") << "image" << QVariant("0") << QVariant(1) << none << "t1"
                                                   << "built-in"
                                                   << "one";
    QTest::newRow("picture, negative tag") << "image" << QVariant("-3") << QVariant(1) << none << ""
                                           << "built-in"
                                           << "tip";
    QTest::newRow("picture, tag, caption dropped") << "image" << QVariant("0007") << none << none << "c7"
                                                   << "built-in"
                                                   << "tip";
    QTest::newRow("text box outside an array") << "lineedit" << QVariant("0012") << none << none << "c12"
                                               << ""
                                               << "tip";
    QTest::newRow("check box takes the general rule") << "check" << QVariant("0007") << none << QVariant(1) << "c7"
                                                      << "seven"
                                                      << "tip";
}

void TestTranslate::generalRuleAndKinds()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, tag);
    QFETCH(QVariant, index);
    QFETCH(QVariant, helpContextId);
    QFETCH(QString, lookups);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);

    FakePlatform platform;
    // "-003" shows how a negative identifier is written in four characters.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0000 zero\r\n0001 one\r\n0003 three\r\n0007 seven\r\n"
                                                           "0012 twelve\r\n-003 minus three\r\n"));
    QWidget window;
    auto *page = new QWidget(&window);
    page->setObjectName(QStringLiteral("picPage"));
    // A picture before the control whose tooltip identifier must not carry over.
    auto *previous = new PictureLabel(page);
    previous->setObjectName(QStringLiteral("imgPrevious"));
    previous->setProperty("Kind", QStringLiteral("Image"));
    previous->setProperty("Index", 3);

    QWidget *control = nullptr;
    if (kind == QLatin1String("label")) {
        control = new QLabel(QStringLiteral("built-in"), page);
    } else if (kind == QLatin1String("button")) {
        control = new QPushButton(QStringLiteral("built-in"), page);
    } else if (kind == QLatin1String("image")) {
        control = new PictureLabel(page);
        static_cast<QLabel *>(control)->setText(QStringLiteral("built-in"));
        control->setProperty("Kind", QStringLiteral("Image"));
    } else if (kind == QLatin1String("check")) {
        control = new QCheckBox(QStringLiteral("built-in"), page);
    } else {
        control = new QLineEdit(page);
    }
    control->setObjectName(QStringLiteral("ctlTest"));
    control->setToolTip(QStringLiteral("tip"));
    if (tag.isValid())
        control->setProperty("Tag", tag);
    if (index.isValid())
        control->setProperty("Index", index);
    if (helpContextId.isValid())
        control->setProperty("HelpContextID", helpContextId);

    QStringList made;
    // Only the control under test is recorded, in returned order, which puts a caption before a
    // tooltip ("c0 t7").
    for (const TextLookup &lookup : translationLookups(&window)) {
        if (lookup.control == control)
            made << (lookup.target == TextLookup::Target::Caption ? QStringLiteral("c") : QStringLiteral("t")) +
                        QString::number(lookup.id);
    }
    QCOMPARE(made.join(QLatin1Char(' ')), lookups);

    // TranslateForm returns an empty optional on success.
    QVERIFY(!TranslateForm(&window, platform.appDir(), QStringLiteral("lang.abc")));
    QCOMPARE(previous->toolTip(), QStringLiteral("three"));
    // A text box's shown text is not compared, because its caption column is empty; other kinds
    // are read through their "text" property.
    const QString shown = qobject_cast<QLineEdit *>(control) ? QString() : control->property("text").toString();
    QCOMPARE(shown, caption);
    QCOMPARE(control->toolTip(), toolTip);
}

void TestTranslate::failureChangesNothing()
{
    FakePlatform platform;
    QWidget window;
    auto *label = new QLabel(QStringLiteral("built-in"), &window);
    label->setObjectName(QStringLiteral("lblName"));
    label->setProperty("Tag", QStringLiteral("0001"));

    // With no file at all, the error reports notFound and has a fixed title and text.
    const std::optional<LangError> missing = TranslateForm(&window, platform.appDir(), QStringLiteral("lang.abc"));
    QVERIFY(missing);
    QVERIFY(missing->notFound());
    QCOMPARE(missing->title(), QStringLiteral("Errore While Loading"));
    QCOMPARE(missing->text(), QStringLiteral("File Not Found.\r\nMust Have at least one Language File!"));

    // The bad line comes after the label's own entry.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0001 Name\r\n0002 x\r\nabc def\r\n"));
    const std::optional<LangError> damaged = TranslateForm(&window, platform.appDir(), QStringLiteral("lang.abc"));
    QVERIFY(damaged);
    // The error carries the 1-based number of the bad line and names the file.
    QCOMPARE(damaged->line, 3);
    QVERIFY(damaged->text().contains(QStringLiteral("lang.abc")));
    // The label keeps its built-in text even though its entry came before the bad line, so the
    // whole file is checked before anything is applied.
    QCOMPARE(label->text(), QStringLiteral("built-in"));
}

void TestTranslate::eachWindowReadsTheFileAfresh()
{
    FakePlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0018 &Close\r\n"));
    frmMainCss first(platform.services());
    QCOMPARE(child<QPushButton>(first, "cmdCancel")->text(), QStringLiteral("&Close"));
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0018 &Quit\r\n"));
    frmMainCss second(platform.services());
    // The second window sees the rewritten file, so nothing is cached between windows.
    QCOMPARE(child<QPushButton>(second, "cmdCancel")->text(), QStringLiteral("&Quit"));
}

void TestTranslate::startUpFailureInWindow()
{
    FakePlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0001 &Selector:\r\n0002\r\n"));
    frmMainCss window(platform.services());
    QVERIFY(window.startUpFailed());
    // Exactly one critical message appears, and its text names the full path and the failing line.
    QCOMPARE(platform.messages.shown.size(), 1);
    const RecordingMessages::Message &message = platform.messages.shown.first();
    QCOMPARE(message.title, QStringLiteral("Errore While Loading"));
    QCOMPARE(message.icon, MessageBoxBackend::Icon::Critical);
    QVERIFY2(message.text.contains(platform.appDir() + QStringLiteral("/lang.abc")) &&
                 message.text.contains(QStringLiteral("Řádek 2:")),
             qPrintable(message.text));
    QCOMPARE(element<QLabel>(window, "lblLab", 1)->text(), QStringLiteral("&Selektor:")); // nothing half translated
}

void TestTranslate::startUpFailureEndsProgram()
{
    FakePlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), "0001 &Selector:\r\n\r\n 018 &Close\r\n"));
    QProcess program; // on this test's own display, as the program runs
    // The child program comes from the STARTUP_CHILD build macro and receives the application
    // folder as its argument.
    program.start(QStringLiteral(STARTUP_CHILD), {platform.appDir()});
    QVERIFY(program.waitForStarted());
    // Waits up to 60 seconds; a program still running is killed so the test fails instead of
    // hanging.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program went on after a damaged language file");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The program must end normally with code 1 and print the error title as its first output
    // line.
    QCOMPARE(program.exitCode(), 1);
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(output.startsWith(QStringLiteral("Errore While Loading\n")) && output.contains(QStringLiteral("Řádek 3:")),
             qPrintable(output));
}

// Widgets are built, so a full application object is created before the slots run.
QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
