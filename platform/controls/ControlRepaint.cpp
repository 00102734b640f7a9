/*
 * Carries out the repaint helpers: invalidation with erase, immediate drawing on the whole-window
 * DC, and WM_PAINT through BeginPaint and EndPaint.
 */
#include "platform/controls/ControlRepaint.h"

#include "platform/user/Painting.h"

namespace win::controls {

void Repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

void RepaintNonClient(HWND hwnd, const std::function<void(HDC)>& paint) {
    // Hidden windows are skipped, and each DC obtained is released after `paint`.
    if (!IsWindowVisible(hwnd)) return;
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    paint(hdc);
    ReleaseDC(hwnd, hdc);
}

void PaintFromMessage(HWND hwnd, const std::function<void(HDC)>& paint) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc) paint(hdc);
    EndPaint(hwnd, &ps);
}

} // namespace win::controls
