#include "platform/gdi/SysColors.h"

#include <array>
#include <memory>

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/GdiObject.h"

namespace win::gdi {
namespace {

// The classic "Windows Standard" scheme, by index. Index 25 has no name; it
// reads as black.
constexpr std::array<COLORREF, kSysColorCount> kStandardScheme = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 128, 128),   // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(192, 192, 192), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),       // COLOR_3DDKSHADOW
    RGB(192, 192, 192), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(0, 0, 0),       // (25, unnamed)
    RGB(0, 0, 128),     // COLOR_HOTLIGHT
    RGB(16, 132, 208),  // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),     // COLOR_MENUHILIGHT
    RGB(192, 192, 192), // COLOR_MENUBAR
};

// The current colours. Like the GDI object table this is process-wide state:
// a system colour is the same for every window.
std::array<COLORREF, kSysColorCount>& Colors() {
    static std::array<COLORREF, kSysColorCount> colors = kStandardScheme;
    return colors;
}

// The brushes of GetSysColorBrush, made on first use. They live in the object
// table as stock objects and read the table above whenever they paint.
std::array<HBRUSH, kSysColorCount>& Brushes() {
    static std::array<HBRUSH, kSysColorCount> brushes{};
    return brushes;
}

} // namespace

COLORREF ResolveColor(COLORREF color) {
    if ((color >> 24) == 0xFF) {
        int index = static_cast<int>(color & 0xFF);
        return IsSysColorIndex(index) ? Colors()[index] : 0;
    }
    return color & 0x00FFFFFF;
}

void ResetSysColors() {
    Colors() = kStandardScheme;
}

} // namespace win::gdi

namespace win {

DWORD GetSysColor(int index) {
    return gdi::IsSysColorIndex(index) ? gdi::Colors()[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    if (!gdi::IsSysColorIndex(index)) return nullptr;
    auto& table = gdi::ObjectTable::Instance();
    HBRUSH& slot = gdi::Brushes()[index];
    if (!table.Get<gdi::Brush>(slot)) {
        auto brush = std::make_unique<gdi::Brush>();
        brush->sysColorIndex = index;
        brush->color = gdi::Colors()[index];
        brush->MarkStock();
        slot = static_cast<HBRUSH>(table.Add(std::move(brush)));
    }
    return slot;
}

BOOL SetSysColors(int count, const INT* indices, const COLORREF* colors) {
    if (count < 0 || (count > 0 && (!indices || !colors))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        if (!gdi::IsSysColorIndex(indices[i])) continue;
        gdi::Colors()[indices[i]] = colors[i] & 0x00FFFFFF;
        if (auto* brush = gdi::ObjectTable::Instance().Get<gdi::Brush>(gdi::Brushes()[indices[i]]))
            brush->color = colors[i] & 0x00FFFFFF;
    }
    return TRUE;
}

} // namespace win
