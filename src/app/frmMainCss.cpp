#include "frmMainCss.h"

#include "MainLayout.h"
#include "SelectorElements.h"
#include "TwipGeometry.h"
#include "about/frmAbout.h"
#include "buildinfo.h"
#include "catalogue/CatalogueList.h"
#include "help/OpenHelpFiles.h"
#include "platform/MessageBox.h"
#include "lang/TranslateForm.h"
#include "platform/CommonDialog.h"
#include "platform/FileExistence.h"
#include "platform/PictureLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTableWidget>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton *pictureButton(QWidget *parent, const char *name, const char *icon, const QString &toolTip,
                           int helpContextId)
{
    auto *button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setProperty("HelpContextID", helpContextId);
    return button;
}

QLabel *arrayLabel(QWidget *parent, const char *name, int index, const QString &caption, const char *tag)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->setProperty("Index", index);
    if (tag)
        label->setProperty("Tag", QString::fromLatin1(tag));
    return label;
}

QComboBox *editableCombo(QWidget *parent, const char *name)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    return combo;
}

} // namespace

frmMainCss::frmMainCss(const PlatformServices &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmMainCss"));
    setWindowTitle(QStringLiteral("Veskaro"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/veskaro.svg")));
    cdDialog = std::make_unique<CommonDialog>(*m_platform.dialogs, this);

    createControls();
    connectHelp();
    setDesignGeometry();
    setTabOrder();
    startUp();
    setAccessibleNames(); // after a translation, so the names follow the texts shown
    lvCss->setFocus();
}

frmMainCss::~frmMainCss() = default;

void frmMainCss::createControls()
{
    txtHelp = named(new QPlainTextEdit(this), "txtHelp");
    txtHelp->setReadOnly(true);
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 192); }"));

    lvCss = named(new QTableWidget(this), "lvCss");

    lblLab[1] = arrayLabel(this, "lblLab", 1, QStringLiteral("&Selektor:"), "0001");
    txtSelector = named(new QLineEdit(this), "txtSelector");
    cboSelector = editableCombo(this, "cboSelector");
    cboSelector->addItems(selectorElements());
    cboSelector->setCurrentIndex(-1);
    cmdSelector = pictureButton(this, "cmdSelector", "add", QStringLiteral("Přidat selektor"), 7);
    lblLab[3] = arrayLabel(this, "lblLab", 3, QStringLiteral("&Třída:"), "0002");
    txtClass = named(new QLineEdit(this), "txtClass");
    lblLab[4] = arrayLabel(this, "lblLab", 4, QStringLiteral("&Pseudo-Třída:"), "0003");
    cboPseudo = editableCombo(this, "cboPseudo");

    TabStrip1 = named(new QTabBar(this), "TabStrip1");
    TabStrip1->setShape(QTabBar::RoundedSouth); // the tabs hang below the pages
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);
    TabStrip1->addTab(QStringLiteral("Soubor"));
    TabStrip1->setTabData(0, QStringLiteral("19"));
    TabStrip1->addTab(QStringLiteral("Styl"));
    TabStrip1->setTabData(1, QStringLiteral("20"));

    cmdHelp = pictureButton(this, "cmdHelp", "help", QStringLiteral("Nápověda"), 13);
    imgLogo = named(new PictureLabel(this), "imgLogo");
    imgLogo->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(QSize(75, 16)));
    imgLogo->setToolTip(QStringLiteral("http://") + QLatin1String(BuildInfo::makerHost));
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setFocusPolicy(Qt::StrongFocus);
    imgLogo->setProperty("Kind", QStringLiteral("Image"));
    // About window: built afresh at each click, modal over this window.
    connect(imgLogo, &PictureLabel::clicked, this, [this] {
        frmAbout about(m_platform, frmAbout::programFileName(), this);
        about.exec();
    });
    cmdHelp1 = named(new QPushButton(QStringLiteral("Nápo&věda"), this), "cmdHelp1");
    cmdHelp1->setProperty("Tag", QStringLiteral("0017"));
    cmdHelp1->setProperty("HelpContextID", 0);
    cmdCancel = named(new QPushButton(QStringLiteral("&Zavřít"), this), "cmdCancel");
    cmdCancel->setProperty("Tag", QStringLiteral("0018"));
    cmdCancel->setProperty("HelpContextID", 0);
    lblHelp[0] = arrayLabel(this, "lblHelp", 0,
                            QStringLiteral("Bohužel soubor s nápovědou je na jiném místě nebo nebyl nainstalován!"), nullptr);
    lblHelp[1] = arrayLabel(this, "lblHelp", 1, QStringLiteral("Prosím doinstalujte si tento soubor."), nullptr);
    for (QLabel *label : lblHelp)
        label->hide();

    // Page "Styl".
    picStyle = named(new QWidget(this), "picStyle");
    lblLab[2] = arrayLabel(picStyle, "lblLab", 2, QStringLiteral("Hodnota stylu:"), "0004");
    lblLab[2]->setTextFormat(Qt::PlainText);
    txtValue = named(new QLineEdit(picStyle), "txtValue");
    cboValue2 = editableCombo(picStyle, "cboValue2");
    cmdColor = pictureButton(picStyle, "cmdColor", "color", QString(), 0);
    cmdFile = pictureButton(picStyle, "cmdFile", "open", QString(), 0);
    cmdValue = pictureButton(picStyle, "cmdValue", "add", QStringLiteral("Přidat mezi vybrané styly"), 8);
    chkImportant = named(new QCheckBox(QStringLiteral("!important"), picStyle), "chkImportant");
    chkImportant->setToolTip(QStringLiteral("Nejvyšší důležitost "));
    lblLab[0] = arrayLabel(picStyle, "lblLab", 0, QStringLiteral("&Vybrané styly:"), "0005");
    cmdClear = pictureButton(picStyle, "cmdClear", "clear", QStringLiteral("Vymazat vybrané styly"), 9);
    cmdUse = pictureButton(picStyle, "cmdUse", "add", QStringLiteral("Přidat styly do souboru"), 10);
    cmdViewWeb = pictureButton(picStyle, "cmdViewWeb", "preview", QStringLiteral("Náhled"), 11);
    txtEdit = named(new QPlainTextEdit(picStyle), "txtEdit");
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Page "Soubor".
    picFile = named(new QWidget(this), "picFile");
    txtFile = named(new QPlainTextEdit(picFile), "txtFile");
    // The path changes only when a file is opened or saved; it can still be selected and copied.
    txtFile->setReadOnly(true);
    txtFile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtFile->setFrameShape(QFrame::NoFrame);
    txtFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFile->setBackgroundRole(QPalette::Button);
    txtFile->viewport()->setBackgroundRole(QPalette::Button);
    rtbCSS = named(new QPlainTextEdit(picFile), "rtbCSS");
    rtbCSS->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdOpen = pictureButton(picFile, "cmdOpen", "open", QStringLiteral("Otevřít..."), 14);
    cmdSave = pictureButton(picFile, "cmdSave", "save", QStringLiteral("Uložit změny"), 15);
    cmdDel = pictureButton(picFile, "cmdDel", "clear", QStringLiteral("Vyčistit"), 16);

    // A label's access key moves the focus to the box after it.
    lblLab[1]->setBuddy(txtSelector);
    lblLab[3]->setBuddy(txtClass);
    lblLab[4]->setBuddy(cboPseudo);
    lblLab[0]->setBuddy(txtEdit);
    for (QLabel *label : lblLab)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLab[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmMainCss::TabStrip1_Click);
    connect(txtSelector, &QLineEdit::textChanged, this, &frmMainCss::updateUseButton);
    connect(txtClass, &QLineEdit::textChanged, this, &frmMainCss::updateUseButton);
    connect(txtValue, &QLineEdit::textChanged, this, &frmMainCss::updateValueButton);
    connect(cboValue2, &QComboBox::editTextChanged, this, &frmMainCss::updateValueButton);
    connect(cboValue2, &QComboBox::activated, this, &frmMainCss::updateValueButton);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);
}

