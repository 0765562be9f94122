#pragma once

#include "catalogue/StyleEntry.h"
#include "platform/PlatformServices.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class CatalogueSplitter;
class CommonDialog;
class PictureLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class PreviewView;
class SheetEditor;
class SheetPage;
class StartUpFiles;
class ValueVerdictMark;

// The main window: the catalogue, the selector row and the two pages.
class frmMainCss : public QWidget
{
    Q_OBJECT
public:
    explicit frmMainCss(const PlatformServices &platform, QWidget *parent = nullptr);
    ~frmMainCss() override;

    // The preview view, created on first need (the "Styl" page starts hidden):
    // only then is the browser engine's library loaded.
    PreviewView *webView();

    // The language file could not be used at start-up; the user has been told.
    bool startUpFailed() const { return m_startUpFailed; }

    // Opens a style sheet as Open does once its dialog has given the path.
    void openSheet(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void setDesignGeometry();
    void setTabOrder();
    void connectKeyboard();
    void setAccessibleNames();
    void startUp(StartUpFiles &files);
    void applyLayout();
    // Sets the program's icon once: after the first paint, or before a message
    // that comes sooner, so that the message box carries it too.
    void giveIcon();

    // Handlers.
    void TabStrip1_Click();
    void updateUseButton();
    void updateValueButton();
    void lvCss_Choose();
    void lvCss_DblClick();
    void cmdColor_Click();
    void cmdFile_Click();
    void cmdValue_Click();
    void cmdClear_Click();
    void cmdViewWeb_Click();
    void cboSelector_Change();
    void cmdSelector_Click();
    void cmdUse_Click();
    void fillCatalogue(const QList<StyleEntry> &catalogue);

    // Shows a file in the preview view; a reload when it is the page shown.
    void navigate(const QString &path);

    // Language file and help.
    void translateWindow();
    void connectHelp();
    void cmdHelp_Click();
    void cmdHelp1_Click();
    bool m_startUpFailed = false;

    PlatformServices m_platform;
    std::unique_ptr<CommonDialog> cdDialog;
    QString m_pendingPage; // what the view shows once it exists
    SheetPage *m_sheetPage = nullptr; // open, save, clear and the current path
    ValueVerdictMark *m_valueMark = nullptr;

    CatalogueSplitter *m_catalogueEdge = nullptr;

    // Outside the pages.
    QPlainTextEdit *txtHelp = nullptr;
    QTableWidget *lvCss = nullptr;
    std::array<QLabel *, 5> lblLab{};
    QLineEdit *txtSelector = nullptr;
    QComboBox *cboSelector = nullptr;
    QPushButton *cmdSelector = nullptr;
    QLineEdit *txtClass = nullptr;
    QComboBox *cboPseudo = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QPushButton *cmdHelp = nullptr;
    PictureLabel *imgLogo = nullptr;
    QPushButton *cmdHelp1 = nullptr;
    QPushButton *cmdCancel = nullptr;
    std::array<QLabel *, 2> lblHelp{};

    // Page "Styl".
    QWidget *picStyle = nullptr;
    QLineEdit *txtValue = nullptr;
    QComboBox *cboValue2 = nullptr;
    QPushButton *cmdColor = nullptr;
    QPushButton *cmdFile = nullptr;
    QPushButton *cmdValue = nullptr;
    QCheckBox *chkImportant = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdUse = nullptr;
    QPushButton *cmdViewWeb = nullptr;
    QPlainTextEdit *txtEdit = nullptr;
    PreviewView *wbView = nullptr; // owned by its widget, a child of picStyle

    // Page "Soubor".
    QWidget *picFile = nullptr;
    QPlainTextEdit *txtFile = nullptr;
    SheetEditor *rtbCSS = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdDel = nullptr;
};
