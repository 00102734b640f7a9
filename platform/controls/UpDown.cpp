// The up-down control ("msctls_updown32"): two arrow buttons that step a
// position within a range, with an optional buddy window that shows the
// position (UDS_SETBUDDYINT), is placed beside it (UDS_ALIGNRIGHT / LEFT)
// and passes on its arrow keys (UDS_ARROWKEYS). Each step asks the parent
// first (UDN_DELTAPOS, which may veto it), then reports the new position
// with WM_VSCROLL (WM_HSCROLL for UDS_HORZ) and SB_THUMBPOSITION; the end
// of a press or key brings SB_ENDSCROLL. A held arrow repeats on a timer
// and speeds up by the acceleration table.
// Not done yet: UDS_HOTTRACK highlighting, hexadecimal with thousands
// separators, the buddy's mouse wheel.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/ListControlsCommon.h"
#include "platform/controls/UpDownApi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/user/Subclass.h"

namespace win {

namespace {

// Scroll codes placed in the low word of WM_VSCROLL or WM_HSCROLL, one after each step and one at
// the end of a press or key.
constexpr WORD kSbThumbPosition = 4;
constexpr WORD kSbEndScroll = 8;
// The first step happens on the press itself, the next 500 ms later, then one every 100 ms.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatDelay = 500;
constexpr UINT kRepeatDelay = 100;

enum class Part { None, Increment, Decrement };

// Allocated at WM_NCCREATE, its pointer is kept in extra window bytes at offset 0 and deleted at
// WM_NCDESTROY. lower may exceed upper, so every range use takes min and max, and "increment"
// means toward upper.
struct UpDownState {
    HWND hwnd = nullptr;
    HWND buddy = nullptr;
    int lower = 100; // Win32's default range runs from 100 down to 0
    int upper = 0;
    int pos = 0;
    int base = 10;
    // Entries are {nSec, nInc}: step 1 from the start, 5 after 2 s held, 20 after 5 s.
    std::vector<UDACCEL> accel{{0, 1}, {2, 5}, {5, 20}};
    Part pressed = Part::None;
    bool overPressed = false; // the mouse is over the pressed arrow
    // The start of the current hold, set by a mouse press or by the first buddy key-down.
    // AccelStep measures from it.
    DWORD pressTime = 0;
    bool keyStep = false; // a buddy arrow key is held
};

UpDownState* StateOf(HWND hwnd) {
    return reinterpret_cast<UpDownState*>(GetWindowLongPtr(hwnd, 0));
}

DWORD StyleOf(const UpDownState& s) {
    return static_cast<DWORD>(GetWindowLong(s.hwnd, GWL_STYLE));
}

bool Horizontal(const UpDownState& s) {
    return (StyleOf(s) & UDS_HORZ) != 0;
}

// The increment arrow is the upper (right) half; the decrement the other.
Rect PartRect(const UpDownState& s, Part part) {
    RECT rc;
    GetClientRect(s.hwnd, &rc);
    if (Horizontal(s)) {
        int mid = rc.right / 2;
        return part == Part::Increment ? Rect{mid, 0, rc.right, rc.bottom} : Rect{0, 0, mid, rc.bottom};
    }
    int mid = rc.bottom / 2;
    return part == Part::Increment ? Rect{0, 0, rc.right, mid} : Rect{0, mid, rc.right, rc.bottom};
}

Part PartAt(const UpDownState& s, Point p) {
    if (PartRect(s, Part::Increment).Contains(p)) return Part::Increment;
    if (PartRect(s, Part::Decrement).Contains(p)) return Part::Decrement;
    return Part::None;
}

int Clamp(const UpDownState& s, int value) {
    return std::clamp(value, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}

// Hex casts to unsigned, so -1 shows as 0xFFFFFFFF, and hex gets no separators. Decimal adds a
// comma every three digits from the right, e.g. 1234567 becomes 1,234,567, unless UDS_NOTHOUSANDS.
std::string FormatPos(const UpDownState& s, int value) {
    if (s.base == 16) {
        char buffer[16];
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<unsigned>(value), 16).ptr;
        std::string hex(buffer, end);
        for (char& c : hex)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return "0x" + hex;
    }
    std::string digits = std::to_string(std::abs(static_cast<long>(value)));
    if (!(StyleOf(s) & UDS_NOTHOUSANDS))
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

// The buddy's text as a position; false when it is not a number in range.
bool ReadBuddy(const UpDownState& s, int* value) {
    std::string text = GetWindowTextString(s.buddy);
    // Commas are removed first, so decimal text written by FormatPos reads back. The 0x prefix is
    // accepted only in base 16. The text must be non-empty after any prefix and consumed fully. On
    // failure *value is left untouched.
    std::erase(text, ',');
    int base = s.base;
    size_t start = 0;
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) start = 2;
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), parsed, base);
    if (error != std::errc() || end != text.data() + text.size() || text.size() == start) return false;
    if (parsed != Clamp(s, parsed)) return false;
    *value = parsed;
    return true;
}

