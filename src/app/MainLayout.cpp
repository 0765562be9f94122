/*
 * Computes in twips where each main-window control goes for a given outer window size, starting
 * from fixed design rectangles that the rules only move or resize. The window rule clamps the size
 * and places the window-level controls from the bottom and right edges. The page width follows the
 * close button, and the two page rules then lay out each page's controls from that page's size, so
 * the steps must run in this order.
 */
#include "MainLayout.h"

namespace {

// Design rectangles that the rules only move or stretch.
constexpr QRectF kLvCss(120, 960, 2295, 5655);
constexpr QRectF kCmdHelp(2520, 6120, 735, 375);
constexpr QRectF kImgLogo(3480, 6240, 1125, 240);
constexpr QRectF kCmdHelp1(4800, 6120, 1935, 375);
constexpr QRectF kCmdCancel(6960, 6120, 1935, 375);
constexpr QRectF kTabStrip(2520, 5520, 6855, 375);
constexpr QRectF kPage(2520, 840, 6855, 4695);
constexpr QRectF kTxtEdit(90, 960, 3255, 3615);
constexpr QRectF kWbView(3450, 960, 3255, 3615);
constexpr QRectF kTxtFile(60, 60, 6675, 285);
constexpr QRectF kRtbCss(60, 420, 6675, 3675);
constexpr QRectF kCmdOpen(3960, 4200, 735, 375);
constexpr QRectF kCmdSave(4800, 4200, 735, 375);
constexpr QRectF kCmdDel(5640, 4200, 735, 375);

} // namespace

MainLayout layoutMainWindow(double outerWidth, double outerHeight)
{
    // With these thresholds an outer height of 7195 stays 7195 while 7185 becomes 7200; the width
    // works the same way, so 9595 stays and 9585 becomes 9600.
    MainLayout l;
    // Window rule. The thresholds lie 10 twips under the minimum on purpose.
    const double H = outerHeight < 7190 ? 7200 : outerHeight;
    const double W = outerWidth < 9590 ? 9600 : outerWidth;
    l.windowWidth = W;
    l.windowHeight = H;

    l.lvCss = kLvCss;
    l.lvCss.setHeight(H - 1560);
    l.cmdHelp = kCmdHelp;
    l.cmdHelp.moveTop(H - 1020);
    l.imgLogo = kImgLogo;
    l.imgLogo.moveTop(H - 960);
    l.cmdHelp1 = kCmdHelp1;
    l.cmdHelp1.moveTop(l.cmdHelp.top());
    l.cmdCancel = kCmdCancel;
    l.cmdCancel.moveTop(l.cmdHelp.top());
    // The close button sits 2680 twips left of the right edge. At the minimum width of 9600 its
    // left is 6920, and the second help button's left is 4745.
    l.cmdCancel.moveLeft(W - 2680);
    l.cmdHelp1.moveLeft(l.cmdCancel.left() - 2175);
    l.TabStrip1 = kTabStrip;
    l.TabStrip1.moveTop(H - 1640);
    l.picFile = kPage;
    // At the minimum height of 7200 the pages are 4680 tall and the list is 5640 tall. At width
    // 9600 the pages become 6860 wide.
    l.picFile.setHeight(H - 2520);
    l.picStyle = kPage;
    l.picStyle.setHeight(l.picFile.height());
    // The pages follow the close button's left edge, not the window's width.
    l.picFile.setWidth(l.cmdCancel.left() - 60);
    l.picStyle.setWidth(l.picFile.width());

    // "Styl" page rule.
    const QRectF &P = l.picStyle;
    l.txtEdit = kTxtEdit;
    l.txtEdit.setHeight(P.height() - 1080);
    // Each pane gets half the page less 160: a page 6860 wide gives panes 3270 wide, with the
    // preview starting at the half, 3430.
    l.txtEdit.setWidth(P.width() / 2 - 160);
    l.wbView = kWbView;
    l.wbView.setHeight(l.txtEdit.height());
    l.wbView.setWidth(l.txtEdit.width());
    l.wbView.moveLeft(P.width() / 2);

    // "Soubor" page rule.
    const QRectF &F = l.picFile;
    l.txtFile = kTxtFile;
    l.txtFile.setWidth(F.width() - 180);
    l.rtbCSS = kRtbCss;
    l.rtbCSS.setWidth(F.width() - 180);
    l.rtbCSS.setHeight(F.height() - 960);
    l.cmdDel = kCmdDel;
    // Delete is anchored to the page's bottom-right corner, and Save and Open each follow 840
    // twips to the left of the one before.
    l.cmdDel.moveTo(F.width() - 1200, F.height() - 480);
    l.cmdSave = kCmdSave;
    l.cmdSave.moveTo(l.cmdDel.left() - 840, l.cmdDel.top());
    l.cmdOpen = kCmdOpen;
    l.cmdOpen.moveTo(l.cmdSave.left() - 840, l.cmdDel.top());
    return l;
}
