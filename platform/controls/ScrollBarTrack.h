#pragma once
// Mouse tracking of a pressed scroll bar, shared by the control and windows'
// own bars. A press on an arrow or a page area scrolls at once, again after
// a first delay and then at the repeat rate while the mouse stays on that
// part; a press on the thumb drags it, reporting SB_THUMBTRACK on every new
// position and SB_THUMBPOSITION on release. SB_ENDSCROLL closes every press.
// The loop runs with the mouse captured and offers its messages to the
// WH_MSGFILTER hooks with MSGF_SCROLLBAR.
#include <functional>

#include "platform/controls/ScrollBarModel.h"

namespace win::controls {

// What the painting of a bar needs besides its values.
struct ScrollBarState {
    ScrollValues values;
    UINT disabledArrows = ESB_ENABLE_BOTH;
    ScrollPart pressed = ScrollPart::None;
    bool tracking = false; // the thumb is being dragged
    int trackPos = 0;      // its position meanwhile
    int ThumbPos() const { return tracking ? trackPos : values.pos; }
};

constexpr UINT kScrollFirstDelay = 200; // ms before an arrow or page press repeats
constexpr UINT kScrollRepeatDelay = 50; // ms between repeats
constexpr UINT_PTR kScrollTimerId = 0xFFFA;

// Where the bar lives. The accessors are asked again at every step, since
// a notification may move, change or destroy the window.
struct ScrollBarSite {
    HWND hwnd = nullptr; // takes the capture and the repeat timer
    bool vertical = false;
    HWND notify = nullptr;                  // receives WM_HSCROLL / WM_VSCROLL
    LPARAM control = 0;                     // their lParam: the control's handle, 0 for a window's bar
    std::function<ScrollBarState*()> state; // null once the bar is gone
    std::function<Rect()> screenRect;       // the bar in screen coordinates
    std::function<void()> repaint;
};

ScrollGeometry GeometryOf(const ScrollBarState& state, const Rect& bar, bool vertical, bool enabled);
// The scroll code a press on a part sends (SB_LINEUP ... SB_PAGEDOWN).
WORD ScrollCodeOf(ScrollPart part);
// Runs the press at `screenPoint` to its release. Returns at once when the
// point is on no live part (a disabled arrow, a bar that does not scroll).
void TrackScrollBar(const ScrollBarSite& site, Point screenPoint);

} // namespace win::controls
