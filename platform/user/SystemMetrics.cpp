// GetSystemMetrics and SystemParametersInfo with the classic 96-dpi values.
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/NonClientMetrics.h"
#include "platform/user/User.h"

namespace win {

namespace {

// Process-wide state behind SPI_GETANIMATION and SPI_SETANIMATION; it starts switched on and is
// never stored anywhere else.
bool animation = true;

// Read from the display backend on every call, so the screen-based metrics follow changes in the
// screen size.
int ScreenMetric(bool width) {
    Size s = user::Display().ScreenSize();
    return width ? s.cx : s.cy;
}

} // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN: return ScreenMetric(true);
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return ScreenMetric(false);
    // The screen height less the caption height of 19 pixels: a 768-pixel screen gives 749.
    case SM_CYFULLSCREEN: return ScreenMetric(false) - 19;
    case SM_XVIRTUALSCREEN:
    // A single screen at the origin, so the virtual screen starts at (0,0).
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CYSMCAPTION: return 15;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return 12;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    case SM_CXMINSPACING: return 160;
    case SM_CYMINSPACING: return 24;
    // For a 1024×768 screen, the tracking maximum is 1036×780 and the maximized size is 1032×776.
    case SM_CXMAXTRACK: return ScreenMetric(true) + 12;
    case SM_CYMAXTRACK: return ScreenMetric(false) + 12;
    case SM_CXMAXIMIZED: return ScreenMetric(true) + 8;
    case SM_CYMAXIMIZED: return ScreenMetric(false) + 8;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER: return 1;
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS: return 1;
    case SM_SWAPBUTTON:
    case SM_MENUDROPALIGNMENT: return 0;
    // An unknown index returns 0 without setting an error.
    default: return 0;
    }
}

UINT GetDoubleClickTime() {
    return 500;
}

BOOL SystemParametersInfoCore(UINT action, UINT param, void* data);

// The fourth parameter is ignored. Settings changed here live only in this process's memory.
BOOL SystemParametersInfo(UINT action, UINT param, void* data, UINT) {
    switch (action) {
    case SPI_GETWORKAREA:
        // A null data pointer in any of these cases breaks out to the shared failure at the end:
        // ERROR_INVALID_PARAMETER and FALSE.
        if (!data) break;
        *static_cast<RECT*>(data) = {0, 0, ScreenMetric(true), ScreenMetric(false)};
        return TRUE;
    case SPI_GETANIMATION:
        if (!data) break;
        // Only iMinAnimate is read or written; cbSize is not checked.
        static_cast<ANIMATIONINFO*>(data)->iMinAnimate = animation ? 1 : 0;
        return TRUE;
    case SPI_SETANIMATION:
        if (!data) break;
        animation = static_cast<ANIMATIONINFO*>(data)->iMinAnimate != 0;
        return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
    case SPI_GETKEYBOARDCUES:
        if (!data) break;
        *static_cast<BOOL*>(data) = TRUE;
        return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        if (!data) break;
        *static_cast<UINT*>(data) = 4;
        return TRUE;
    case SPI_GETMOUSEHOVERTIME:
    case SPI_GETMENUSHOWDELAY:
        if (!data) break;
        *static_cast<UINT*>(data) = 400;
        return TRUE;
    case SPI_GETWHEELSCROLLLINES:
        if (!data) break;
        *static_cast<UINT*>(data) = 3;
        return TRUE;
    // Every other action goes to SystemParametersInfoCore, which sets its own error when it fails.
    default: return SystemParametersInfoCore(action, param, data);
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

namespace {

// The classic interface font: what the stock DEFAULT_GUI_FONT is made of.
LOGFONT InterfaceFont(LONG weight) {
    LOGFONT font;
    font.lfHeight = -11;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
    return font;
}

BOOL GetNonClientMetrics(UINT size, void* data) {
    auto* metrics = static_cast<NONCLIENTMETRICS*>(data);
    // A size of 0 is accepted; any other size must equal the structure's size. cbSize must match
    // in every case.
    if (!metrics || (size && size != sizeof(NONCLIENTMETRICS)) ||
        metrics->cbSize != sizeof(NONCLIENTMETRICS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    NONCLIENTMETRICS m;
    m.iBorderWidth = 1;
    m.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    m.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    m.iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
    // One less than the matching system metric: 19 - 1 = 18 for both the caption and the menu
    // height.
    m.iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - 1;
    m.lfCaptionFont = InterfaceFont(FW_BOLD);
    m.iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
    m.iSmCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION);
    m.lfSmCaptionFont = InterfaceFont(FW_BOLD);
    m.iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
    m.iMenuHeight = GetSystemMetrics(SM_CYMENU) - 1;
    m.lfMenuFont = InterfaceFont(FW_NORMAL);
    m.lfStatusFont = InterfaceFont(FW_NORMAL);
    m.lfMessageFont = InterfaceFont(FW_NORMAL);
    *metrics = m;
    return TRUE;
}

} // namespace

// Actions that need other layers (the non-client metrics need the text
// layer's LOGFONT).
BOOL SystemParametersInfoCore(UINT action, UINT param, void* data) {
    // Only the non-client metrics are answered here, with param carrying the structure size.
    if (action == SPI_GETNONCLIENTMETRICS) return GetNonClientMetrics(param, data);
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

} // namespace win