void frmMainCss::setDesignGeometry()
{
    placeTwips(txtHelp, 120, 120, 2295, 735);
    placeTwips(lblLab[1], 2520, 120, 1215, 255);
    placeTwips(txtSelector, 3840, 120, 1935, 285);
    placeTwips(cboSelector, 5880, 120, 2535, 315);
    placeTwips(cmdSelector, 8520, 60, 735, 375);
    placeTwips(lblLab[3], 2520, 480, 1215, 255);
    placeTwips(txtClass, 3840, 480, 1935, 285);
    placeTwips(lblLab[4], 6000, 480, 1215, 255);
    placeTwips(cboPseudo, 7320, 480, 1935, 315);
    placeTwips(lblHelp[0], 2520, 6600, 2415, 135);
    placeTwips(lblHelp[1], 5280, 6600, 2415, 135);

    placeTwips(lblLab[2], 120, 120, 1215, 255);
    placeTwips(txtValue, 1440, 120, 1335, 285);
    placeTwips(cboValue2, 2880, 120, 2175, 315);
    placeTwips(cmdColor, 5160, 60, 375, 375);
    placeTwips(cmdFile, 5520, 60, 375, 375);
    placeTwips(cmdValue, 6000, 60, 735, 375);
    placeTwips(chkImportant, 1440, 480, 1815, 255);
    placeTwips(lblLab[0], 120, 720, 3255, 255);
    placeTwips(cmdClear, 3600, 540, 735, 375);
    placeTwips(cmdUse, 4440, 540, 735, 375);
    placeTwips(cmdViewWeb, 6000, 540, 735, 375);

    // The design window, until the resize rules take over.
    const int clientWidth = int((9600 - kFrameWidthTwips) / kTwipsPerPixel);
    const int clientHeight = int((7200 - kFrameHeightTwips) / kTwipsPerPixel);
    setMinimumSize(clientWidth, clientHeight);
    resize(clientWidth, clientHeight);
    applyLayout();
}

