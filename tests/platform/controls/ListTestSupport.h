/*
 * Tests derive their fixture from ListControlTest, whose SetUp puts the window layer on a
 * ManualClock, registers the recording parent class and empties the shared Notices log before
 * creating the parent. Input helpers feed the input router and then call Pump, so every message
 * the input causes has been dispatched before the test looks at state. ListTestParentProc appends
 * each control's WM_COMMAND and scroll messages to Notices, and CommandCodes filters them for one
 * window; ParentHook lets a test answer a message first. Time moves only through Advance or the
 * clock, so timers and double-click intervals are under the test's control. Picture, PixelAt and
 * SysPixel turn a painted control into comparable pixel values.
 */
#pragma once
// Fixture for the list box, combo box and up-down tests: a fresh window
// layer on a manual clock, a visible parent window that records the
// notifications it gets, synthetic mouse and keyboard input through the
// input router, and pictures of a control painted into a memory DC.
// When no "edit" class is registered yet, a small stand-in edit is: it
// keeps its text and selection and sends EN_UPDATE / EN_CHANGE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/support/GoldenPicture.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/PngFile.h"
#include "platform/user/Clock.h"
#include "platform/user/Input.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

namespace win::list_test {

// The defaulted == compares every field, so whole vectors of notices can be compared; fields a
// message does not fill stay zero, e.g. a WM_COMMAND notice sets only message, code and from.
struct Notice {
    UINT message = 0; // WM_COMMAND, WM_NOTIFY, WM_VSCROLL, WM_HSCROLL
    UINT code = 0;    // the notification code, or the scroll request
    HWND from = nullptr;
    int position = 0; // scroll position, or NMUPDOWN::iPos
    int delta = 0;    // NMUPDOWN::iDelta
    friend bool operator==(const Notice&, const Notice&) = default;
};

// A function-local static shared by every test in the process, which is why SetUp and TearDown
// both clear it.
inline std::vector<Notice>& Notices() {
    static std::vector<Notice> notices;
    return notices;
}

// Codes of the WM_COMMAND notices from one window, in order.
inline std::vector<UINT> CommandCodes(HWND from) {
    std::vector<UINT> codes;
    for (const Notice& n : Notices())
        if (n.message == WM_COMMAND && n.from == from) codes.push_back(n.code);
    return codes;
}

// Lets a test look at the parent's notices as they arrive.
using NoticeHook = LRESULT (*)(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);
// A hook's nonzero answer is returned as the parent's result; an answer of zero falls through to
// DefWindowProc.
inline NoticeHook& ParentHook() {
    static NoticeHook hook = nullptr;
    return hook;
}

inline LRESULT ListTestParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero lParam marks a message sent by a control window; commands without one are not
    // recorded.
    if (message == WM_COMMAND && lParam)
        Notices().push_back({message, HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    // HIWORD is read as int16_t so a negative position survives, e.g. 0xFFFF becomes -1 rather
    // than 65535.
    if ((message == WM_VSCROLL || message == WM_HSCROLL) && lParam)
        Notices().push_back(
            {message, LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<int16_t>(HIWORD(wParam))});
    if (ParentHook()) {
        LRESULT answer = ParentHook()(hwnd, message, wParam, lParam);
        if (answer) return answer;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The stand-in edit control.
struct StubEdit {
    int selStart = 0;
    int selEnd = 0;
    int limit = 0;
};

inline void StubEditChanged(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(hwnd));
    // Two notices go out in this fixed order, each with the control id in the low word and the
    // edit's handle as lParam.
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0x0400),
                reinterpret_cast<LPARAM>(hwnd));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0x0300),
                reinterpret_cast<LPARAM>(hwnd));
}

