#pragma once
// What the list box, combo box and up-down controls share: invalidation,
// WM_PAINT / WM_PRINTCLIENT dispatch to a paint function, the default
// control font and its metrics, the parent's control colours, and the
// WM_GETDLGCODE answers.
#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"
#include "platform/user/User.h"

namespace win::controls {

using PaintFunction = void (*)(HWND, HDC);

// Asks for the whole client area to be painted again.
void Redraw(HWND hwnd);
// WM_PAINT (wParam 0: the window's own update region; otherwise a DC to
// paint into) and WM_PRINTCLIENT (wParam is the DC).
LRESULT PaintMessage(HWND hwnd, WPARAM dc, PaintFunction paint);

// The font a control draws with until WM_SETFONT gives another one.
HFONT DefaultControlFont();
// The metrics of a font (null: the default control font).
TEXTMETRIC FontMetrics(HFONT font);

// Sends WM_CTLCOLOR* to the parent and returns its brush, or the system
// brush `fallback` (with the matching text and background colours already
// set on dc) when the parent leaves it to the default.
HBRUSH ControlColor(HWND control, HDC dc, UINT message, int fallback, int textColor);

// WM_GETDLGCODE answers.
constexpr LRESULT kDlgcWantArrows = 0x0001;
constexpr LRESULT kDlgcWantMessage = 0x0004;
constexpr LRESULT kDlgcWantChars = 0x0080;

} // namespace win::controls