void frmMainCss::setTabOrder()
{
    const QList<QWidget *> order = {lvCss,   txtHelp,   txtSelector, cboSelector, cmdSelector,  txtClass, cboPseudo,
                                    TabStrip1, txtFile, rtbCSS,      cmdOpen,     cmdSave,      cmdDel,   txtValue,
                                    cboValue2, cmdColor, cmdFile,    chkImportant, cmdValue,    txtEdit,  cmdClear,
                                    cmdUse,  cmdViewWeb, cmdHelp1,   cmdCancel,   cmdHelp,      imgLogo};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

void frmMainCss::setAccessibleNames()
{
    // A box is named by its label, a picture button by its tooltip.
    const auto byLabel = [](QWidget *box, QLabel *label) {
        box->setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));
    };
    byLabel(txtSelector, lblLab[1]);
    byLabel(txtClass, lblLab[3]);
    byLabel(cboPseudo, lblLab[4]);
    byLabel(txtValue, lblLab[2]);
    byLabel(cboValue2, lblLab[2]);
    byLabel(txtEdit, lblLab[0]);
    cboSelector->setAccessibleName(QStringLiteral("Element"));
    txtHelp->setAccessibleName(QStringLiteral("Popis vlastnosti"));
    lvCss->setAccessibleName(QStringLiteral("Vlastnosti CSS"));
    txtFile->setAccessibleName(QStringLiteral("Soubor"));
    rtbCSS->setAccessibleName(QStringLiteral("Styly"));
    cmdColor->setAccessibleName(QStringLiteral("Vybrat barvu"));
    cmdFile->setAccessibleName(QStringLiteral("Vybrat soubor"));
    imgLogo->setAccessibleName(QStringLiteral("O programu"));
    for (QPushButton *button : {cmdSelector, cmdValue, cmdClear, cmdUse, cmdViewWeb, cmdHelp, cmdOpen, cmdSave, cmdDel}) {
        if (!button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip());
    }
}

void frmMainCss::startUp()
{
    cmdUse->setEnabled(false);
    cmdValue->setEnabled(false);
    navigate(appFilePath(m_platform.appDir, QStringLiteral("empty.htm")));
    placeTwips(txtValue, 1440, 120, 4455, 285);
    txtValue->show();
    cmdColor->hide();
    cmdFile->hide();
    cboValue2->hide();
    configureCatalogueList(lvCss);
    translateWindow();
    lLoadCSS1(lvCss, m_platform.appDir);

    TabStrip1->setCurrentIndex(0);
    picStyle->hide();
    picFile->show();
}

