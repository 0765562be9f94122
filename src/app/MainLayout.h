#pragma once

#include <QRectF>

// Where the resize rules of the main window put its controls. Everything is
// in twips. Window-level rectangles are in the window's client area; those of
// the page controls are inside their page.
struct MainLayout
{
    double windowWidth = 0;  // outer size after the minimum-size rule
    double windowHeight = 0;

    QRectF lvCss, cmdHelp, imgLogo, cmdHelp1, cmdCancel, TabStrip1, picFile, picStyle;
    QRectF txtEdit, wbView;                          // on picStyle
    QRectF txtFile, rtbCSS, cmdOpen, cmdSave, cmdDel; // on picFile
};

// The design frame: the outer window is this much larger than its client area.
inline constexpr double kFrameWidthTwips = 120;
inline constexpr double kFrameHeightTwips = 510;
inline constexpr double kTwipsPerPixel = 15;

// The window rule followed by the two page rules, for a window of this outer size.
MainLayout layoutMainWindow(double outerWidth, double outerHeight);
