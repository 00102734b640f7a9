// Calls with stale, foreign and null window handles fail cleanly.
#include <functional>
#include <memory>

#include "MessageRecorder.h"
#include "platform/gdi/GdiObject.h"

namespace win::test {
namespace {

class Handles : public WindowTest {};

TEST_F(Handles, StaleForeignAndNullHandlesFailWithInvalidWindowHandle) {
    HWND stale = CreateTop();
    DestroyWindow(stale);
    // A live brush handle is valid in the GDI object table but is not a window, so cast to HWND it
    // tests the handle-type check.
    HGDIOBJ gdi = gdi::ObjectTable::Instance().Add(std::make_unique<gdi::GdiObject>(gdi::ObjectKind::Brush));
    struct Case {
        const char* name;
        std::function<intptr_t(HWND)> call;
    };
    // Locals captured by reference give the pointer-taking calls real storage, so each failure can
    // only come from the bad handle.
    RECT r;
    POINT p;
    char buffer[16];
    WINDOWPLACEMENT wp;
    // Each lambda converts its result to intptr_t so that calls returning BOOL, LRESULT, counts or
    // handles fit one table; for all of them 0 is the expected failure value.
    const Case cases[] = {
        {"SendMessage", [](HWND h) { return SendMessage(h, WM_USER, 0, 0); }},
        {"PostMessage", [](HWND h) { return PostMessage(h, WM_USER, 0, 0) ? 1 : 0; }},
        {"DestroyWindow", [](HWND h) { return DestroyWindow(h); }},
        {"ShowWindow", [](HWND h) { return ShowWindow(h, SW_SHOW); }},
        {"SetWindowPos", [](HWND h) { return SetWindowPos(h, nullptr, 0, 0, 1, 1, 0); }},
        {"GetWindowRect", [&](HWND h) { return GetWindowRect(h, &r); }},
        {"GetClientRect", [&](HWND h) { return GetClientRect(h, &r); }},
        {"ClientToScreen", [&](HWND h) { return ClientToScreen(h, &p); }},
        {"GetWindowLongPtr", [](HWND h) { return GetWindowLongPtr(h, GWL_STYLE); }},
        {"SetWindowLongPtr", [](HWND h) { return SetWindowLongPtr(h, GWL_USERDATA, 1); }},
        {"GetWindowText", [&](HWND h) { return GetWindowText(h, buffer, 16); }},
        {"SetWindowText", [](HWND h) { return SetWindowText(h, "x"); }},
        {"GetClassName", [&](HWND h) { return GetClassName(h, buffer, 16); }},
        {"GetParent", [](HWND h) { return reinterpret_cast<intptr_t>(GetParent(h)); }},
        {"GetWindow", [](HWND h) { return reinterpret_cast<intptr_t>(GetWindow(h, GW_CHILD)); }},
        {"SetParent", [](HWND h) { return reinterpret_cast<intptr_t>(SetParent(h, nullptr)); }},
        {"SetFocus", [](HWND h) { return reinterpret_cast<intptr_t>(SetFocus(h)); }},
        {"SetActiveWindow", [](HWND h) { return reinterpret_cast<intptr_t>(SetActiveWindow(h)); }},
        {"SetCapture", [](HWND h) { return reinterpret_cast<intptr_t>(SetCapture(h)); }},
        {"EnableWindow", [](HWND h) { return EnableWindow(h, FALSE); }},
        {"GetWindowPlacement", [&](HWND h) { return GetWindowPlacement(h, &wp); }},
        {"SetTimer", [](HWND h) { return static_cast<intptr_t>(SetTimer(h, 1, 10, nullptr)); }},
        {"SetProp", [](HWND h) { return SetProp(h, "p", nullptr); }},
        {"GetDlgItem", [](HWND h) { return reinterpret_cast<intptr_t>(GetDlgItem(h, 1)); }},
        {"MapWindowPoints", [&](HWND h) { return MapWindowPoints(h, nullptr, &p, 1); }},
        {"CreateWindowEx child",
         [](HWND h) {
             return reinterpret_cast<intptr_t>(
                 CreateWindowEx(0, "TestWindow", "", WS_CHILD, 0, 0, 1, 1, h, nullptr, nullptr, nullptr));
         }},
    };
    // Three kinds of bad handle: a destroyed window, a GDI handle cast to HWND, and an arbitrary
    // made-up value.
    for (HWND bad : {stale, reinterpret_cast<HWND>(gdi), MakeHandle<HWND>(0x1234)}) {
        for (const Case& c : cases) {
            // Clearing the last error first proves that this call set ERROR_INVALID_WINDOW_HANDLE,
            // rather than some earlier call.
            SetLastError(0);
            EXPECT_EQ(c.call(bad), 0) << c.name;
            EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE) << c.name;
        }
    }
    EXPECT_FALSE(IsWindow(stale));
    // A null window is rejected as well: IsWindow is false and SendMessage returns 0. The error
    // code is not checked for these calls.
    EXPECT_FALSE(IsWindow(nullptr));
    EXPECT_EQ(SendMessage(nullptr, WM_USER, 0, 0), 0);
    EXPECT_EQ(DefWindowProc(stale, WM_GETTEXTLENGTH, 0, 0), 0);
    // The object table is a shared instance, so the brush added above is removed before the test
    // ends.
    gdi::ObjectTable::Instance().Remove(gdi);
}

// Each call gets a null pointer where a buffer, structure or string is expected, and must return a
// failure or neutral value instead of dereferencing it.
TEST_F(Handles, NullPointersInParametersDoNotCrash) {
    HWND hwnd = CreateTop();
    EXPECT_FALSE(GetWindowRect(hwnd, nullptr));
    EXPECT_FALSE(GetWindowPlacement(hwnd, nullptr));
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXT, 10, 0), 0);
    // WM_SETTEXT with a null string succeeds and leaves the text empty, as the zero length on the
    // next line shows.
    EXPECT_TRUE(SendMessage(hwnd, WM_SETTEXT, 0, 0));
    EXPECT_EQ(GetWindowTextLength(hwnd), 0);
    EXPECT_EQ(SendMessage(hwnd, WM_NCCALCSIZE, TRUE, 0), 0);
    EXPECT_EQ(SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, 0), 0);
    EXPECT_FALSE(PeekMessage(nullptr, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(DispatchMessage(nullptr), 0);
    EXPECT_FALSE(RegisterClassEx(nullptr));
}

} // namespace
} // namespace win::test
