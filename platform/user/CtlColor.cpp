/*
 * Supplies DefWindowProc's default answer to the seven WM_CTLCOLOR* messages.
 * InstallControlColourDefaults registers the same handler, DefaultControlColour, for each message
 * in kMessages. The handler sets the text and background colours on the DC passed in wParam and
 * returns a brush as the LRESULT. Edits and list boxes get the window colours, scroll bars get a
 * cached checker brush, and every other control gets the 3D face colour.
 */
#include "platform/user/CtlColor.h"

#include <array>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/user/Seams.h"

namespace win::user {
namespace {

// The classic scroll-bar track: every other pixel in the face and the
// highlight colour. A monochrome pattern takes its colours from the DC.
HBRUSH CheckerBrush() {
    static HBRUSH brush = nullptr;
    // The cached brush is reused only while its handle still names a brush; otherwise a new
    // pattern brush is built and cached in its place.
    if (brush && GetObjectType(brush) == OBJ_BRUSH) return brush;
    static constexpr std::array<WORD, 8> rows{0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows.data());
    brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}

LRESULT DefaultControlColour(HWND, UINT message, WPARAM wParam, LPARAM) {
    auto hdc = reinterpret_cast<HDC>(wParam);
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_CTLCOLORSCROLLBAR:
        // The face becomes the text colour and the highlight the background, so these are the two
        // colours the monochrome checker is painted with.
        SetTextColor(hdc, GetSysColor(COLOR_3DFACE));
        SetBkColor(hdc, GetSysColor(COLOR_3DHILIGHT));
        return reinterpret_cast<LRESULT>(CheckerBrush());
    default: // message boxes, buttons, dialogs and statics
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    }
}

constexpr std::array<UINT, 7> kMessages{WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX,
                                        WM_CTLCOLORBTN,    WM_CTLCOLORDLG,  WM_CTLCOLORSCROLLBAR,
                                        WM_CTLCOLORSTATIC};

} // namespace

void InstallControlColourDefaults() {
    for (UINT message : kMessages)
        DefaultProcessing().Set(message, DefaultControlColour);
}

} // namespace win::user