void ShowInBuddy(UpDownState& s) {
    if (s.buddy && (StyleOf(s) & UDS_SETBUDDYINT)) SetWindowText(s.buddy, FormatPos(s, s.pos).c_str());
}

// The position is cut to 16 bits in the high word; a parent needing the full range must ask with
// UDM_GETPOS32.
void NotifyScroll(UpDownState& s, WORD code) {
    HWND parent = GetParent(s.hwnd);
    if (!parent) return;
    UINT message = Horizontal(s) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(parent, message, MAKEWPARAM(code, static_cast<WORD>(s.pos)),
                reinterpret_cast<LPARAM>(s.hwnd));
}

// The last entry in table order whose threshold has passed wins, and the result is never below 1.
// Example: held 3000 ms passes 0 s and 2 s, giving 5.
int AccelStep(const UpDownState& s, DWORD heldMs) {
    UINT inc = 1;
    for (const UDACCEL& a : s.accel)
        if (heldMs >= a.nSec * 1000) inc = a.nInc;
    return static_cast<int>(std::max<UINT>(inc, 1));
}

// UDN_DELTAPOS; true when the parent vetoes the step.
bool AskParent(UpDownState& s, NMUPDOWN& nm) {
    HWND parent = GetParent(s.hwnd);
    if (!parent) return false;
    nm.hdr.hwndFrom = s.hwnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(s.hwnd));
    nm.hdr.code = UDN_DELTAPOS;
    return SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) != 0;
}

// One step toward the upper end (increment) or the lower end.
void Step(UpDownState& s, Part part, int amount) {
    int current = s.pos;
    // Steps from the buddy's text, so a number typed there is the start. Unreadable text leaves
    // s.pos as the start.
    if (s.buddy && (StyleOf(s) & UDS_SETBUDDYINT)) ReadBuddy(s, &current);
    // With the default range 100..0, increment moves toward 0 and so subtracts.
    bool towardUpper = (part == Part::Increment) == (s.upper >= s.lower);
    int delta = towardUpper ? amount : -amount;
    NMUPDOWN nm;
    nm.iPos = current;
    nm.iDelta = delta;
    if (AskParent(s, nm)) return;
    // The parent may destroy the control while handling UDN_DELTAPOS.
    if (!IsWindow(s.hwnd)) return;
    int target = current + nm.iDelta;
    int low = std::min(s.lower, s.upper), high = std::max(s.lower, s.upper);
    // Wrapping jumps to the opposite end; it is not modular. With range 0..10, pos 9 and step 5,
    // wrap gives 0 and no wrap gives 10.
    if ((StyleOf(s) & UDS_WRAP) && (target > high || target < low)) target = target > high ? low : high;
    s.pos = std::clamp(target, low, high);
    // At an end without wrap nothing changes, so neither the buddy nor the parent hears anything.
    if (s.pos == current) return;
    ShowInBuddy(s);
    NotifyScroll(s, kSbThumbPosition);
}

