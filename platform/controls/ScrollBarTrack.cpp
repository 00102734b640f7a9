/*
 * Runs the modal mouse loop for a press on a scroll bar. TrackScrollBar lays the bar out with
 * GeometryOf, finds the pressed part and drops presses on disabled arrows or disabled bars.
 * Otherwise it builds a Tracker, starts it and runs the message loop with Tracker::OnMessage as
 * the pre-translate hook until Tracker::Done. The Tracker writes the pressed part, the tracking
 * flag and trackPos into the ScrollBarState. It fetches that state anew through the site at each
 * step, because any notification may change or destroy the bar. Finish runs on button-up and again
 * after the loop; its flag makes the second call do nothing.
 */
#include "platform/controls/ScrollBarTrack.h"

#include <cstdlib>

#include "platform/user/MessageLoop.h"

namespace win::controls {
namespace {

// Dragging the thumb this many bar widths away across the bar puts it back
// where it started, until the mouse comes near again.
constexpr int kThumbSnapBack = 4;

// Offset of p from the bar's top (left) edge, in the same screen coordinates as the bar.
int Along(const Rect& bar, bool vertical, Point p) {
    return vertical ? p.y - bar.top : p.x - bar.left;
}

// Distance of p outside the bar across its thickness, or 0 when inside. For a vertical bar with
// left 100 and right 117: x 95 gives 5, x 117 gives 1, and x 110 gives 0.
int Across(const Rect& bar, bool vertical, Point p) {
    int from = vertical ? bar.left : bar.top, to = vertical ? bar.right : bar.bottom;
    int at = vertical ? p.x : p.y;
    if (at < from) return from - at;
    if (at >= to) return at - to + 1;
    return 0;
}

int Thickness(const Rect& bar, bool vertical) {
    return vertical ? bar.Width() : bar.Height();
}

// Client-area mouse messages carry client coordinates and are converted to screen coordinates.
// WM_NCMOUSEMOVE lies outside WM_MOUSEFIRST..WM_MOUSELAST and already carries screen coordinates.
Point ScreenPointOf(const MSG& msg) {
    Point p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &p);
    return p;
}

class Tracker {
  public:
    // grab is the press's offset from the thumb's top, kept so the thumb stays under the same
    // point of the mouse while it is dragged.
    Tracker(const ScrollBarSite& site, ScrollPart part, int grab) : site_(site), part_(part), grab_(grab) {}

    void Start() {
        SetCapture(site_.hwnd);
        ScrollBarState* st = site_.state();
        // A thumb press sends no scroll code at first. It only starts tracking at the current
        // position and remembers that position for snap-back.
        if (part_ == ScrollPart::Thumb) {
            st->tracking = true;
            st->trackPos = st->values.pos;
            startPos_ = st->values.pos;
            site_.repaint();
            return;
        }
        st->pressed = part_;
        site_.repaint();
        // An arrow or page press scrolls once at once. The timer then waits kScrollFirstDelay
        // before repeating.
        Notify(ScrollCodeOf(part_), 0);
        SetTimer(site_.hwnd, kScrollTimerId, kScrollFirstDelay, nullptr);
    }

    // The loop ends after Finish, when another window takes the capture, or when the bar's state
    // is gone.
    bool Done() const { return done_ || GetCapture() != site_.hwnd || !site_.state(); }

    bool OnMessage(MSG& msg) {
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: OnMove(ScreenPointOf(msg)); return true;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: Finish(); return true;
        case WM_TIMER:
            // Timers of other windows or with other ids are not handled here.
            if (msg.hwnd != site_.hwnd || msg.wParam != kScrollTimerId) return false;
            OnTimer();
            return true;
        default: return false;
        }
    }

    void Finish() {
        // Finish can run twice (from WM_LBUTTONUP inside the loop and after it); only the first
        // call notifies.
        if (finished_) return;
        finished_ = true;
        done_ = true;
        KillTimer(site_.hwnd, kScrollTimerId);
        // SB_THUMBPOSITION carries the last tracked position and is sent before tracking is
        // cleared.
        if (ScrollBarState* st = site_.state(); st && st->tracking) Notify(SB_THUMBPOSITION, st->trackPos);
        if (ScrollBarState* st = site_.state()) {
            st->tracking = false;
            st->pressed = ScrollPart::None;
        }
        if (GetCapture() == site_.hwnd) ReleaseCapture();
        // SB_ENDSCROLL is sent for every press: arrow, page or thumb.
        Notify(SB_ENDSCROLL, 0);
        if (site_.state()) site_.repaint();
    }

  private:
    void Notify(WORD code, int pos) {
        // The receiver may have been destroyed by an earlier notification.
        if (!IsWindow(site_.notify)) return;
        // The position travels in the high word of wParam, so only its low 16 bits reach the
        // receiver.
        SendMessage(site_.notify, site_.vertical ? WM_VSCROLL : WM_HSCROLL,
                    MAKEWPARAM(code, static_cast<WORD>(pos)), site_.control);
    }

    // The layout is recomputed on each call because the bar's rectangle, values or enabled state
    // can change between messages.
    ScrollGeometry Geometry(const ScrollBarState& st, const Rect& bar) const {
        return GeometryOf(st, bar, site_.vertical, IsWindowEnabled(site_.hwnd) != 0);
    }

