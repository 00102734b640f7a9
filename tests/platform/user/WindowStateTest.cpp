// Classes, window longs, text, geometry, ownership and z-order.
#include "MessageRecorder.h"

namespace win::test {
namespace {

class WindowState : public WindowTest {};

// Adds WS_BORDER to any new GWL_STYLE value before it is applied, then lets RecordingProc handle
// and record the message.
LRESULT ForceStyle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_STYLECHANGING && wParam == static_cast<WPARAM>(GWL_STYLE))
        reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_BORDER;
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowState, ClassesLongsAndText) {
    WNDCLASSEX wc;
    wc.lpfnWndProc = ForceStyle;
    // 16 extra bytes: with 8-byte values, index 8 covers bytes 8 to 15, the last that fit, so
    // index 9 fails with ERROR_INVALID_INDEX.
    wc.cbWndExtra = 16;
    wc.lpszClassName = "Extra";
    ASSERT_TRUE(RegisterClassEx(&wc));
    EXPECT_FALSE(RegisterClassEx(&wc));
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    HWND hwnd =
        CreateWindowEx(0, "EXTRA", "重量计算", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd) << "class names match without case";
    char name[32];
    // GetClassName gives the registered spelling, not the "EXTRA" used to create, and returns its
    // length of 5 without the terminator.
    EXPECT_EQ(GetClassName(hwnd, name, 32), 5);
    EXPECT_STREQ(name, "Extra");
    EXPECT_FALSE(UnregisterClass("Extra", nullptr)) << "a class with windows stays";

    EXPECT_EQ(SetWindowLongPtr(hwnd, 8, 77), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 8), 77);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 9), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), 0) << "a procedure does not fit 32 bits";

    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_CAPTION));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & WS_BORDER, WS_BORDER);

    // Text is UTF-8; a short buffer never ends in half a character.
    EXPECT_EQ(GetWindowTextLength(hwnd), 12);
    // The title is four characters of three UTF-8 bytes each, 12 bytes; a 5-byte buffer keeps one
    // byte for the terminator, and of the 4 left only the first whole character, 3 bytes, fits.
    char small[5];
    EXPECT_EQ(GetWindowText(hwnd, small, 5), 3);
    EXPECT_STREQ(small, "重");
    EXPECT_EQ(GetWindowTextString(hwnd), "重量计算");

    EXPECT_TRUE(SetProp(hwnd, "Skin", reinterpret_cast<HANDLE>(5)));
    // Property names are looked up without regard to case.
    EXPECT_EQ(GetProp(hwnd, "SKIN"), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(RemoveProp(hwnd, "skin"), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(GetProp(hwnd, "Skin"), nullptr);
}

TEST_F(WindowState, GeometryAndClassicMetrics) {
    RECT r{0, 0, 100, 50};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // The frame adds 4 on each side and the top gets the 19-pixel caption checked below on top of
    // that, 23 in all.
    EXPECT_EQ(r, (RECT{-4, -23, 104, 54}));
    r = {0, 0, 100, 50};
    AdjustWindowRectEx(&r, WS_POPUP | WS_DLGFRAME, FALSE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(r, (RECT{-5, -5, 105, 55}));
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetDoubleClickTime(), 500u);

    HWND top = CreateTop(WS_OVERLAPPEDWINDOW, 0, nullptr, "TestParent");
    HWND child = CreateWindowEx(WS_EX_CLIENTEDGE, "TestWindow", "", WS_CHILD, 10, 20, 60, 40, top,
                                MakeHandle<HMENU>(9), nullptr, nullptr);
    RECT client;
    GetClientRect(child, &client);
    // The client edge takes 2 pixels from each side of the 60 x 40 child.
    EXPECT_EQ(client, (RECT{0, 0, 56, 36}));
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // Top's window origin (100, 100), its frame and caption (4, 23), the child's offset (10, 20),
    // then the client edge of 2.
    EXPECT_EQ(p, (POINT{100 + 4 + 10 + 2, 100 + 23 + 20 + 2}));
    POINT q{1, 1};
    MapWindowPoints(child, top, &q, 1);
    // (1, 1) in the child's client is 10 + 2 + 1 and 20 + 2 + 1 in top's client.
    EXPECT_EQ(q, (POINT{13, 23}));
    EXPECT_EQ(GetDlgItem(top, 9), child);
    EXPECT_EQ(GetDlgCtrlID(child), 9);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_TRUE(IsChild(top, child));
    EXPECT_EQ(GetAncestor(child, GA_ROOT), top);
    EXPECT_EQ(ChildWindowFromPoint(top, {15, 25}), child);
}

TEST_F(WindowState, OwnedWindowsStayAboveAndDieWithTheirOwner) {
    HWND owner = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND owned = CreateTop(WS_POPUP | WS_VISIBLE, 0, owner);
    HWND other = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND topmost = CreateTop(WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetParent(owned), owner) << "a popup's parent is its owner";
    SetActiveWindow(owner);
    // z-order: the topmost window first, then the owned window above its owner.
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
    EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
    SetWindowPos(topmost, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // HWND_NOTOPMOST clears the WS_EX_TOPMOST style itself, not only the position.
    EXPECT_EQ(GetWindowLong(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_EQ(GetActiveWindow(), topmost) << "the next window in z-order takes the activation";
}

TEST_F(WindowState, DisabledAndHiddenWindowsCannotBeActivatedOrFocused) {
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND hidden = CreateTop(WS_OVERLAPPEDWINDOW);
    HWND disabled = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED);
    SetActiveWindow(a);
    // A hidden or disabled window is refused and null comes back; the active window stays a.
    EXPECT_EQ(SetActiveWindow(hidden), nullptr);
    EXPECT_EQ(SetActiveWindow(disabled), nullptr);
    EXPECT_EQ(SetFocus(disabled), nullptr);
    EXPECT_EQ(GetActiveWindow(), a);
    HWND child = CreateChild(a);
    SetFocus(child);
    Log().Clear();
    // EnableWindow returns FALSE because the child was enabled before the call.
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_EQ(GetFocus(), nullptr);
    // Order matters: the child loses the focus before it hears WM_ENABLE.
    EXPECT_TRUE(Log().Matches({
        {WM_CANCELMODE, sent},
        {HCBT_SETFOCUS, hook | optional},
        {WM_KILLFOCUS, sent},
        {WM_ENABLE, sent | wparam, FALSE},
    }));
}

} // namespace
} // namespace win::test
