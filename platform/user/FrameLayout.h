#pragma once
// Where the parts of a classic window frame lie: borders, caption, caption
// buttons, menu bar and client area, for a window of a given size, and which
// part a point is on (the answer of WM_NCHITTEST). Pure geometry with the
// classic 96-dpi metrics; the window's style is first reduced to FrameStyle.
#include "platform/base/WinTypes.h"

namespace win::user {

// Hit-test codes, with Win32's values.
namespace hit {
constexpr LRESULT kError = -2, kTransparent = -1, kNowhere = 0, kClient = 1, kCaption = 2, kSysMenu = 3,
                  kGrowBox = 4, kMenu = 5, kHScroll = 6, kVScroll = 7, kMinButton = 8, kMaxButton = 9,
                  kLeft = 10, kRight = 11, kTop = 12, kTopLeft = 13, kTopRight = 14, kBottom = 15,
                  kBottomLeft = 16, kBottomRight = 17, kBorder = 18, kClose = 20, kHelp = 21;
}

// Classic metrics (GetSystemMetrics at 96 dpi).
namespace metric {
constexpr int kSizeFrame = 4;      // SM_CXFRAME: WS_THICKFRAME
constexpr int kFixedFrame = 3;     // SM_CXDLGFRAME: WS_DLGFRAME, DS_MODALFRAME
constexpr int kBorder = 1;         // SM_CXBORDER: WS_BORDER alone
constexpr int kClientEdge = 2;     // SM_CXEDGE: WS_EX_CLIENTEDGE
constexpr int kCaption = 19;       // SM_CYCAPTION: 18 of caption and its 1-pixel line
constexpr int kCaptionButton = 18; // SM_CXSIZE, SM_CYSIZE: the slot of one caption button
constexpr int kMenuBar = 19;       // SM_CYMENU
constexpr int kSmallIcon = 16;     // SM_CXSMICON
} // namespace metric

// The style bits that shape the frame, decoded once.
struct FrameStyle {
    int frame = 0;           // outer frame thickness: kSizeFrame, kFixedFrame, kBorder or 0
    bool sizable = false;    // WS_THICKFRAME: borders and corners size the window
    bool caption = false;    // WS_CAPTION
    bool sysMenu = false;    // WS_SYSMENU (with a caption): icon and close button
    bool minBox = false;     // WS_MINIMIZEBOX
    bool maxBox = false;     // WS_MAXIMIZEBOX
    bool icon = true;        // a system-menu icon is shown (not for modal-frame dialogs)
    bool clientEdge = false; // WS_EX_CLIENTEDGE
    bool menuBar = false;    // the window has a menu
    bool maximized = false;  // WS_MAXIMIZE: borders do not size
    int menuBarHeight = metric::kMenuBar;
};

// All rectangles in window coordinates ((0, 0) is the window's top-left);
// absent parts are empty.
struct FrameLayout {
    Rect window;
    Rect caption;     // the caption bar, without its 1-pixel line below
    Rect icon;        // the system-menu icon, 16 x 16
    Rect closeButton; // the drawn buttons (16 x 14)
    Rect maxButton;
    Rect minButton;
    Rect menuBar;
    Rect client;
};

FrameLayout LayOutFrame(const FrameStyle& style, Size window);

// The hit-test code of a point in window coordinates. Points outside the
// window give kNowhere.
LRESULT HitTestFrame(const FrameStyle& style, const FrameLayout& layout, Point p);

} // namespace win::user