// ref carries the up-down's handle. The keys are acted on only while that window exists, still
// names this buddy and is enabled. Handled keys are swallowed, so the buddy itself never sees
// them.
LRESULT BuddySubclass(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    HWND updown = reinterpret_cast<HWND>(ref);
    UpDownState* s = IsWindow(updown) ? StateOf(updown) : nullptr;
    if (s && s->buddy == buddy && IsWindowEnabled(updown)) {
        WPARAM inc = Horizontal(*s) ? VK_RIGHT : VK_UP;
        WPARAM dec = Horizontal(*s) ? VK_LEFT : VK_DOWN;
        if (message == WM_KEYDOWN && (wParam == inc || wParam == dec)) {
            // Only the first key-down of a hold starts the clock; auto-repeat key-downs then
            // accelerate through AccelStep.
            if (!s->keyStep) s->pressTime = GetTickCount();
            s->keyStep = true;
            Step(*s, wParam == inc ? Part::Increment : Part::Decrement,
                 AccelStep(*s, GetTickCount() - s->pressTime));
            return 0;
        }
        // keyStep ensures SB_ENDSCROLL is sent once per hold, and only for a hold that began here.
        if (message == WM_KEYUP && (wParam == inc || wParam == dec) && s->keyStep) {
            s->keyStep = false;
            NotifyScroll(*s, kSbEndScroll);
            return 0;
        }
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(buddy, BuddySubclass, reinterpret_cast<UINT_PTR>(updown));
    return DefSubclassProc(buddy, message, wParam, lParam);
}

// Moves the up-down beside its buddy, which gives up the room.
void AlignWithBuddy(UpDownState& s) {
    DWORD style = StyleOf(s);
    if (!(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) || !s.buddy) return;
    RECT buddyRect, own;
    GetWindowRect(s.buddy, &buddyRect);
    GetWindowRect(s.hwnd, &own);
    HWND parent = GetParent(s.buddy);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&buddyRect), 2);
    int width = own.right - own.left;
    int height = buddyRect.bottom - buddyRect.top;
    int buddyWidth = std::max(0, static_cast<int>(buddyRect.right - buddyRect.left) - width);
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(s.buddy, buddyRect.left, buddyRect.top, buddyWidth, height, TRUE);
        MoveWindow(s.hwnd, buddyRect.left + buddyWidth, buddyRect.top, width, height, TRUE);
    } else {
        MoveWindow(s.buddy, buddyRect.left + width, buddyRect.top, buddyWidth, height, TRUE);
        MoveWindow(s.hwnd, buddyRect.left, buddyRect.top, width, height, TRUE);
    }
}

// The old buddy's subclass is removed before switching. An invalid handle leaves no buddy. The
// subclass id and ref are both the up-down's handle, so several up-downs sharing a buddy do not
// collide. Returns the previous buddy.
HWND SetBuddy(UpDownState& s, HWND buddy) {
    HWND old = s.buddy;
    if (old && IsWindow(old)) RemoveWindowSubclass(old, BuddySubclass, reinterpret_cast<UINT_PTR>(s.hwnd));
    s.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (!s.buddy) return old;
    if (StyleOf(s) & UDS_ARROWKEYS)
        SetWindowSubclass(s.buddy, BuddySubclass, reinterpret_cast<UINT_PTR>(s.hwnd),
                          reinterpret_cast<DWORD_PTR>(s.hwnd));
    AlignWithBuddy(s);
    return old;
}

void PaintUpDown(HWND hwnd, HDC dc) {
    UpDownState* s = StateOf(hwnd);
    if (!s) return;
    // Both arrows look inactive when either the control or its buddy is disabled.
    bool disabled = !IsWindowEnabled(hwnd) || (s->buddy && !IsWindowEnabled(s->buddy));
    bool horizontal = Horizontal(*s);
    for (Part part : {Part::Increment, Part::Decrement}) {
        RECT r = PartRect(*s, part);
        UINT state = part == Part::Increment ? (horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLUP)
                                             : (horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLDOWN);
        if (s->pressed == part && s->overPressed) state |= DFCS_PUSHED;
        if (disabled) state |= DFCS_INACTIVE;
        DrawFrameControl(dc, &r, DFC_SCROLL, state);
    }
}

