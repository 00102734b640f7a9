#pragma once
// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): their values, where
// they lie in the non-client area, and the default handling that makes room
// for them, hit-tests them, paints them and tracks the mouse on them. That
// handling wraps whatever DefWindowProc did before for those messages.
#include "platform/controls/ScrollBarTrack.h"

namespace win::controls {

struct WindowBars {
    ScrollBarState horz;
    ScrollBarState vert;
    // The bar is shown but disabled because its range does not scroll
    // (SIF_DISABLENOSCROLL); it comes back to life when the range grows.
    bool horzNoScroll = false;
    bool vertNoScroll = false;
};

// The bars of a window, created with the default values (0 to 100) on
// first use; null for an invalid window.
WindowBars* WindowBarsOf(HWND hwnd);

// Window coordinates; empty rectangles for absent parts.
struct WindowBarRects {
    Rect horz;
    Rect vert;
    Rect corner; // where the two bars meet
};
WindowBarRects WindowBarRectsOf(HWND hwnd);

// Paints the window's bars into a DC whose origin is the window's top-left.
void PaintWindowScrollBars(HWND hwnd, HDC windowDc);

// SetScrollInfo and friends for SB_HORZ / SB_VERT.
int SetWindowScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw);
BOOL GetWindowScrollInfo(HWND hwnd, int bar, SCROLLINFO& info);
BOOL ShowWindowScrollBar(HWND hwnd, int bar, bool show);
BOOL EnableWindowScrollBar(HWND hwnd, int bar, UINT arrows);
BOOL GetWindowScrollBarInfo(HWND hwnd, int bar, SCROLLBARINFO& info);

// Puts the scroll bar handling in front of DefWindowProc's current handlers
// for the non-client messages. Call again after those handlers were
// replaced (installing the painting code registers its own); a second call
// with nothing replaced does nothing.
void InstallWindowScrollBars();

} // namespace win::controls
