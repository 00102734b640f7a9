#pragma once
// The system colour table behind GetSysColor, and the one place where a
// COLORREF that names a system colour is turned into the colour itself.
#include "platform/base/WinTypes.h"

namespace win::gdi {

constexpr int kSysColorCount = 31; // COLOR_SCROLLBAR .. COLOR_MENUBAR

constexpr bool IsSysColorIndex(int index) {
    return index >= 0 && index < kSysColorCount;
}

// A COLORREF whose high byte is 0xFF names the system colour of its low byte;
// it becomes that colour. Other values lose their high byte (palette flags
// mean nothing on our true-colour surfaces).
COLORREF ResolveColor(COLORREF color);

// Puts the classic "Windows Standard" scheme back (for tests that changed it).
void ResetSysColors();

} // namespace win::gdi