inline LRESULT StubEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before the switch, so it is still null during WM_NCCREATE, where it is not used.
    auto* state = reinterpret_cast<StubEdit*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
    switch (message) {
    // The state is owned by the window: allocated at WM_NCCREATE and deleted at WM_NCDESTROY.
    case WM_NCCREATE: SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(new StubEdit)); break;
    case WM_NCDESTROY: delete state; break;
    case WM_SETTEXT: {
        // The text is stored before the notices go out, so a parent that reads the text while
        // handling them sees the new value.
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        StubEditChanged(hwnd);
        return result;
    }
    case WM_CHAR: {
        std::string text = GetWindowTextString(hwnd);
        // Backspace drops the last byte and printable ASCII is appended; anything else, including
        // backspace on empty text, returns without changing the text or notifying.
        if (wParam == 8 && !text.empty())
            text.pop_back();
        else if (wParam >= 0x20 && wParam < 0x80)
            text.push_back(static_cast<char>(wParam));
        else
            return 0;
        // Goes to DefWindowProc directly instead of sending WM_SETTEXT, so the notices are sent
        // only once, from the next line.
        DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        StubEditChanged(hwnd);
        return 0;
    }
    case 0x00B0: // EM_GETSEL
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(state->selStart);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(state->selEnd);
        // The out-pointers are filled only when given; the result packs start and end into the low
        // and high words.
        return MAKELONG(static_cast<WORD>(state->selStart), static_cast<WORD>(state->selEnd));
    case 0x00B1: { // EM_SETSEL
        int length = GetWindowTextLength(hwnd);
        auto start = static_cast<int>(static_cast<intptr_t>(wParam));
        auto end = static_cast<int>(lParam);
        // A negative bound means the end of the text and others are clamped to its length, e.g.
        // with five characters (2, -1) becomes 2..5; start and end are not reordered.
        state->selStart = start < 0 ? length : std::min(start, length);
        state->selEnd = end < 0 ? length : std::min(end, length);
        return 0;
    }
    case 0x00C5: state->limit = static_cast<int>(wParam); return 0; // EM_LIMITTEXT
    case WM_GETDLGCODE: return 0x0001 | 0x0080;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ListControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto manual = std::make_unique<user::ManualClock>();
        clock = manual.get();
        user::ResetForTesting(std::move(manual));
        InitCommonControls();
        WNDCLASS wc;
        wc.lpfnWndProc = ListTestParentProc;
        wc.lpszClassName = "ListTestParent";
        RegisterClass(&wc);
        WNDCLASSEX existing;
        // The stub is registered only when no edit class exists, so a real edit control takes
        // precedence.
        if (!GetClassInfoEx(nullptr, "edit", &existing)) {
            WNDCLASS edit;
            edit.lpfnWndProc = StubEditProc;
            edit.lpszClassName = "edit";
            RegisterClass(&edit);
        }
        Notices().clear();
        ParentHook() = nullptr;
        parent = CreateWindowEx(0, "ListTestParent", "parent", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                nullptr, nullptr, nullptr, nullptr);
        // Drains the messages from creating the visible parent, so none of them are mixed into a
        // test's input.
        Pump();
    }
    void TearDown() override {
        ParentHook() = nullptr;
        user::ResetForTesting();
        Notices().clear();
    }

    // The id travels in the HMENU argument, as a child window's control id.
    HWND Create(const char* cls, DWORD style, int x, int y, int w, int h, int id = 10,
                const char* text = "") {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                              MakeHandle<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
    }

    void Pump() {
        MSG msg;
        // TranslateMessage turns queued key messages into WM_CHAR, which the list box's letter
        // search and the stub edit rely on.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Mouse and keys as the display would report them; points are in the
    // client coordinates of `window`.
    Point Screen(HWND window, Point client) {
        ClientToScreen(window, &client);
        return client;
    }
    void MouseMove(HWND window, Point p) {
        user::Router().OnMouseMove(Screen(window, p));
        Pump();
    }
    void MouseDown(HWND window, Point p) {
        user::Router().OnMouseButton(user::MouseButton::Left, true, Screen(window, p));
        Pump();
    }
    void MouseUp(HWND window, Point p) {
        user::Router().OnMouseButton(user::MouseButton::Left, false, Screen(window, p));
        Pump();
    }
    void Click(HWND window, Point p) {
        MouseDown(window, p);
        MouseUp(window, p);
    }
    void Key(UINT vk) {
        // Press and release both reach the router before one Pump dispatches what they queued.
        user::Router().OnKey(vk, true, false);
        user::Router().OnKey(vk, false, false);
        Pump();
    }
    void KeyWith(UINT modifier, UINT vk) {
        user::Router().OnKey(modifier, true, false);
        // Key pumps while the modifier is still held, so the control handles the key with the
        // modifier down.
        Key(vk);
        user::Router().OnKey(modifier, false, false);
        Pump();
    }
    void Type(const std::string& text) {
        for (char c : text) {
            // Lower-case letters map to the upper-case virtual key and other characters are passed
            // as their own code, except '.'; Shift is never pressed.
            UINT vk = (c >= 'a' && c <= 'z') ? static_cast<UINT>(c - 'a' + 'A') : static_cast<UINT>(c);
            if (c == '.') vk = VK_OEM_PERIOD;
            Key(vk);
        }
    }
    void Advance(uint32_t ms) {
        // Pumping after moving the clock dispatches timers that have come due, such as the list
        // box's drag scrolling.
        clock->Advance(ms);
        Pump();
    }

    user::ManualClock* clock = nullptr;
    HWND parent = nullptr;
};

// A control painted into a memory bitmap through WM_PRINTCLIENT.
inline gdi::Bitmap Picture(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC dc = CreateCompatibleDC(nullptr);
    // A 32-bit bitmap exactly the size of the client area, so picture coordinates equal client
    // coordinates.
    HBITMAP bitmap = CreateBitmap(rc.right, rc.bottom, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessage(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0x0004);
    // The pixels are copied before the bitmap is deselected and deleted, so the returned picture
    // outlives the GDI objects.
    gdi::Bitmap copy = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap)->bitmap;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return copy;
}

inline uint32_t PixelAt(const gdi::Bitmap& b, int x, int y) {
    // The top byte is masked off so only colour is compared.
    return b.At(x, y) & 0x00FFFFFF;
}

// The bitmap's colour of a system colour (COLORREF is 0x00BBGGRR, pixels
// are 0x00RRGGBB).
inline uint32_t SysPixel(int index) {
    COLORREF c = GetSysColor(index);
    // Red and blue trade places: a COLORREF of 0x00FF8000 (red 0, green 0x80, blue 0xFF) becomes
    // the pixel 0x000080FF.
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

inline ::testing::AssertionResult MatchesGolden(const gdi::Bitmap& actual, const std::string& name) {
    return test::MatchesGoldenPicture(actual, "tests/platform/controls/golden", name);
}

} // namespace win::list_test
