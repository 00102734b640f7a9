/*
 * Sets up each controls test on fresh global state: SetUp installs the headless display, a manual
 * clock and the painting hooks, registers the control, dialog and RecordingParent classes and
 * creates the parent window; TearDown removes them again. Both recording procedures write into the
 * one shared Seens log, which SeenOf filters by message. Make, Click, Press and Drain drive
 * controls through the screen, and ScreenIsCurrent compares what the screen shows (OnScreen) with
 * what the control paints on its own (Picture).
 */
#pragma once
// A headless screen with painting, the standard controls and a parent
// window that records what its controls tell it; a recorder that can be
// put in front of any control's procedure; and golden-picture comparison
// for the classic look.
#include <gtest/gtest.h>

#include "tests/support/GoldenPicture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/support/DrainQueue.h"
#include "platform/display/Headless.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PngFile.h"
#include "platform/text/Text.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"
#include "platform/user/dialog/Dialog.h"

namespace win::test::dialogs {

// One recorded message; the defaulted == lets tests compare whole lists.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Seen&, const Seen&) = default;
};

inline std::vector<Seen>& Seens() {
    // Function-local static so both recording procedures share one log; SetUp and TearDown clear
    // it.
    static std::vector<Seen> seen;
    return seen;
}

// The procedure a recorded control had before the recorder.
inline WNDPROC& RecordedOriginal() {
    // Holds one procedure only, so each Record call replaces the one stored before.
    static WNDPROC original = nullptr;
    return original;
}

inline bool Interesting(UINT m) {
    // Decides what RecordingControlProc logs: commands, a fixed range of messages, left mouse
    // button, key up and down, focus changes and colour requests.
    return m == WM_COMMAND || (m >= 0x00F0 && m <= 0x00F7) || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP ||
           m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SETFOCUS || m == WM_KILLFOCUS ||
           (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC);
}

inline LRESULT RecordingControlProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
    if (Interesting(m)) Seens().push_back({hwnd, m, w, l});
    // Forwards every message, logged or not, to the procedure the control had before.
    return CallWindowProc(RecordedOriginal(), hwnd, m, w, l);
}

// Records commands and colour requests; answers WM_CTLCOLORSTATIC with the
// brush in its GWL_USERDATA when there is one.
inline LRESULT RecordingParentProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
    bool colour = m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC;
    if (m == WM_COMMAND || colour) Seens().push_back({hwnd, m, w, l});
    // A nonzero GWLP_USERDATA is taken as the brush to return; zero leaves the answer to
    // DefWindowProc.
    if (m == WM_CTLCOLORSTATIC && GetWindowLongPtr(hwnd, GWLP_USERDATA))
        return GetWindowLongPtr(hwnd, GWLP_USERDATA);
    return DefWindowProc(hwnd, m, w, l);
}

inline ::testing::AssertionResult MatchesGolden(const gdi::Bitmap& actual, const std::string& name) {
    return MatchesGoldenPicture(actual, "tests/platform/controls/golden", name);
}

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{640, 480});
        // Kept as a raw pointer before ownership moves into InstallDisplay.
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        user::ResetForTesting(std::make_unique<user::ManualClock>());
        user::InstallPaintingSeams();
        InitCommonControls();
        RegisterDialogClass();
        WNDCLASSEX wc;
        wc.lpfnWndProc = RecordingParentProc;
        wc.lpszClassName = "RecordingParent";
        // The same face colour Picture fills behind a control, so both backgrounds agree in
        // ScreenIsCurrent.
        wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        RegisterClassEx(&wc);
        Seens().clear();
        parent = CreateWindowEx(0, "RecordingParent", "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 440, 300,
                                nullptr, nullptr, nullptr, nullptr);
        // Stock font that Make gives every control.
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    void TearDown() override {
        user::ResetForTesting();
        user::RemovePaintingSeams();
        user::InstallDisplay(nullptr);
        Seens().clear();
    }

    HWND Make(const char* cls, const char* text, DWORD style, Rect r, int id = 100, HWND owner = nullptr) {
        // Every control is a visible child; the id travels in the menu argument, and the parent
        // defaults to the fixture's window.
        HWND hwnd = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(),
                                   r.Height(), owner ? owner : parent,
                                   MakeHandle<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
        // lParam FALSE asks for no redraw when the font is set.
        SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return hwnd;
    }

    // Puts the recorder in front of the control's procedure.
    void Record(HWND hwnd) {
        // Stores the old procedure that RecordingControlProc forwards to.
        RecordedOriginal() = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingControlProc)));
    }

    void Drain() {
        test::DrainQueue(*screen);
    }

    Point ScreenPoint(HWND hwnd, int x, int y) {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return p;
    }

    void Click(HWND hwnd, int x = 3, int y = 3) {
        screen->Click(ScreenPoint(hwnd, x, y));
        // Drain so the click's messages are all handled before the test checks anything.
        Drain();
    }

    void Press(UINT vk) {
        screen->PressKey(vk);
        Drain();
    }

    // The control drawn on its own through WM_PRINTCLIENT.
    gdi::Bitmap Picture(HWND hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        HDC hdc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateBitmap(r.Width(), r.Height(), 1, 32, nullptr);
        HGDIOBJ old = SelectObject(hdc, bitmap);
        RECT all = r;
        // Fills with the face colour first, so pixels the control leaves unpainted match the
        // parent behind it on screen.
        FillRect(hdc, &all, GetSysColorBrush(COLOR_3DFACE));
        SendMessage(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
        // Copies the pixels out before the bitmap is deselected and deleted.
        gdi::Bitmap copy = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap)->bitmap;
        SelectObject(hdc, old);
        DeleteObject(bitmap);
        DeleteDC(hdc);
        return copy;
    }

    // What the screen shows of a window's client area.
    gdi::Bitmap OnScreen(HWND hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        Point origin = ScreenPoint(hwnd, 0, 0);
        gdi::Bitmap all = screen->Screen();
        // Cut pixel by pixel from a full-screen capture, starting at the client origin in screen
        // coordinates.
        gdi::Bitmap part(r.Width(), r.Height(), 32);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                part.Set(x, y, all.At(origin.x + x, origin.y + y));
        return part;
    }

    // After the queue ran dry, the screen shows the control as it would
    // paint itself now: no state change was left without a repaint.
    ::testing::AssertionResult ScreenIsCurrent(HWND hwnd) {
        Drain();
        gdi::Bitmap shown = OnScreen(hwnd), wanted = Picture(hwnd);
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                if ((shown.At(x, y) & 0xFFFFFF) != (wanted.At(x, y) & 0xFFFFFF))
                    return ::testing::AssertionFailure() << "stale pixel at " << x << "," << y;
        return ::testing::AssertionSuccess();
    }

    std::vector<Seen> SeenOf(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : Seens())
            if (s.message == message) out.push_back(s);
        return out;
    }

    display::Headless* screen = nullptr;
    HWND parent = nullptr;
    HFONT font = nullptr;
};

} // namespace win::test::dialogs