    void OnMove(Point p) {
        // last_ is kept so a timer tick can test the latest mouse point even when the mouse has
        // not moved since.
        last_ = p;
        ScrollBarState* st = site_.state();
        if (!st) return;
        Rect bar = site_.screenRect();
        if (part_ == ScrollPart::Thumb) {
            DragThumb(*st, bar, p);
            return;
        }
        ShowPressed(*st, bar, p);
    }

    // The part keeps its pressed look only while the mouse is on it.
    void ShowPressed(ScrollBarState& st, const Rect& bar, Point p) {
        // The press counts as on its part only inside the bar's thickness and on the same part. As
        // a page press moves the thumb toward the mouse, the thumb reaches the point, the hit part
        // changes, and the repeats stop.
        bool on = Across(bar, site_.vertical, p) == 0 &&
                  HitScrollPart(Geometry(st, bar), Along(bar, site_.vertical, p)) == part_;
        ScrollPart shown = on ? part_ : ScrollPart::None;
        if (shown == st.pressed) return;
        st.pressed = shown;
        site_.repaint();
    }

    void DragThumb(ScrollBarState& st, const Rect& bar, Point p) {
        int pos = startPos_;
        // Within four bar thicknesses across (68 pixels for a 17-pixel bar), the position follows
        // the mouse. Farther out it returns to startPos_.
        if (Across(bar, site_.vertical, p) <= kThumbSnapBack * Thickness(bar, site_.vertical))
            pos = PositionFromThumb(Geometry(st, bar), st.values, Along(bar, site_.vertical, p) - grab_);
        // No repaint or SB_THUMBTRACK is sent while the position is unchanged.
        if (pos == st.trackPos) return;
        st.trackPos = pos;
        site_.repaint();
        Notify(SB_THUMBTRACK, pos);
    }

    void OnTimer() {
        // The first tick comes after kScrollFirstDelay. Calling SetTimer again with the same id
        // replaces it, so later ticks come at kScrollRepeatDelay.
        if (!repeating_) {
            repeating_ = true;
            SetTimer(site_.hwnd, kScrollTimerId, kScrollRepeatDelay, nullptr);
        }
        ScrollBarState* st = site_.state();
        if (!st) return;
        // A page press stops once the thumb has reached the mouse.
        ShowPressed(*st, site_.screenRect(), last_);
        // A repeat is sent only while the mouse is still on the pressed part.
        if (st->pressed == part_) Notify(ScrollCodeOf(part_), 0);
    }

    ScrollBarSite site_;
    ScrollPart part_;
    int grab_;
    int startPos_ = 0;
    Point last_;
    bool repeating_ = false;
    bool done_ = false;
    bool finished_ = false;

  public:
    // SetLast seeds last_ with the press point, so a tick that comes before any mouse move tests
    // that point.
    void SetLast(Point p) { last_ = p; }
};

} // namespace

// The bar is laid out as not live when its window is disabled or both of its arrows are disabled.
ScrollGeometry GeometryOf(const ScrollBarState& state, const Rect& bar, bool vertical, bool enabled) {
    int length = vertical ? bar.Height() : bar.Width();
    bool live = enabled && state.disabledArrows != ESB_DISABLE_BOTH;
    // ThumbPos gives trackPos during a drag, so the layout follows the dragged thumb.
    return LayOutScrollBar(length, Thickness(bar, vertical), state.values, state.ThumbPos(), live);
}

WORD ScrollCodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    // The thumb (and None) map to SB_THUMBTRACK.
    default: return SB_THUMBTRACK;
    }
}

void TrackScrollBar(const ScrollBarSite& site, Point screenPoint) {
    ScrollBarState* st = site.state();
    if (!st) return;
    Rect bar = site.screenRect();
    ScrollGeometry g = GeometryOf(*st, bar, site.vertical, IsWindowEnabled(site.hwnd) != 0);
    int along = Along(bar, site.vertical, screenPoint);
    ScrollPart part = HitScrollPart(g, along);
    if (part == ScrollPart::None) return;
    // A press on a disabled arrow returns before taking the capture or sending anything.
    if ((part == ScrollPart::LineUp && (st->disabledArrows & ESB_DISABLE_LTUP)) ||
        (part == ScrollPart::LineDown && (st->disabledArrows & ESB_DISABLE_RTDN)))
        return;
    // Arrows of a bar without a thumb still scroll (and notify), as on Win32;
    // a disabled bar has no live part at all.
    if (!IsWindowEnabled(site.hwnd) || st->disabledArrows == ESB_DISABLE_BOTH) return;
    // For example, a press at 60 with thumbStart 50 gives grab 10; a later mouse at 90 places the
    // thumb's top at 80.
    Tracker tracker(site, part, along - g.thumbStart);
    tracker.SetLast(screenPoint);
    tracker.Start();
    user::LoopOptions options;
    options.filterCode = MSGF_SCROLLBAR;
    options.preTranslate = [&tracker](MSG& msg) { return tracker.OnMessage(msg); };
    user::RunMessageLoop([&tracker] { return tracker.Done(); }, options);
    // Finish also covers loop exits without a button-up, such as loss of the capture.
    tracker.Finish();
}

} // namespace win::controls
