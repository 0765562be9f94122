/*
 * Builds the About dialog entirely in code: a header band, four pages stacked on the same
 * rectangle, and a bottom bar of five picture buttons that switch between the pages or close the
 * window. The constructor creates every widget and fills the pages from build information, system
 * queries and the licence file. It then applies an optional language file, and only after that
 * derives tooltips, access keys and accessible names from the captions actually shown. Labels are
 * kept in the Label2 array at the number stored in their "Index" property, and link clicks go
 * through that number to Label2_Click. On the bar, keys act only on release, tracked through
 * m_keysPressedOnBar in eventFilter.
 */
#include "frmAbout.h"

#include "GetKeyValue.h"
#include "LicenceText.h"
#include "SystemInfo.h"
#include "app/TwipGeometry.h"
#include "buildinfo.h"
#include "lang/AccessKeys.h"
#include "lang/InterfaceLanguage.h"
#include "lang/UiTexts.h"
#include "lang/TranslateForm.h"
#include "platform/FileExistence.h"
#include "platform/LangFileFolder.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PictureLabel.h"
#include "platform/SystemQueries.h"
#include "pictures/Pictures.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kProductTitle = QStringLiteral("Veskaro");
const QString kSkypeSite = QStringLiteral("https://www.skype.com/");
const QString kIcqSite = QStringLiteral("https://icq.com/");
// Shown for every author field that has no data.
const QString kNoValue = QStringLiteral("–");
// Background of both the header band and the bottom bar.
const QColor kBarColour(64, 64, 64);
const QColor kLinkColour(0, 0, 192);

// The order matches the indexes used by butt_Click: Program, Author, System, Licence, then close.
// The "&" marks each access letter. These built-in captions also serve as fallback tooltips and
// accessible names when a translated caption comes out empty.
const std::array<QString, 5> kButtonCaptions = {QStringLiteral("&Program"), QStringLiteral("&Autor"),
                                                QStringLiteral("&System"), QStringLiteral("&Licence"),
                                                QStringLiteral("&Zavřít")};

// The licence view takes no key at all: nothing edits or scrolls it from the
// keyboard. Tab still moves on, before any key reaches it.
class KeyProofTextView : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    // Accepting the key without calling the base class stops QTextEdit from acting on it and keeps
    // the event from reaching the dialog.
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
};

// A key pressed with any of these modifiers held counts as part of a combination in eventFilter.
const Qt::KeyboardModifiers kHeldModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifier keys themselves: pressing one alone does not make a combination.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

// Returns the same pointer with its own type, so creation, naming and the next call can be
// chained.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An invalid background, such as a default QColor(), leaves the widget transparent and sets only
// the text colour. autoFillBackground is needed for the Window colour to be painted at all.
void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// Every page takes the same twip rectangle below the header; hidePages and a show call make
// exactly one of them visible.
QWidget *page(QWidget *parent, const char *name)
{
    auto *widget = named(new QWidget(parent), name);
    setColours(widget, Qt::white, Qt::black);
    placeTwips(widget, 0, 840, 9495, 5535);
    return widget;
}

// A caption: right-aligned, transparent.
QLabel *caption(QWidget *parent, const QString &text, const QRectF &twips)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placeTwips(label, twips);
    return label;
}

// A value on white, wrapped over its height.
QLabel *value(QWidget *parent, const char *name, const QRectF &twips)
{
    auto *label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(label, Qt::white, Qt::black);
    placeTwips(label, twips);
    return label;
}

} // namespace

