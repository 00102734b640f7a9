#pragma once
// A headless screen with the painting code installed, and windows that paint
// themselves in one colour each (the colour is the window's GWL_USERDATA).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Headless.h"
#include "tests/support/DrainQueue.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

namespace win::test {

// Messages a window got, in order, as their Win32 names.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

inline const char* MessageName(UINT m) {
    switch (m) {
    case WM_PAINT: return "WM_PAINT";
    case WM_NCPAINT: return "WM_NCPAINT";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_ENTERSIZEMOVE: return "WM_ENTERSIZEMOVE";
    case WM_MOVING: return "WM_MOVING";
    case WM_SIZING: return "WM_SIZING";
    case WM_EXITSIZEMOVE: return "WM_EXITSIZEMOVE";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
    case WM_CLOSE: return "WM_CLOSE";
    default: return nullptr;
    }
}

inline void FillClient(HWND hwnd, HDC hdc) {
    auto colour = static_cast<COLORREF>(GetWindowLong(hwnd, GWL_USERDATA));
    Rect client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
}

// Fills its client area with its colour on WM_PAINT and WM_PRINTCLIENT;
// logs the messages the tests look at.
inline LRESULT ColourProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const char* name = MessageName(message)) Log().push_back(name);
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        FillClient(hwnd, BeginPaint(hwnd, &ps));
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_PRINTCLIENT) {
        FillClient(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class PaintTest : public testing::Test {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{400, 300});
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        user::ResetForTesting();
        WNDCLASSEX wc;
        wc.lpfnWndProc = ColourProc;
        wc.lpszClassName = "Colour";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        RegisterClassEx(&wc);
        Log().clear();
    }
    void TearDown() override {
        user::ResetForTesting();
        user::InstallDisplay(nullptr);
    }

    HWND Make(DWORD style, Rect r, COLORREF colour, HWND parent = nullptr, DWORD exStyle = 0) {
        HWND hwnd = CreateWindowEx(exStyle, "Colour", "window", style, r.left, r.top, r.Width(), r.Height(),
                                   parent, nullptr, nullptr, nullptr);
        SetWindowLong(hwnd, GWL_USERDATA, static_cast<LONG>(colour));
        return hwnd;
    }

    // Dispatches until nothing is left, painting included.
    void Drain() {
        test::DrainQueue(*screen);
    }

    // The colour (as COLORREF) at a screen point of the headless screen.
    COLORREF At(int x, int y) const { return gdi::ColorFromPixel(screen->Screen().At(x, y) & 0xFFFFFF); }

    display::Headless* screen = nullptr;
};

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kGrey = RGB(128, 128, 128);

} // namespace win::test
