#include "platform/controls/ControlRepaint.h"

namespace win::controls {

// SHORTCUT: the window layer has no update regions yet; until it does a
// state change draws nothing and WM_PAINT is left to DefWindowProc. The
// controls' pictures are drawn through WM_PRINTCLIENT meanwhile.
void Repaint(HWND) {}

void RepaintNonClient(HWND, const std::function<void(HDC)>&) {}

void PaintFromMessage(HWND hwnd, const std::function<void(HDC)>&) {
    DefWindowProc(hwnd, WM_PAINT, 0, 0);
}

} // namespace win::controls
