/*
 * Checks that the interface follows the language picked at start-up, with FakePlatform standing in
 * for the application folder, message boxes and file dialogs. A language file written as lang.abc
 * into the fake folder decides the language, and with no file the built-in Czech is used.
 * QtTranslations then makes Qt's own buttons and dialogs speak that language. Further tests build
 * the main and about windows and check unique access keys for each shipped file, plain-text
 * captions, accessible names, dialog filters, the find bar and the licence message.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "about/frmAbout.h"
#include "app/frmMainCss.h"
#include "editor/SheetEditor.h"
#include "lang/AccessKeys.h"
#include "lang/InterfaceLanguage.h"
#include "lang/QtTranslations.h"
#include "platform/DialogFilter.h"
#include "platform/QtDialogBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The interface language: Qt's own texts, access keys of the shipped files, plain captions.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void openDialogInCzech();
    void shippedFilesAccessKeys_data();
    void shippedFilesAccessKeys();
    void captionsArePlainText();
    void ownTextsInTheLanguage_data();
    void ownTextsInTheLanguage();
};

namespace {

// Returns an empty array when the shipped file cannot be opened.
QByteArray shipped(const QString &name)
{
    QFile file(QStringLiteral(APP_DIR "/languages/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language a start-up with this application folder picks.
QString startLanguage(FakePlatform &platform)
{
    // interfaceLanguage gets the application folder only when that folder holds lang.abc, and
    // otherwise an empty string, which selects the built-in language.
    return interfaceLanguage(QFile::exists(platform.appDir() + QStringLiteral("/lang.abc")) ? platform.appDir()
                                                                                            : QString());
}

} // namespace

void TestLanguage::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("file"); // empty: the built-in texts
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons"); // Save, Discard, Cancel

    QTest::newRow("built in") << ""
                              << "cs" << QStringList{"Uložit", "Zahodit", "Zrušit"};
    QTest::newRow("cs.abc") << "cs.abc"
                            << "cs" << QStringList{"Uložit", "Zahodit", "Zrušit"};
    QTest::newRow("en.abc") << "en.abc"
                            << "en" << QStringList{"Save", "Discard", "Cancel"};
}

void TestLanguage::qtTextsFollowTheLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    FakePlatform platform;
    if (!file.isEmpty())
        QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), shipped(file)));
    // The language is settled before any widget exists, since QtTranslations is built from it
    // next.
    QCOMPARE(startLanguage(platform), language);

    // The translators stay installed for this object's lifetime, so the message box below is made
    // while it exists.
    const QtTranslations translations(startLanguage(platform));
    if (language == QLatin1String("cs"))
        QCOMPARE(translations.loaded(), QStringList({"qtbase", "qscintilla"}));
    QMessageBox box;
    // Standard buttons take their texts from Qt's translations, which the three expected captions
    // check.
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Save)->text(), buttons.at(0));
    QCOMPARE(box.button(QMessageBox::Discard)->text(), buttons.at(1));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), buttons.at(2));
}

void TestLanguage::openDialogInCzech()
{
    const QtTranslations translations(QStringLiteral("cs"));
    // README has no dot, so only a pattern without a dot matches it; this is checked at the end.
    QTemporaryDir folder;
    for (const char *name : {"README", "obrazek.gif", "zvuk.wav"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList filterItems;
    QString acceptText;
    // openFileName blocks in the dialog's own event loop. This zero-delay timer fires inside that
    // loop, reads the modal dialog's filter list and Open button, then rejects the dialog so the
    // call returns.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                filterItems.append(types->itemText(i));
        }
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            acceptText = box->button(QDialogButtonBox::Open)->text();
        dialog->reject();
    });
    QtDialogBackend backend;
    const QString filter = QString::fromUtf8(
        "Internet obrázky (.gif,.jpg,.png)|*.gif;*.jpg;*.png|Internet zvuky (.aiff,.au,.mid,.mp3,.wav)|"
        "*.aiff;*.au;*.mid;*.mp3;*.wav|Všechny soubory (*.*)|*.*");
    // A rejected dialog yields an empty name.
    QCOMPARE(backend.openFileName(nullptr, folder.filePath(QStringLiteral("x")), qtNameFilters(filter), true),
             QString());
    // The filter string alternates descriptions and patterns, separated by "|"; only the
    // descriptions are shown.
    QCOMPARE(filterItems, QStringList({"Internet obrázky (.gif,.jpg,.png)", "Internet zvuky (.aiff,.au,.mid,.mp3,.wav)",
                                       "Všechny soubory (*.*)"}));
    // The Open button's text, mnemonic included, comes from Qt's Czech catalogue. The check below
    // takes what follows the last "(" of the last filter and drops the ")": for a filter ending in
    // "(*)" that leaves "*", which matches README.
    QCOMPARE(acceptText, QStringLiteral("&Otevřít"));
    // "All files" lists a name without a dot too.
    QVERIFY(
        QDir::match(qtNameFilters(filter).last().section(QLatin1Char('('), -1).chopped(1), QStringLiteral("README")));
}

void TestLanguage::shippedFilesAccessKeys_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("built in") << "";
    // One row for each .abc file found at run time, plus the built-in texts.
    for (const QString &name : QDir(QStringLiteral(APP_DIR "/languages")).entryList({QStringLiteral("*.abc")}))
        QTest::newRow(qPrintable(name)) << name;
}

void TestLanguage::shippedFilesAccessKeys()
{
    QFETCH(QString, file);
    FakePlatform platform;
    if (!file.isEmpty())
        QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), shipped(file)));

    // One access key per letter in each window: the labels that lead to a box, the buttons and the tabs.
    const auto letters = [](QWidget &window) {
        QList<QPair<QChar, QString>> found;
        for (QLabel *label : window.findChildren<QLabel *>()) {
            // A label counts only when it has a buddy, since only then does its key move the
            // focus.
            if (label->buddy() && !accessLetter(label->text()).isNull())
                found.append({accessLetter(label->text()), label->text()});
        }
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!accessLetter(button->text()).isNull())
                found.append({accessLetter(button->text()), button->text()});
        }
        for (QTabBar *tabs : window.findChildren<QTabBar *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!accessLetter(tabs->tabText(i)).isNull())
                    found.append({accessLetter(tabs->tabText(i)), tabs->tabText(i)});
            }
        }
        return found;
    };
    const auto checkUnique = [](const QList<QPair<QChar, QString>> &found) {
        QHash<QChar, QString> seen;
        for (const auto &[letter, caption] : found) {
            // A repeated letter fails with both captions named.
            QVERIFY2(!seen.contains(letter), qPrintable(caption + QStringLiteral(" and ") + seen.value(letter)));
            seen.insert(letter, caption);
        }
    };
    frmMainCss main(platform.services());
    QVERIFY(!main.startUpFailed());
    checkUnique(letters(main));
    frmAbout about(platform.services(), QStringLiteral("veskaro"));
    checkUnique(letters(about));

    // The bar's plain keys A, S, L, Z mean Author, System, Licence and Close; any other key
    // means Program. A caption's access letter that is one of them must mean the same.
    const QString barKeys = QStringLiteral("?ASLZ");
    for (int i = 0; i < 5; ++i) {
        const QChar letter = accessLetter(element<QLabel>(about, QStringLiteral("lblButt"), i)->text());
        if (barKeys.mid(1).contains(letter))
            QCOMPARE(letter, barKeys.at(i));
    }
    // No message box may be raised while the windows are built.
    QVERIFY(platform.messages.shown.isEmpty());
}

void TestLanguage::captionsArePlainText()
{
    FakePlatform platform;
    // A rich-text label would render the tags; PlainText keeps them literal.
    QVERIFY(platform.writeFile(QStringLiteral("lang.abc"),
                               "0001 <b>&Selector</b>:\r\n0004 &Value:\r\n0021 &Name\r\n0007 Add &selector\r\n"
                               "0186 &First name:\r\n"));
    frmMainCss main(platform.services());
    auto *selector = element<QLabel>(main, QStringLiteral("lblLab"), 1);
    QCOMPARE(selector->textFormat(), Qt::PlainText);
    QCOMPARE(selector->text(), QStringLiteral("<b>&Selector</b>:")); // leads to its box: the key stays
    // "&Value:" is shown without its mark, as are the header, the tooltip and the about window's
    // label below.
    QCOMPARE(element<QLabel>(main, QStringLiteral("lblLab"), 2)->text(), QStringLiteral("Value:"));
    QCOMPARE(child<QTableWidget>(main, QStringLiteral("lvCss"))->horizontalHeaderItem(0)->text(),
             QStringLiteral("Name"));
    QCOMPARE(child<QPushButton>(main, QStringLiteral("cmdSelector"))->toolTip(), QStringLiteral("Add selector"));
    frmAbout about(platform.services(), QStringLiteral("veskaro"));
    QCOMPARE(element<QLabel>(about, QStringLiteral("Label2"), 6)->text(), QStringLiteral("First name:"));
}

void TestLanguage::ownTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("find");
    QTest::newRow("built in") << ""
                              << "Vlastnosti CSS"
                              << "Soubor s licencí (licence.txt) nebyl nalezen."
                              << "&Najít:";
    QTest::newRow("en.abc") << "en.abc"
                            << "CSS properties"
                            << "The licence file (licence.txt) was not found."
                            << "&Find:";
}

void TestLanguage::ownTextsInTheLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, catalogue);
    QFETCH(QString, licence);
    QFETCH(QString, find);
    FakePlatform platform;
    if (!file.isEmpty())
        QVERIFY(platform.writeFile(QStringLiteral("lang.abc"), shipped(file)));
    frmMainCss main(platform.services());
    // The catalogue's accessible name follows the language: "Vlastnosti CSS" built in, "CSS
    // properties" from en.abc.
    QCOMPARE(child<QWidget>(main, QStringLiteral("lvCss"))->accessibleName(), catalogue);
    // Every box a screen reader can land in has a name, the combo boxes' line edits too.
    for (QComboBox *combo : main.findChildren<QComboBox *>())
        QCOMPARE(combo->lineEdit()->accessibleName(), combo->accessibleName());
    // The sheet's dialog filters follow too.
    child<QPushButton>(main, QStringLiteral("cmdOpen"))->click();
    QCOMPARE(platform.dialogs.openRequests.last().nameFilters.last(),
             file.isEmpty() ? QStringLiteral("Všechny soubory (*.*) (*)") : QStringLiteral("All files (*.*) (*)"));
    // The sheet editor's find bar too.
    auto *sheet = child<SheetEditor>(main, QStringLiteral("rtbCSS"));
    // The find bar is checked only after showFind has run.
    sheet->showFind();
    QCOMPARE(child<QWidget>(main, QStringLiteral("findBar"))->findChild<QLabel *>()->text(), find);
    frmAbout about(platform.services(), QStringLiteral("veskaro"));
    // The fake application folder holds no licence.txt, so the about window shows the not-found
    // message in the chosen language.
    QCOMPARE(child<QTextEdit>(about, QStringLiteral("rtfLicence"))->toPlainText(), licence);
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