frmAbout::frmAbout(const PlatformServices &platform, const QString &exeName, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_exeName(exeName)
{
    setObjectName(QStringLiteral("frmAbout"));
    setProperty("Tag", QStringLiteral("0180"));
    setWindowTitle(QStringLiteral(" O programu..."));
    setModal(true);
    // Twips at 15 per pixel: 9510/15 gives 634 and 6930/15 gives 462, and the size is fixed.
    setFixedSize(qRound(9510 / 15.0), qRound(6930 / 15.0));
    // Both faces are kept so that butt_MouseDown and butt_Click can swap them without loading the
    // pixmaps again.
    m_faceNormal = picturePixmap(QStringLiteral("about/button"), devicePixelRatio());
    m_facePressed = picturePixmap(QStringLiteral("about/button-pressed"), devicePixelRatio());

    // setTabOrder comes last because it links widgets made by the bottom bar, the author and
    // system pages, and the licence page.
    createHeader();
    createProgramPage();
    createAuthorPage();
    createSystemPage();
    createLicencePage();
    createBottomBar();
    setTabOrder();

    // Loading.
    hidePages();
    picProgram->show();
    loadProgram();
    loadSystem();
    loadLicence();
    // A translation is applied only when a language folder is found; otherwise the built-in Czech
    // texts stay.
    if (const QString folder = langFileFolder(m_platform.configDir, m_platform.appDir); !folder.isEmpty()) {
        // A broken language file is reported; the window keeps its built-in texts.
        if (auto error = TranslateForm(this, folder, QStringLiteral("lang.abc")))
            m_platform.messages->inform(this, error->title(), error->text(interfaceLanguage(folder)),
                                        MessageBoxBackend::Icon::Critical);
    }
    connectAccessKeys(); // after the translation, so the letters follow the captions shown
    setAccessibleNames();
    // With the focus on the bar, the letter keys act at once (see eventFilter).
    picDown->setFocus();
}

frmAbout::~frmAbout() = default;

QString frmAbout::programFileName()
{
    // completeBaseName drops only the last suffix, so "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void frmAbout::createHeader()
{
    Picture2 = named(new QWidget(this), "Picture2");
    setColours(Picture2, kBarColour, Qt::white);
    // The band spans the dialog's width and is 855/15, which rounds to 57 pixels, high.
    Picture2->setGeometry(0, 0, width(), qRound(855 / 15.0));

    Image1 = named(new QLabel(Picture2), "Image1");
    Image1->setPixmap(picturePixmap(QStringLiteral("icons/veskaro-32"), devicePixelRatio()));
    placeTwips(Image1, 240, 120, 480, 480);

    QFont titleFont;
    // The families are tried in order, so the title keeps a sans-serif face where Arial is absent.
    titleFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    // The green copy one pixel down and right is the title's shadow.
    Label1 = named(new QLabel(kProductTitle, Picture2), "Label1");
    Label1->setFont(titleFont);
    setColours(Label1, QColor(), QColor(0, 192, 0));
    placeTwips(Label1, 1455, 135, 4920, 495);
    // This copy is created after Label1, so it paints over the green one and leaves the green
    // edge, offset by 15 twips, visible. It is stored in Label2 at index 1, alongside the page
    // captions.
    Label2[1] = named(new QLabel(kProductTitle, Picture2), "Label2");
    Label2[1]->setProperty("Index", 1);
    Label2[1]->setFont(titleFont);
    setColours(Label2[1], QColor(), QColor(224, 224, 224));
    placeTwips(Label2[1], 1440, 120, 4920, 495);

    Label3 = named(new QLabel(QStringLiteral("Vytvořil tým projektu Veskaro, 2026"), Picture2), "Label3");
    setColours(Label3, QColor(), Qt::white);
    placeTwips(Label3, 4680, 600, 3735, 255);
}

void frmAbout::createProgramPage()
{
    picProgram = page(this, "picProgram");
    struct Row
    {
        int index;
        const char *tag;
        const char *text;
        double top;
    };
    // The Index values are not in screen order (Path is 3, EXE name 4). They only fix each
    // caption's slot in Label2.
    const Row rows[] = {{0, "0181", " Verze:", 240},
                        {2, "0182", " Společnost:", 600},
                        {4, "0183", " Název EXE:", 960},
                        {3, "0184", " Cesta:", 1320},
                        {5, "0185", " Popis:", 2280}};
    for (const Row &row : rows) {
        // Every caption has the object name "Label2"; only the Index property tells them apart.
        QLabel *label = named(caption(picProgram, QString::fromUtf8(row.text), {240, row.top, 1455, 255}), "Label2");
        label->setProperty("Index", row.index);
        label->setProperty("Tag", QString::fromLatin1(row.tag));
        Label2[row.index] = label;
    }
    lblVerze = value(picProgram, "lblVerze", {1920, 240, 6855, 255});
    lblCompanyName = value(picProgram, "lblCompanyName", {1920, 600, 6855, 255});
    lblExeName = value(picProgram, "lblExeName", {1920, 960, 6855, 255});
    // The path and description labels are taller than one line so that long texts can wrap.
    lblPath = value(picProgram, "lblPath", {1920, 1320, 7095, 855});
    lblDescription = value(picProgram, "lblDescription", {1920, 2280, 7335, 1575});
}

void frmAbout::createAuthorPage()
{
    picAutor = page(this, "picAutor");
    Image2 = named(new QLabel(picAutor), "Image2");
    Image2->setScaledContents(true);
    Image2->setPixmap(picturePixmap(QStringLiteral("about/author"), devicePixelRatio()));
    placeTwips(Image2, 4920, 480, 3975, 4365);

    const QString mail = QString::fromUtf8(BuildInfo::makerMail);
    const QString site = QString::fromUtf8(BuildInfo::makerHost); // the link adds the scheme
    struct Row
    {
        int captionIndex;
        const char *tag;
        const char *text;
        QString value;
        double top;
        double valueWidth;
    };
    // Each value takes the index after its caption, except ICQ, whose caption is 37 and whose
    // value is 38, because 28 belongs to a System page caption.
    const Row rows[] = {
        {6, "0186", " Jméno:", QStringLiteral("Tým projektu Veskaro"), 240, 2535},
        {8, "0187", " Příjmení:", kNoValue, 600, 2175},
        {10, "0188", " Ulice:", kNoValue, 960, 2175},
        {12, "0189", " Město:", kNoValue, 1320, 2175},
        {14, "0190", " PSČ:", kNoValue, 1680, 2175},
        {16, "0191", " Země:", kNoValue, 2040, 2175},
        {18, "0192", " Tel:", kNoValue, 2520, 2175},
        {20, "0193", " Mobil:", kNoValue, 2880, 2175},
        {22, nullptr, " E-mail:", mail, 3360, 2535},
        {24, nullptr, " WWW:", site, 3720, 2535},
        {26, nullptr, " Skype:", kNoValue, 4200, 2175},
        {37, nullptr, "ICQ:", kNoValue, 4560, 2175},
    };
    // The hotspot sits at (11, 1) of the cursor pixmap, which is loaded at scale 1.0.
    const QCursor linkCursor(picturePixmap(QStringLiteral("about/link-cursor"), 1.0), 11, 1);
    // Link labels are PictureLabels so they can emit clicked. Each one captures its index, so
    // Label2_Click can tell which link was used.
    const auto makeLabel = [&](int index, bool link, const QRectF &twips) -> QLabel * {
        QLabel *label = link ? new PictureLabel(picAutor) : new QLabel(picAutor);
        named(label, "Label2")->setProperty("Index", index);
        placeTwips(label, twips);
        if (link) {
            setColours(label, QColor(), kLinkColour);
            label->setCursor(linkCursor);
            label->setFocusPolicy(Qt::StrongFocus);
            // The cast holds because a link label is always created as a PictureLabel just above.
            connect(static_cast<PictureLabel *>(label), &PictureLabel::clicked, this,
                    [this, index] { Label2_Click(index); });
        }
        Label2[index] = label;
        return label;
    };
    for (const Row &row : rows) {
        const int captionIndex = row.captionIndex;
        const int valueIndex = captionIndex == 37 ? 38 : captionIndex + 1;
        // For Skype and ICQ the caption itself is the link, since their values only show the
        // placeholder. For e-mail and web, the value labels 23 and 25 are the links.
        QLabel *captionLabel =
            makeLabel(captionIndex, captionIndex == 26 || captionIndex == 37, {240, row.top, 1335, 255});
        captionLabel->setText(QString::fromUtf8(row.text));
        captionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (row.tag)
            captionLabel->setProperty("Tag", QString::fromLatin1(row.tag));
        QLabel *valueLabel =
            makeLabel(valueIndex, valueIndex == 23 || valueIndex == 25, {1680, row.top, row.valueWidth, 255});
        valueLabel->setText(row.value);
        valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Link values stay transparent so that only plain values sit on white.
        if (valueIndex != 23 && valueIndex != 25)
            setColours(valueLabel, Qt::white, Qt::black);
    }
    // The two caption links show the address they open.
    Label2[26]->setToolTip(kSkypeSite);
    Label2[37]->setToolTip(kIcqSite);
}

void frmAbout::createSystemPage()
{
    picSystem = page(this, "picSystem");
    struct Row
    {
        int index;
        const char *tag;
        const char *text;
        QLabel **label;
        const char *name;
        double top;
    };
    // Each row holds the address of the member pointer, so the loop can store the value label it
    // creates straight into lblOS and the other fields.
    const Row rows[] = {
        {28, "0194", " Operační systém:", &lblOS, "lblOS", 240},
        {29, "0195", " Verze systému:", &lblOSverze, "lblOSverze", 600},
        {30, "0196", " Název uživatele:", &lblUserName, "lblUserName", 1080},
        {31, "0197", " Název počítače:", &lblComputerName, "lblComputerName", 1440},
        {32, "0198", " Monitor:", &lblMonitor, "lblMonitor", 1800},
        {33, "0199", "Celá fyzická paměť:", &lblTotalFys, "lblTotalFys", 2280},
        {34, "0200", "Volná fyzická paměť:", &lblAvaFyz, "lblAvaFyz", 2640},
        {35, "0201", "Celá virtuální paměť:", &lblTotalVir, "lblTotalVir", 3120},
        {36, "0202", "Volná virtuální paměť:", &lblAvaVir, "lblAvaVir", 3480},
    };
    for (const Row &row : rows) {
        QLabel *label = named(caption(picSystem, QString::fromUtf8(row.text), {240, row.top, 2535, 255}), "Label2");
        label->setProperty("Index", row.index);
        label->setProperty("Tag", QString::fromLatin1(row.tag));
        Label2[row.index] = label;
        *row.label = value(picSystem, row.name, {3000, row.top, 6255, 255});
    }
    cmdSysInfo = named(new QPushButton(QStringLiteral("Více systémových informací"), picSystem), "cmdSysInfo");
    cmdSysInfo->setProperty("Tag", QStringLiteral("0203"));
    cmdSysInfo->setProperty("HelpContextID", 0);
    cmdSysInfo->setAutoDefault(false); // Enter on the bar must not start the tool
    placeTwips(cmdSysInfo, 2400, 4320, 4935, 375);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::createLicencePage()
{
    rtfLicence = named(new KeyProofTextView(this), "rtfLicence");
    rtfLicence->setReadOnly(true);
    // Only the mouse can select text; no keyboard selection or editing is possible.
    rtfLicence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rtfLicence->setLineWrapMode(QTextEdit::WidgetWidth);
    placeTwips(rtfLicence, 0, 840, 9495, 5535);
}

void frmAbout::createBottomBar()
{
    picDown = named(new QWidget(this), "picDown");
    setColours(picDown, kBarColour, Qt::white);
    picDown->setFocusPolicy(Qt::StrongFocus);
    // 540/15 gives 36 pixels, so the bar sits at the dialog's last 36 rows: 462 - 36 = 426.
    const int barHeight = qRound(540 / 15.0);
    picDown->setGeometry(0, height() - barHeight, width(), barHeight);
    // The dialog watches the bar's key and focus events in eventFilter.
    picDown->installEventFilter(this);

    Image3 = named(new PictureLabel(picDown), "Image3");
    Image3->setPixmap(picturePixmap(QStringLiteral("about/badge"), devicePixelRatio()));
    Image3->setCursor(QCursor(picturePixmap(QStringLiteral("about/link-cursor"), 1.0), 11, 1));
    // The same address that openMakerSite opens.
    Image3->setToolTip(QStringLiteral("http://") + QString::fromUtf8(BuildInfo::makerHost));
    Image3->setFocusPolicy(Qt::StrongFocus);
    placeTwips(Image3, 25, 25, 1320, 465);
    connect(Image3, &PictureLabel::clicked, this, &frmAbout::openMakerSite);

    // The faces are 1560 twips apart starting at 1560, so face i starts at 1560 × (i + 1); face 4
    // is at 7800.
    for (int i = 0; i < 5; ++i) {
        imgButt[i] = named(new PictureLabel(picDown), "imgButt");
        imgButt[i]->setProperty("Index", i);
        imgButt[i]->setProperty("Kind", QStringLiteral("Image"));
        imgButt[i]->setPixmap(m_faceNormal);
        placeTwips(imgButt[i], 1560 + 1560 * i, 120, 1515, 345);
    }
    // The captions are created after the faces, so they lie on top of them, 60 twips lower and
    // slightly narrower.
    for (int i = 0; i < 5; ++i) {
        lblButt[i] = named(new PictureLabel(picDown), "lblButt");
        lblButt[i]->setText(kButtonCaptions[i]);
        lblButt[i]->setProperty("Index", i);
        lblButt[i]->setProperty("Tag", QString::number(204 + i));
        lblButt[i]->setAlignment(Qt::AlignCenter);
        setColours(lblButt[i], QColor(), Qt::black);
        lblButt[i]->setBuddy(picDown); // shows and registers the access letter
        placeTwips(lblButt[i], 1560 + 1560 * i, 180, 1455, 255);
    }
    for (int i = 0; i < 5; ++i) {
        // Both the face and its caption react: a press shows the pressed face, and a click
        // switches the page or closes the window.
        for (PictureLabel *control : {imgButt[i], lblButt[i]}) {
            connect(control, &PictureLabel::pressed, this, [this, i] { butt_MouseDown(i); });
            connect(control, &PictureLabel::clicked, this, [this, i] { butt_Click(i); });
        }
    }
}

void frmAbout::setTabOrder()
{
    // Hidden pages drop out of the focus chain on their own, since hidden widgets take no focus.
    const QList<QWidget *> order = {picDown,    Image3,     Label2[23], Label2[25],
                                    Label2[26], Label2[37], cmdSysInfo, rtfLicence};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

void frmAbout::connectAccessKeys()
{
    for (int i = 0; i < 5; ++i) {
        // A face names its page; its caption may say it in another language.
        const QString page = withoutAccessMarks(lblButt[i]->text()).trimmed();
        // If the translated caption is empty, the built-in caption without its access marks is
        // used.
        const QString toolTip = page.isEmpty() ? withoutAccessMarks(kButtonCaptions[i]) : page;
        imgButt[i]->setToolTip(toolTip);
        lblButt[i]->setToolTip(toolTip);
        // The caption's access key reaches the label as a shortcut event (its buddy, the
        // bar, only makes the toolkit show and register the letter): see eventFilter.
        lblButt[i]->installEventFilter(this);
    }
}

void frmAbout::setAccessibleNames()
{
    // Removes every "&" so the access marks are not read aloud.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')).trimmed(); };
    const QString language = interfaceLanguage(langFileFolder(m_platform.configDir, m_platform.appDir));
    picDown->setAccessibleName(uiText(UiText::AboutPages, language));
    Image3->setAccessibleName(uiText(UiText::MakerSite, language));
    for (int i = 0; i < 5; ++i) {
        const QString shown = plain(lblButt[i]->text());
        imgButt[i]->setAccessibleName(shown.isEmpty() ? plain(kButtonCaptions[i]) : shown);
    }
    // The names carry the visible address, read here after the page was filled and translated.
    Label2[23]->setAccessibleName(QStringLiteral("E-mail ") + Label2[23]->text());
    Label2[25]->setAccessibleName(QStringLiteral("Web ") + Label2[25]->text());
    Label2[26]->setAccessibleName(QStringLiteral("Skype ") + kSkypeSite);
    Label2[37]->setAccessibleName(QStringLiteral("ICQ ") + kIcqSite);
    const QString sysInfo = plain(cmdSysInfo->text());
    cmdSysInfo->setAccessibleName(sysInfo.isEmpty() ? uiText(UiText::MoreSystemInfo, language) : sysInfo);
    rtfLicence->setAccessibleName(QStringLiteral("Licence"));
}

void frmAbout::loadProgram()
{
    // versionText supplies its own leading blank; the other values get one here so they all look
    // alike.
    lblVerze->setText(versionText(BuildInfo::versionMajor, BuildInfo::versionMinor, BuildInfo::versionPatch));
    lblCompanyName->setText(QLatin1Char(' ') + QString::fromUtf8(BuildInfo::company));
    lblExeName->setText(QLatin1Char(' ') + m_exeName);
    lblPath->setText(QLatin1Char(' ') + m_platform.appDir);
    lblDescription->setText(QLatin1Char(' ') + QString::fromUtf8(BuildInfo::description));
}

void frmAbout::loadSystem()
{
    SystemQueries &system = *m_platform.system;
    const OsVersionInfo version = system.version();
    // With no name found, lblOS keeps its empty text.
    if (const std::optional<QString> name = osNameText(version.platformId, version.major, version.minor))
        lblOS->setText(*name);
    lblOSverze->setText(osVersionText(version));
    lblUserName->setText(QLatin1Char(' ') + system.userName());
    lblComputerName->setText(QLatin1Char(' ') + system.computerName());
    lblMonitor->setText(ScreenResolution(system.screen()));
    const MemoryStatus memory = system.memory();
    // A default-constructed QLocale follows the application's default locale, so the grouping
    // separator matches it.
    const QLocale locale;
    lblTotalFys->setText(memoryText(memory.totalPhysical, locale));
    lblAvaFyz->setText(memoryText(memory.availablePhysical, locale));
    lblTotalVir->setText(memoryText(memory.totalVirtual, locale));
    lblAvaVir->setText(memoryText(memory.availableVirtual, locale));
}

void frmAbout::loadLicence()
{
    // The language is worked out only on the two failure paths, where a message must be shown.
    const auto licenceLanguage = [this] {
        return interfaceLanguage(langFileFolder(m_platform.configDir, m_platform.appDir));
    };
    const QString path = appFilePath(m_platform.appDir, QStringLiteral("licence.txt"));
    // A missing file and an unreadable file get different messages.
    if (!fileExists(path)) {
        rtfLicence->setPlainText(uiText(UiText::LicenceMissing, licenceLanguage()));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        rtfLicence->setPlainText(uiText(UiText::LicenceUnreadable, licenceLanguage()));
        return;
    }
    // licenceText decides between rich text and plain text from the bytes themselves.
    rtfLicence->setPlainText(licenceText(file.readAll()));
}

void frmAbout::StartSysInfo()
{
    // A message is shown when no program path is found or when starting it fails.
    const std::optional<QString> path = sysInfoProgram(*m_platform.registry, fileExists);
    if (path && m_platform.launcher->startProgram(*path))
        return;
    m_platform.messages->inform(this, QStringLiteral("Veskaro"),
                                QStringLiteral("Information on system are not in this sometime available."),
                                MessageBoxBackend::Icon::None);
}

// The header and the bottom bar stay visible; only the pages are hidden.
void frmAbout::hidePages()
{
    rtfLicence->hide();
    picSystem->hide();
    picAutor->hide();
    picProgram->hide();
}

void frmAbout::butt_Click(int index)
{
    hidePages();
    switch (index) {
    case 0: picProgram->show(); break;
    case 1: picAutor->show(); break;
    case 2: picSystem->show(); break;
    case 3: rtfLicence->show(); break;
    // Index 4, or any other value, closes the window and returns before the face is reset.
    default: close(); return;
    }
    // Restores the face that butt_MouseDown made pressed.
    imgButt[index]->setPixmap(m_faceNormal);
}

void frmAbout::butt_MouseDown(int index)
{
    imgButt[index]->setPixmap(m_facePressed);
}

void frmAbout::picDown_KeyUp(int key)
{
    hidePages();
    // The letters are fixed in code and match the initial letters of the Czech captions; any other
    // key, including P, shows the Program page.
    switch (key) {
    case Qt::Key_A: picAutor->show(); break;
    case Qt::Key_S: picSystem->show(); break;
    case Qt::Key_L: rtfLicence->show(); break;
    case Qt::Key_Z: close(); break;
    default: picProgram->show(); break;
    }
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The access key of a caption reaches that caption label as a Shortcut event, because setBuddy
    // registered the letter.
    if (event->type() == QEvent::Shortcut) {
        for (int i = 0; i < 5; ++i) {
            if (watched != lblButt[i])
                continue;
            // The access key does what its caption says; the held keys' releases are not the bar's.
            m_keysPressedOnBar.clear();
            butt_Click(i);
            // After a page switch the focus returns to the bar so that letter keys keep working
            // there; closing needs no focus.
            if (i < 4)
                picDown->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    if (watched == picDown) {
        if (event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Only a key pressed on the bar acts there: the release of an access
            // key that another control or the shortcut took is not the bar's.
            if (!key->isAutoRepeat() && m_keysPressedOnBar.remove(key->key()))
                picDown_KeyUp(key->key());
            // Every release on the bar is consumed, whether it acted or not.
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            // A modifier held for a combination (Alt+M on a button) is part of
            // that combination: its release is no key of the bar.
            const auto *keyEvent = static_cast<QKeyEvent *>(event);
            // For example: Shift is pressed and recorded, then Shift+S removes it. The S release
            // then shows the System page, and the Shift release does nothing.
            if (!isModifierKey(keyEvent->key()) && (keyEvent->modifiers() & kHeldModifiers)) {
                for (int modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta})
                    m_keysPressedOnBar.remove(modifier);
            }
        }
        if (event->type() == QEvent::KeyPress) {
            // Keys act on release; Tab still moves the focus on.
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Returning false lets Tab and Backtab reach the dialog's focus handling.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
            m_keysPressedOnBar.insert(key);
            return true;
        }
        // Presses recorded before the focus left are dropped, so their releases after the focus
        // comes back do not act.
        if (event->type() == QEvent::FocusOut)
            m_keysPressedOnBar.clear();
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Neither Esc nor Enter closes the window; Enter clicks a focused button.
    switch (event->key()) {
    // Accepting Esc here keeps QDialog from rejecting and closing the window.
    case Qt::Key_Escape: event->accept(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a focused push button is clicked; Enter on any other widget does nothing, and no
        // default button is pressed.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void frmAbout::Label2_Click(int index)
{
    QUrl url;
    switch (index) {
    case 23: {
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(QString::fromUtf8(BuildInfo::makerMail));
        QUrlQuery query;
        // lblVerze's text begins with a blank, so version 1.2.3 gives the subject "Veskaro
        // 1.2.3", with two blanks.
        query.addQueryItem(QStringLiteral("subject"), kProductTitle + QLatin1Char(' ') + lblVerze->text());
        url.setQuery(query);
        break;
    }
    case 25: openMakerSite(); return;
    case 26: url = QUrl(kSkypeSite); break;
    case 37: url = QUrl(kIcqSite); break;
    // Indexes of labels that are not links open nothing.
    default: return;
    }
    m_platform.launcher->openUrl(url);
}

void frmAbout::openMakerSite()
{
    m_platform.launcher->openUrl(QUrl(QStringLiteral("http://") + QString::fromUtf8(BuildInfo::makerHost)));
}
