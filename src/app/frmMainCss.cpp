#include "frmMainCss.h"

#include "CatalogueSplitter.h"
#include "EscapeCloses.h"
#include "MainLayout.h"
#include "PageKeys.h"
#include "TabFocus.h"
#include "TypedCombo.h"
#include "SelectorElements.h"
#include "DeclarationMarks.h"
#include "SheetMarks.h"
#include "StartUpFiles.h"
#include "TwipGeometry.h"
#include "UnlimitedText.h"
#include "ValueVerdictMark.h"
#include "about/frmAbout.h"
#include "buildinfo.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/ColorToHex.h"
#include "catalogue/ValueKind.h"
#include "composer/Declaration.h"
#include "composer/RuleText.h"
#include "composer/SelectorBuilder.h"
#include "help/OpenHelpFiles.h"
#include "lang/InterfaceLanguage.h"
#include "lang/UiTexts.h"
#include "lang/TranslateForm.h"
#include "pictures/Pictures.h"
#include "platform/AfterFirstPaint.h"
#include "platform/CommonDialog.h"
#include "platform/FileExistence.h"
#include "platform/LangFileFolder.h"
#include "platform/MessageBox.h"
#include "platform/PictureLabel.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewPage.h"
#include "preview/view/PreviewLibrary.h"
#include "preview/view/PreviewView.h"
#include "preview/view/PreviewViewLoader.h"
#include "editor/BoxText.h"
#include "editor/SheetEditor.h"
#include "editor/SheetPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QUrl>