Point PointOf(LPARAM lParam) {
    return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT OnLButtonDown(UpDownState& s, LPARAM lParam) {
    Part part = PartAt(s, PointOf(lParam));
    // Presses outside both arrows, or during a press already held, are ignored.
    if (part == Part::None || s.pressed != Part::None) return 0;
    // Focus goes to the buddy so that its keys, and UDS_ARROWKEYS stepping, continue from there.
    if (s.buddy && GetFocus() != s.buddy) SetFocus(s.buddy);
    s.pressed = part;
    s.overPressed = true;
    s.pressTime = GetTickCount();
    SetCapture(s.hwnd);
    controls::Redraw(s.hwnd);
    Step(s, part, AccelStep(s, 0));
    SetTimer(s.hwnd, kRepeatTimer, kFirstRepeatDelay, nullptr);
    return 0;
}

LRESULT OnMouseMove(UpDownState& s, LPARAM lParam) {
    if (s.pressed == Part::None) return 0;
    // The redraw happens only when the mouse crosses the arrow's edge. The timer keeps running off
    // the arrow, but OnTimer skips the steps.
    bool over = PartAt(s, PointOf(lParam)) == s.pressed;
    if (over != s.overPressed) {
        s.overPressed = over;
        controls::Redraw(s.hwnd);
    }
    return 0;
}

void EndPress(UpDownState& s) {
    // The guard makes a second call harmless. OnLButtonUp's ReleaseCapture triggers
    // WM_CAPTURECHANGED, which ends the press first, so SB_ENDSCROLL is sent once.
    if (s.pressed == Part::None) return;
    s.pressed = Part::None;
    KillTimer(s.hwnd, kRepeatTimer);
    controls::Redraw(s.hwnd);
    NotifyScroll(s, kSbEndScroll);
}

LRESULT OnLButtonUp(UpDownState& s) {
    if (GetCapture() == s.hwnd) ReleaseCapture();
    EndPress(s);
    return 0;
}

LRESULT OnTimer(UpDownState& s, WPARAM id) {
    if (id != kRepeatTimer || s.pressed == Part::None) return 0;
    SetTimer(s.hwnd, kRepeatTimer, kRepeatDelay, nullptr);
    if (s.overPressed) Step(s, s.pressed, AccelStep(s, GetTickCount() - s.pressTime));
    return 0;
}

// The position is clamped to the new range, but the buddy's text is not rewritten.
LRESULT OnSetRange32(UpDownState& s, int lower, int upper) {
    s.lower = lower;
    s.upper = upper;
    s.pos = Clamp(s, s.pos);
    return 0;
}

LRESULT OnSetPos(UpDownState& s, int value) {
    int old = s.pos;
    s.pos = Clamp(s, value);
    ShowInBuddy(s);
    return old;
}

// The position, read again from the buddy's text when it shows it.
int CurrentPos(UpDownState& s, bool* error) {
    *error = false;
    if (s.buddy && (StyleOf(s) & UDS_SETBUDDYINT)) {
        int value = s.pos;
        if (ReadBuddy(s, &value))
            s.pos = value;
        else
            *error = true;
    }
    return s.pos;
}

LRESULT OnGetPos32(UpDownState& s, LPARAM lParam) {
    bool error = false;
    int pos = CurrentPos(s, &error);
    if (auto* out = reinterpret_cast<BOOL*>(lParam)) *out = error ? TRUE : FALSE;
    return pos;
}

LRESULT OnGetPos(UpDownState& s) {
    bool error = false;
    int pos = CurrentPos(s, &error);
    // The low word is the position cut to 16 bits; the high word is 1 when the buddy could not be
    // read.
    return MAKELONG(static_cast<WORD>(pos), error ? 1 : 0);
}

LRESULT OnGetRange32(UpDownState& s, WPARAM wParam, LPARAM lParam) {
    if (auto* lower = reinterpret_cast<int*>(wParam)) *lower = s.lower;
    if (auto* upper = reinterpret_cast<int*>(lParam)) *upper = s.upper;
    return 0;
}

LRESULT OnSetBase(UpDownState& s, WPARAM base) {
    // Only bases 10 and 16 are accepted. Anything else returns 0 and keeps the base.
    if (base != 10 && base != 16) return 0;
    int old = s.base;
    s.base = static_cast<int>(base);
    ShowInBuddy(s);
    return old;
}

// Replaces the whole table with count entries. A null table or a count of 0 returns FALSE and
// keeps the old one.
LRESULT OnSetAccel(UpDownState& s, WPARAM count, LPARAM lParam) {
    auto* table = reinterpret_cast<const UDACCEL*>(lParam);
    if (!table || count == 0) return FALSE;
    s.accel.assign(table, table + count);
    return TRUE;
}

// Copies at most count entries, but always returns the table's full size.
LRESULT OnGetAccel(UpDownState& s, WPARAM count, LPARAM lParam) {
    auto* table = reinterpret_cast<UDACCEL*>(lParam);
    size_t n = std::min(static_cast<size_t>(count), s.accel.size());
    if (table) std::copy_n(s.accel.begin(), n, table);
    return static_cast<LRESULT>(s.accel.size());
}

LRESULT OnCreate(UpDownState& s) {
    // UDS_AUTOBUDDY takes the window just before this one in z-order.
    if (StyleOf(s) & UDS_AUTOBUDDY) SetBuddy(s, GetWindow(s.hwnd, GW_HWNDPREV));
    return 0;
}

LRESULT UpDownMessages(UpDownState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case UDM_SETRANGE:
        // The high word is lower and the low word upper, each signed 16 bits; UDM_GETRANGE packs
        // them back the same way.
        return OnSetRange32(s, static_cast<int16_t>(HIWORD(lParam)), static_cast<int16_t>(LOWORD(lParam)));
    case UDM_GETRANGE: return MAKELONG(static_cast<WORD>(s.upper), static_cast<WORD>(s.lower));
    case UDM_SETRANGE32: return OnSetRange32(s, static_cast<int>(wParam), static_cast<int>(lParam));
    case UDM_GETRANGE32: return OnGetRange32(s, wParam, lParam);
    case UDM_SETPOS: return OnSetPos(s, static_cast<int16_t>(LOWORD(lParam)));
    case UDM_SETPOS32: return OnSetPos(s, static_cast<int>(lParam));
    case UDM_GETPOS: return OnGetPos(s);
    case UDM_GETPOS32: return OnGetPos32(s, lParam);
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(SetBuddy(s, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s.buddy);
    case UDM_SETBASE: return OnSetBase(s, wParam);
    case UDM_GETBASE: return s.base;
    case UDM_SETACCEL: return OnSetAccel(s, wParam, lParam);
    case UDM_GETACCEL: return OnGetAccel(s, wParam, lParam);
    }
    return DefWindowProc(s.hwnd, message, wParam, lParam);
}

LRESULT WindowMessages(UpDownState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(s);
    // Removes the buddy's subclass while both windows are still valid.
    case WM_DESTROY: SetBuddy(s, nullptr); return 0;
    case WM_PAINT: return controls::PaintMessage(s.hwnd, wParam, PaintUpDown);
    case WM_PRINTCLIENT: return controls::PaintMessage(s.hwnd, wParam, PaintUpDown);
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(s, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(s, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(s);
    case WM_CAPTURECHANGED: EndPress(s); return 0;
    case WM_TIMER: return OnTimer(s, wParam);
    case WM_ENABLE: controls::Redraw(s.hwnd); return 0;
    }
    return UpDownMessages(s, message, wParam, lParam);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages for an invalid handle return 0 without touching any state.
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) {
        auto* s = new UpDownState;
        s->hwnd = hwnd;
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    UpDownState* s = StateOf(hwnd);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        delete s;
        // Clearing the slot sends any later message to DefWindowProc instead of the freed state.
        SetWindowLongPtr(hwnd, 0, 0);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return WindowMessages(*s, message, wParam, lParam);
}

} // namespace

void RegisterUpDownClass() {
    WNDCLASS wc;
    // CS_GLOBALCLASS lets other modules create the class by name. CS_DBLCLKS delivers the double
    // clicks that OnLButtonDown treats as presses. cbWndExtra holds the state pointer.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = UpDownProc;
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "msctls_updown32";
    RegisterClass(&wc);
}

} // namespace win
