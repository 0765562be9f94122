#pragma once

#include "platform/PlatformServices.h"

#include <QDialog>
#include <QPixmap>
#include <QSet>

#include <array>

class PictureLabel;
class QLabel;
class QPushButton;
class QTextEdit;

// The About window: program, author, system and licence pages chosen by the
// picture buttons of the bottom bar. Built afresh for each opening.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // exeName: the program file's name without extension, for the Program page.
    frmAbout(const PlatformServices &platform, const QString &exeName, QWidget *parent = nullptr);
    ~frmAbout() override;

    // The running program's file name without extension.
    static QString programFileName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createHeader();
    void createProgramPage();
    void createAuthorPage();
    void createSystemPage();
    void createLicencePage();
    void createBottomBar();
    void setTabOrder();
    void setAccessibleNames();
    void connectAccessKeys();

    void loadProgram();
    void loadSystem();
    void loadLicence();
    void StartSysInfo();

    // Handlers.
    void butt_Click(int index);
    void butt_MouseDown(int index);
    void picDown_KeyUp(int key);
    void Label2_Click(int index);
    void openMakerSite();
    void hidePages();

    PlatformServices m_platform;
    QString m_exeName;
    QPixmap m_faceNormal;
    QPixmap m_facePressed;

    // Header band.
    QWidget *Picture2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    std::array<QLabel *, 39> Label2{};

    // Pages.
    QWidget *picProgram = nullptr;
    QWidget *picAutor = nullptr;
    QWidget *picSystem = nullptr;
    QTextEdit *rtfLicence = nullptr;
    QLabel *lblVerze = nullptr;
    QLabel *lblCompanyName = nullptr;
    QLabel *lblExeName = nullptr;
    QLabel *lblPath = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *lblOS = nullptr;
    QLabel *lblOSverze = nullptr;
    QLabel *lblUserName = nullptr;
    QLabel *lblComputerName = nullptr;
    QLabel *lblMonitor = nullptr;
    QLabel *lblTotalFys = nullptr;
    QLabel *lblAvaFyz = nullptr;
    QLabel *lblTotalVir = nullptr;
    QLabel *lblAvaVir = nullptr;
    QPushButton *cmdSysInfo = nullptr;

    // Bottom bar.
    QWidget *picDown = nullptr;
    PictureLabel *Image3 = nullptr;
    std::array<PictureLabel *, 5> imgButt{};
    std::array<PictureLabel *, 5> lblButt{};
    QSet<int> m_keysPressedOnBar; // keys whose press the bar took, awaiting their release
};