namespace {

// Appends text at the very end of an editor, as one undoable step, and leaves
// the caret after it. Whatever was selected stays untouched.
void appendAtEnd(QPlainTextEdit *editor, const QString &text)
{
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    editor->setTextCursor(cursor);
}

// Empties an editor so that the user can still undo it.
void clearUndoably(QPlainTextEdit *editor)
{
    QTextCursor cursor(editor->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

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
    button->setIcon(pictureIcon(QStringLiteral("icons/") + QLatin1String(icon)));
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
    // Sized first: made editable unsized, a box works out its own size, which
    // is wasted at start as the layout places it anyway.
    combo->resize(1, 1);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    keepTypedText(combo);
    return combo;
}

} // namespace

frmMainCss::frmMainCss(const PlatformServices &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    // The catalogue and the grammar are read meanwhile, on another thread.
    StartUpFiles files(m_platform.appDir);
    setObjectName(QStringLiteral("frmMainCss"));
    setWindowTitle(QStringLiteral("Veskaro"));
    // The icon goes to the window manager just after the first paint: nothing
    // in that paint shows it, and sending its sizes delayed the paint.
    afterFirstPaint(this, [this] { giveIcon(); });
    // The fixed layout is drawn for an 8-point interface font; larger ones clip the labels.
    QFont designFont = font();
    designFont.setPointSizeF(std::min(designFont.pointSizeF(), 8.0));
    setFont(designFont);
    cdDialog = std::make_unique<CommonDialog>(*m_platform.dialogs, this);

    createControls();
    connectKeyboard();
    connectHelp();
    setDesignGeometry();
    setTabOrder();
    startUp(files);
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
    // By palette, not a style sheet: a style sheet costs a style of its own at start.
    QPalette helpPalette = txtHelp->palette();
    helpPalette.setColor(QPalette::Base, QColor(255, 255, 192));
    txtHelp->setPalette(helpPalette);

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
    imgLogo->setPixmap(picturePixmap(QStringLiteral("icons/logo"), devicePixelRatio()));
    imgLogo->setToolTip(QStringLiteral("http://") + QLatin1String(BuildInfo::makerHost));
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setFocusPolicy(Qt::StrongFocus);
    imgLogo->setProperty("Kind", QStringLiteral("Image"));
    // About window: built afresh at each click, modal over this window.
    connect(imgLogo, &PictureLabel::clicked, this, [this] {
        frmAbout about(m_platform, frmAbout::programFileName(), this);
        about.exec();
    });
    // Not "Nápo&věda": Alt+V belongs to "&Vybrané styly:".
    cmdHelp1 = named(new QPushButton(QStringLiteral("&Nápověda"), this), "cmdHelp1");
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
    txtFile->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // a long path wraps and scrolls
    txtFile->document()->setDocumentMargin(1); // one line fits the design height
    txtFile->setBackgroundRole(QPalette::Button);
    txtFile->viewport()->setBackgroundRole(QPalette::Button);
    rtbCSS = named(new SheetEditor(picFile), "rtbCSS");
    m_sheetPage = new SheetPage(rtbCSS, txtFile, *cdDialog, *m_platform.messages, this);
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
    connect(lvCss, &QTableWidget::clicked, this, &frmMainCss::lvCss_Choose);
    connect(lvCss, &QTableWidget::doubleClicked, this, &frmMainCss::lvCss_DblClick);
    lvCss->installEventFilter(this);
    connect(cmdColor, &QPushButton::clicked, this, &frmMainCss::cmdColor_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmMainCss::cmdFile_Click);
    connect(cmdValue, &QPushButton::clicked, this, &frmMainCss::cmdValue_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMainCss::cmdClear_Click);
    connect(cmdViewWeb, &QPushButton::clicked, this, &frmMainCss::cmdViewWeb_Click);
    connect(cboSelector, &QComboBox::activated, this, &frmMainCss::cboSelector_Change);
    connect(cboSelector, &QComboBox::editTextChanged, this, &frmMainCss::cboSelector_Change);
    connect(cmdSelector, &QPushButton::clicked, this, &frmMainCss::cmdSelector_Click);
    connect(cmdUse, &QPushButton::clicked, this, &frmMainCss::cmdUse_Click);
    connect(cmdOpen, &QPushButton::clicked, m_sheetPage, &SheetPage::open);
    connect(cmdSave, &QPushButton::clicked, m_sheetPage, &SheetPage::save);
    connect(cmdDel, &QPushButton::clicked, m_sheetPage, &SheetPage::clear);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    new EscapeCloses(this);
    liftTextLimits(this);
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

    // The edge between the catalogue and the pages widens the catalogue when dragged.
    m_catalogueEdge = new CatalogueSplitter(
        this, {lblLab[1], txtSelector, cboSelector, cmdSelector, lblLab[3], txtClass, lblLab[4], cboPseudo, lblHelp[0],
               lblHelp[1]},
        txtHelp, m_platform.configDir.isEmpty() ? QString() : m_platform.configDir + QStringLiteral("/veskaro.conf"));
    connect(m_catalogueEdge, &CatalogueSplitter::widthChanged, this, &frmMainCss::applyLayout);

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

void frmMainCss::connectKeyboard()
{
    addPageKeys(this, TabStrip1);
    // Tab walks on from the text boxes too; they take no tab characters. At the
    // two ends of the order, Tab wraps round here rather than into the preview's page.
    for (QWidget *control : std::initializer_list<QWidget *>{txtHelp, txtFile, rtbCSS, txtEdit, lvCss, imgLogo})
        makeTabMoveFocus(control);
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
    // The names no language file carries follow the language the file names.
    const QString language = interfaceLanguage(langFileFolder(m_platform.configDir, m_platform.appDir));
    m_sheetPage->setLanguage(language); // its messages and dialog filters too
    rtbCSS->setLanguage(language);
    cboSelector->setAccessibleName(uiText(UiText::Element, language));
    txtHelp->setAccessibleName(uiText(UiText::PropertyDescription, language));
    lvCss->setAccessibleName(uiText(UiText::CssProperties, language));
    txtFile->setAccessibleName(uiText(UiText::FilePath, language));
    rtbCSS->setAccessibleName(uiText(UiText::StyleSheet, language));
    cmdColor->setAccessibleName(uiText(UiText::ChooseColour, language));
    cmdFile->setAccessibleName(uiText(UiText::ChooseFile, language));
    imgLogo->setAccessibleName(uiText(UiText::AboutProgram, language));
    for (QPushButton *button : {cmdSelector, cmdValue, cmdClear, cmdUse, cmdViewWeb, cmdHelp, cmdOpen, cmdSave, cmdDel}) {
        if (!button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip());
    }
    // Two buttons read "help": this one tells which.
    cmdHelp->setAccessibleDescription(uiText(UiText::PropertyHelp, language));
    // A screen reader lands in an editable box's line edit: it carries the box's name.
    for (QComboBox *combo : {cboSelector, cboPseudo, cboValue2})
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
}

void frmMainCss::startUp(StartUpFiles &files)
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
    fillCatalogue(files.catalogue());
    rtbCSS->setWords(files.sheetWords());
    const std::shared_ptr<const Grammar> grammar = files.grammar();
    const GrammarTexts texts = grammarTextsIn(langFileFolder(m_platform.configDir, m_platform.appDir));
    m_valueMark = new ValueVerdictMark({txtValue, cboValue2->lineEdit()}, grammar, texts, this);
    new DeclarationMarks(txtEdit, grammar, texts, DeclarationChecker::Text::Declarations, this);
    new SheetMarks(rtbCSS, grammar, texts, this);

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
    // A widened catalogue leaves the rules the rest of the width, and what they place moves right.
    const int extra = m_catalogueEdge ? m_catalogueEdge->extraWidth() : 0;
    const MainLayout l = layoutMainWindow(outerWidth - extra * kTwipsPerPixel, outerHeight);

    placeTwips(lvCss, l.lvCss);
    placeTwips(cmdHelp, l.cmdHelp);
    placeTwips(imgLogo, l.imgLogo);
    placeTwips(cmdHelp1, l.cmdHelp1);
    placeTwips(cmdCancel, l.cmdCancel);
    placeTwips(TabStrip1, l.TabStrip1);
    placeTwips(picFile, l.picFile);
    placeTwips(picStyle, l.picStyle);
    placeTwips(txtEdit, l.txtEdit);
    placeTwips(wbView ? wbView->widget() : nullptr, l.wbView);
    placeTwips(txtFile, l.txtFile);
    placeTwips(rtbCSS, l.rtbCSS);
    placeTwips(cmdOpen, l.cmdOpen);
    placeTwips(cmdSave, l.cmdSave);
    placeTwips(cmdDel, l.cmdDel);
    if (m_catalogueEdge) {
        for (QWidget *control : std::initializer_list<QWidget *>{cmdHelp, imgLogo, cmdHelp1, cmdCancel, TabStrip1,
                                                                  picFile, picStyle})
            control->move(control->x() + extra, control->y());
        lvCss->resize(lvCss->width() + extra, lvCss->height());
        m_catalogueEdge->place(extra, lvCss->geometry());
    }
}

void frmMainCss::TabStrip1_Click()
{
    const QWidget *focused = QApplication::focusWidget();
    const bool focusOnPage = focused && (picFile->isAncestorOf(focused) || picStyle->isAncestorOf(focused));
    picFile->hide();
    picStyle->hide();
    if (TabStrip1->currentIndex() == 0) {
        picFile->show();
    } else {
        const bool wasActive = isActiveWindow();
        webView(); // the browser engine starts when its page is first shown
        picStyle->show();
        // The view's surface makes the toolkit build the window anew, which drops the activation.
        if (wasActive && !isActiveWindow())
            activateWindow();
    }
    // The focus stays on the pages: it goes to the first control of the one shown.
    if (focusOnPage) {
        if (QWidget *first = nextTabStop(TabStrip1, true))
            first->setFocus(Qt::TabFocusReason);
    }
}

void frmMainCss::updateUseButton()
{
    cmdUse->setEnabled(!txtSelector->text().isEmpty() || !txtClass->text().isEmpty());
}

void frmMainCss::updateValueButton()
{
    cmdValue->setEnabled(!txtValue->text().isEmpty() || !cboValue2->currentText().isEmpty());
    if (m_valueMark)
        m_valueMark->check(valuePart({txtValue->text(), cboValue2->currentText(), !cmdFile->isHidden()}));
}

PreviewView *frmMainCss::webView()
{
    if (wbView)
        return wbView;
    wbView = createPreviewView(previewLibraryPath(m_platform.libraryDir), picStyle);
    QWidget *view = named(wbView->widget(), "wbView");
    view->setAccessibleName(QStringLiteral("Náhled"));
    keepInTabOrder(cmdViewWeb, view, cmdHelp1);
    applyLayout();
    view->show();
    if (!m_pendingPage.isEmpty())
        wbView->showFile(m_pendingPage);
    return wbView;
}

void frmMainCss::navigate(const QString &path)
{
    m_pendingPage = path;
    if (!wbView)
        return; // shown when the view is created
    wbView->showFile(path);
}

bool frmMainCss::eventFilter(QObject *watched, QEvent *event)
{
    // Home and End go to the first and last property, as in any list.
    if (watched == lvCss && event->type() == QEvent::KeyPress && lvCss->rowCount() > 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            lvCss->setCurrentCell(key->key() == Qt::Key_Home ? 0 : lvCss->rowCount() - 1, 0);
            return true;
        }
    }
    // Only the arrows choose on release; other keys just move the current entry.
    if (watched == lvCss && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // An arrow that could not move (Up on the first row) still chooses the row it is on.
            if (!lvCss->selectionModel()->hasSelection() && lvCss->currentRow() >= 0)
                lvCss->selectRow(lvCss->currentRow());
            lvCss_Choose();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMainCss::lvCss_Choose()
{
    const std::optional<StyleEntry> entry = currentEntry(lvCss);
    if (!entry)
        return;
    const ValueKind kind = valueKindOf(entry->Values);
    m_valueMark->setProperty(entry->Name, kind == ValueKind::Text);
    txtValue->clear();
    cboValue2->clearEditText();
    const QString syntax = m_valueMark->syntaxLine();
    txtHelp->setPlainText(syntax.isEmpty() ? entry->Description : entry->Description + QStringLiteral("\n\n") + syntax);

    for (QWidget *editor : std::initializer_list<QWidget *>{txtValue, cmdColor, cmdFile, cboValue2})
        editor->hide();
    switch (kind) {
    case ValueKind::None:
        return;
    case ValueKind::Text:
        placeTwips(txtValue, 1440, 120, 4455, 285);
        txtValue->show();
        return;
    case ValueKind::Color:
    case ValueKind::Url: {
        QPushButton *button = kind == ValueKind::Color ? cmdColor : cmdFile;
        placeTwips(button, 5520, 60, 375, 375);
        placeTwips(txtValue, 1440, 120, 3975, 285);
        button->show();
        txtValue->show();
        return;
    }
    case ValueKind::Keywords: {
        cboValue2->clear();
        const QStringList keywords = keywordsOf(entry->Values);
        cboValue2->addItems(keywords);
        cboValue2->setCurrentIndex(keywords.isEmpty() ? -1 : 0);
        placeTwips(cboValue2, 1440, 120, 4455, 315);
        cboValue2->show();
        return;
    }
    }
}

void frmMainCss::lvCss_DblClick()
{
    const std::optional<StyleEntry> entry = currentEntry(lvCss);
    if (!entry)
        return;
    appendAtEnd(txtEdit, emptyDeclaration(entry->Name));
}

void frmMainCss::cmdColor_Click()
{
    // Once switched on, reporting a cancel stays on for every later dialog.
    cdDialog->CancelError = true;
    cdDialog->Flags = CommonDialog::ColorFullOpen;
    const std::optional<QColor> colour = cdDialog->ShowColor();
    if (!colour)
        return;
    const quint32 bgr = quint32(colour->red()) | quint32(colour->green()) << 8 | quint32(colour->blue()) << 16;
    txtValue->setText(ColorToHex(bgr));
}

void frmMainCss::cmdFile_Click()
{
    cdDialog->FileName.clear();
    cdDialog->Flags = CommonDialog::HideReadOnly;
    cdDialog->Filter =
        uiText(UiText::ValueFileFilter, interfaceLanguage(langFileFolder(m_platform.configDir, m_platform.appDir)));
    if (!cdDialog->ShowOpen())
        return;
    // As picked: a backslash belongs to the file name here; the declaration quotes it.
    txtValue->setText(cdDialog->FileName);
}

void frmMainCss::cmdValue_Click()
{
    const ValueInput value{txtValue->text(), cboValue2->currentText(), !cmdFile->isHidden()};
    if (value.text.isEmpty() && value.keyword.isEmpty())
        return;
    std::optional<QString> name;
    if (const std::optional<StyleEntry> entry = currentEntry(lvCss))
        name = entry->Name;
    appendAtEnd(txtEdit, declarationLine(name, value, chkImportant->isChecked()));
    cmdViewWeb_Click();
}

void frmMainCss::cmdClear_Click()
{
    clearUndoably(txtEdit);
}

void frmMainCss::cmdViewWeb_Click()
{
    PreviewInput input;
    input.selector = txtSelector->text();
    input.className = txtClass->text();
    input.pseudoClass = cboPseudo->currentText();
    input.declarations = txtEdit->toPlainText();
    if (const std::optional<StyleEntry> entry = currentEntry(lvCss))
        input.property = entry->Name;
    input.value = ValueInput{txtValue->text(), cboValue2->currentText(), !cmdFile->isHidden()};

    // An installed copy cannot write beside the program: the user's cache folder takes the page.
    QStringList folders = {QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
    if (!m_platform.installed)
        folders.prepend(m_platform.appDir);
    const PreviewWrite written = writePreviewFile(previewFileBytes(previewPage(input)), folders);
    if (!written.path.isEmpty()) {
        navigate(written.path);
        return;
    }
    // Never leave an old page on show as if it were the current one.
    m_pendingPage.clear();
    webView()->showHtml(previewFailurePage(written.error));
}

void frmMainCss::cboSelector_Change()
{
    cboPseudo->clear();
    cboPseudo->addItems(pseudoClassesFor(cboSelector->currentText()));
    cboPseudo->setCurrentIndex(-1);
    cboPseudo->clearEditText();
}

void frmMainCss::cmdSelector_Click()
{
    const QString comboText = cboSelector->currentText();
    const int index = cboSelector->currentIndex();
    std::optional<QString> chosen;
    if (index >= 0 && cboSelector->itemText(index) == comboText)
        chosen = cboSelector->itemText(index);
    const QString current = txtSelector->text();
    const QString next = appendElement(current, comboText, chosen);
    // Insert rather than replace, so the edit can be undone like typing.
    txtSelector->end(false);
    txtSelector->insert(next.mid(current.size()));
}

void frmMainCss::cmdUse_Click()
{
    const RuleInput rule{txtSelector->text(), txtClass->text(), cboPseudo->currentText(),
                         boxText(txtEdit->document()->toRawText())};
    // The banner and the rule go in as one step, so one undo takes back both.
    const QString banner = rtbCSS->isEmptyText() ? bannerComment(QString::fromLatin1(BuildInfo::makerHost)) : QString();
    rtbCSS->appendAtEnd(banner + ruleText(rule));
    txtSelector->clear();
    txtClass->clear();
}

void frmMainCss::fillCatalogue(const QList<StyleEntry> &catalogue)
{
    // The rows the tallest screen can show go in before the first paint, the
    // rest just after it (half the catalogue's cost of the first paint).
    int screenHeight = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        screenHeight = std::max(screenHeight, screen->availableGeometry().height());
    const int rowHeight = std::max(1, lvCss->verticalHeader()->defaultSectionSize());
    const int count = int(catalogue.size());
    const int onScreen = std::min(count, screenHeight / rowHeight + 2);
    lvCss->setRowCount(count);
    fillCatalogueRows(lvCss, catalogue, 0, onScreen);
    if (onScreen < count)
        afterFirstPaint(this, [this, catalogue, onScreen, count] {
            fillCatalogueRows(lvCss, catalogue, onScreen, count);
        });
}

void frmMainCss::giveIcon()
{
    if (!testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(programIcon());
}

void frmMainCss::openSheet(const QString &path)
{
    giveIcon(); // a message about the file, before the first paint, takes the window's icon
    m_sheetPage->openPath(path);
}

void frmMainCss::closeEvent(QCloseEvent *event)
{
    // The "Save" answer keeps the window open when the save failed.
    if (m_sheetPage->mayClose())
        event->accept();
    else
        event->ignore();
}

// ---- Language file and help ----

void frmMainCss::translateWindow()
{
    const QString folder = langFileFolder(m_platform.configDir, m_platform.appDir);
    if (folder.isEmpty())
        return; // the built-in texts stay
    if (auto error = TranslateForm(this, folder, QStringLiteral("lang.abc"))) {
        // In the language the file names, when its line for that can be read.
        giveIcon();
        m_platform.messages->inform(this, error->title(), error->text(interfaceLanguage(folder)),
                                    MessageBoxBackend::Icon::Critical);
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