void frmMainCss::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void frmMainCss::applyLayout()
{
    const double outerWidth = width() * kTwipsPerPixel + kFrameWidthTwips;
    const double outerHeight = height() * kTwipsPerPixel + kFrameHeightTwips;
    const MainLayout l = layoutMainWindow(outerWidth, outerHeight);

    placeTwips(lvCss, l.lvCss);
    placeTwips(cmdHelp, l.cmdHelp);
    placeTwips(imgLogo, l.imgLogo);
    placeTwips(cmdHelp1, l.cmdHelp1);
    placeTwips(cmdCancel, l.cmdCancel);
    placeTwips(TabStrip1, l.TabStrip1);
    placeTwips(picFile, l.picFile);
    placeTwips(picStyle, l.picStyle);
    placeTwips(txtEdit, l.txtEdit);
    placeTwips(wbView, l.wbView);
    placeTwips(txtFile, l.txtFile);
    placeTwips(rtbCSS, l.rtbCSS);
    placeTwips(cmdOpen, l.cmdOpen);
    placeTwips(cmdSave, l.cmdSave);
    placeTwips(cmdDel, l.cmdDel);
}

void frmMainCss::TabStrip1_Click()
{
    picFile->hide();
    picStyle->hide();
    if (TabStrip1->currentIndex() == 0) {
        picFile->show();
    } else {
        webView(); // the browser engine starts when its page is first shown
        picStyle->show();
    }
}

void frmMainCss::updateUseButton()
{
    cmdUse->setEnabled(!txtSelector->text().isEmpty() || !txtClass->text().isEmpty());
}

void frmMainCss::updateValueButton()
{
    cmdValue->setEnabled(!txtValue->text().isEmpty() || !cboValue2->currentText().isEmpty());
}

QWebEngineView *frmMainCss::webView()
{
    if (wbView)
        return wbView;
    wbView = named(new QWebEngineView(picStyle), "wbView");
    wbView->setAccessibleName(QStringLiteral("Náhled"));
    QWebEngineSettings *settings = wbView->settings();
    // The sample page has no scripts, and it carries text from outside files.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setDefaultTextEncoding(QStringLiteral("windows-1250"));
    QWidget::setTabOrder(cmdViewWeb, wbView);
    applyLayout();
    wbView->show();
    if (!m_pendingPage.isEmpty())
        wbView->load(QUrl::fromLocalFile(m_pendingPage));
    return wbView;
}

void frmMainCss::navigate(const QString &path)
{
    m_pendingPage = path;
    if (!wbView)
        return; // shown when the view is created
    const QUrl url = QUrl::fromLocalFile(path);
    if (wbView->url() == url)
        wbView->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    else
        wbView->load(url);
}

// ---- Language file and help ----

void frmMainCss::translateWindow()
{
    const QString fileName = QStringLiteral("lang.abc");
    if (!fileExists(appFilePath(m_platform.appDir, fileName)))
        return; // the built-in texts stay
    if (auto error = TranslateForm(this, m_platform.appDir, fileName)) {
        m_platform.messages->inform(this, error->title(), error->text(), MessageBoxBackend::Icon::Critical);
        m_startUpFailed = true;
    }
}

void frmMainCss::connectHelp()
{
    connect(cmdHelp, &QPushButton::clicked, this, &frmMainCss::cmdHelp_Click);
    connect(cmdHelp1, &QPushButton::clicked, this, &frmMainCss::cmdHelp1_Click);
}

void frmMainCss::cmdHelp_Click()
{
    const std::optional<StyleEntry> entry = currentEntry(lvCss);
    if (!entry)
        return;
    OpenHelpFiles(propertyHelpCandidates(m_platform.appDir, entry->Name), lblHelp[0]->text(), lblHelp[1]->text(),
                  m_platform, this);
}

void frmMainCss::cmdHelp1_Click()
{
    OpenHelpFiles(programHelpCandidates(m_platform.appDir), lblHelp[0]->text(), lblHelp[1]->text(), m_platform, this);
}
