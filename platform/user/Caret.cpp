// The caret: one per thread, owned by one window, drawn by inverting its
// rectangle in the window's client area and blinking on a timer. HideCaret
// and ShowCaret count, as on Win32: it shows only when every HideCaret has
// been matched.
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

constexpr UINT_PTR kBlinkTimer = 0xC0DE;

struct Caret {
    HWND owner = nullptr;
    Rect rect;         // client coordinates
    bool gray = false; // made with bitmap 1: a grey caret
    int hideCount = 0;
    bool drawn = false; // currently inverted on the window
    UINT blinkTime = 530;
};

Caret& TheCaret() {
    static Caret caret;
    return caret;
}

void Invert() {
    Caret& c = TheCaret();
    HDC hdc = GetDC(c.owner);
    if (!hdc) return;
    if (c.gray) {
        HGDIOBJ old = SelectObject(hdc, GetStockObject(GRAY_BRUSH));
        PatBlt(hdc, c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(), PATINVERT);
        SelectObject(hdc, old);
    } else {
        PatBlt(hdc, c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(), DSTINVERT);
    }
    ReleaseDC(c.owner, hdc);
    c.drawn = !c.drawn;
}

void EraseIfDrawn() {
    if (TheCaret().drawn) Invert();
}

void Blink(HWND, UINT, UINT_PTR, DWORD) {
    Caret& c = TheCaret();
    if (c.owner && c.hideCount == 0) Invert();
}

void StartBlinking() {
    Caret& c = TheCaret();
    SetTimer(c.owner, kBlinkTimer, c.blinkTime, Blink);
}

bool OwnsCaret(HWND hwnd) {
    Caret& c = TheCaret();
    return c.owner && (!hwnd || hwnd == c.owner) && IsWindow(c.owner);
}

} // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    DestroyCaret();
    Caret& c = TheCaret();
    c.owner = hwnd;
    c.gray = reinterpret_cast<uintptr_t>(bitmap) == 1;
    c.rect = {0, 0, width > 0 ? width : GetSystemMetrics(SM_CXBORDER),
              height > 0 ? height : GetSystemMetrics(SM_CYBORDER)};
    c.hideCount = 1;
    c.drawn = false;
    return TRUE;
}

BOOL DestroyCaret() {
    Caret& c = TheCaret();
    if (!c.owner) return FALSE;
    if (IsWindow(c.owner)) {
        EraseIfDrawn();
        KillTimer(c.owner, kBlinkTimer);
    }
    UINT blink = c.blinkTime;
    c = Caret{};
    c.blinkTime = blink;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    if (!OwnsCaret(hwnd)) return FALSE;
    Caret& c = TheCaret();
    if (c.hideCount == 0) return TRUE;
    if (--c.hideCount == 0) {
        Invert();
        StartBlinking();
    }
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    if (!OwnsCaret(hwnd)) return FALSE;
    EraseIfDrawn();
    ++TheCaret().hideCount;
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    Caret& c = TheCaret();
    if (!OwnsCaret(nullptr)) return FALSE;
    bool wasDrawn = c.drawn;
    EraseIfDrawn();
    c.rect = Rect::FromSize(x, y, c.rect.Width(), c.rect.Height());
    if (wasDrawn || c.hideCount == 0) {
        Invert();
        StartBlinking(); // a moved caret shows at once and starts its period again
    }
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    if (!point || !OwnsCaret(nullptr)) return FALSE;
    *point = {TheCaret().rect.left, TheCaret().rect.top};
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return TheCaret().blinkTime;
}

BOOL SetCaretBlinkTime(UINT milliseconds) {
    TheCaret().blinkTime = milliseconds;
    if (OwnsCaret(nullptr) && TheCaret().hideCount == 0) StartBlinking();
    return TRUE;
}

namespace user {

// A window that goes away takes its caret with it.
void DropCaretOf(HWND hwnd) {
    if (TheCaret().owner == hwnd) {
        UINT blink = TheCaret().blinkTime;
        TheCaret() = Caret{};
        TheCaret().blinkTime = blink;
    }
}

} // namespace user
} // namespace win
