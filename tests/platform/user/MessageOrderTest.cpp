// Message-order tables for creation, destruction, activation, focus,
// SetWindowPos and ShowWindow.
#include "MessageRecorder.h"

namespace win::test {
namespace {

// Adds a thread CBT hook whose events are logged along with the messages, so the tables can list
// hook codes, flagged hook, in sequence.
class MessageOrder : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        cbt = SetWindowsHookEx(WH_CBT, RecordingCbtHook, nullptr, GetCurrentThreadId());
    }
    HHOOK cbt = nullptr;
};

TEST_F(MessageOrder, CreateVisibleOverlappedWindow) {
    HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(hwnd);
    // The hook comes first, then WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE.
    // WS_VISIBLE then shows the window, and activation and focus happen inside that show. WM_SIZE
    // and WM_MOVE come last, after WM_WINDOWPOSCHANGED.
    EXPECT_TRUE(Log().Matches({
        {HCBT_CREATEWND, hook},
        {WM_GETMINMAXINFO, sent},
        {WM_NCCREATE, sent},
        {WM_NCCALCSIZE, sent | wparam, FALSE},
        {WM_CREATE, sent},
        {WM_SHOWWINDOW, sent | wparam, TRUE},
        {WM_WINDOWPOSCHANGING, sent},
        {HCBT_ACTIVATE, hook},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_ACTIVATEAPP, sent | wparam, TRUE},
        {WM_NCACTIVATE, sent | wparam, TRUE},
        {WM_GETTEXT, sent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | wparam, WA_ACTIVE},
        {HCBT_SETFOCUS, hook},
        {WM_SETFOCUS, sent | defwinproc},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_SIZE, sent | wparam, SIZE_RESTORED},
        {WM_MOVE, sent},
    }));
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(MessageOrder, CreateVisibleChildNotifiesParent) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW, 0, nullptr, "TestParent");
    Log().Clear();
    HWND child = CreateChild(top, 7);
    ASSERT_TRUE(child);
    // The child gets WM_SIZE 50 by 30 and WM_MOVE (10, 10) straight after WM_CREATE, before the
    // parent hears of it. The notify's wParam packs WM_CREATE with the id 7, and its lParam
    // carries the child. Showing follows the notification, with no activation for a child.
    EXPECT_TRUE(Log().Matches({
        {HCBT_CREATEWND, hook},
        {WM_NCCREATE, sent},
        {WM_NCCALCSIZE, sent | wparam, FALSE},
        {WM_CREATE, sent},
        {WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(50, 30)},
        {WM_MOVE, sent | lparam, 0, MAKELPARAM(10, 10)},
        {WM_PARENTNOTIFY, sent | parent | wparam | lparam, MAKEWPARAM(WM_CREATE, 7),
         reinterpret_cast<LPARAM>(child)},
        {WM_SHOWWINDOW, sent | wparam, TRUE},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_WINDOWPOSCHANGED, sent},
    }));
}

TEST_F(MessageOrder, CreateOverlappedWithoutParentNotify) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW, 0, nullptr, "TestParent");
    Log().Clear();
    // With WS_EX_NOPARENTNOTIFY the parent gets no WM_PARENTNOTIFY at all.
    CreateChild(top, 1, WS_CHILD, WS_EX_NOPARENTNOTIFY);
    for (const Msg& m : Log().actual)
        EXPECT_NE(m.message, WM_PARENTNOTIFY);
}

TEST_F(MessageOrder, DestroyActiveWindowWithChild) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, "TestParent");
    CreateChild(top);
    Log().Clear();
    ASSERT_TRUE(DestroyWindow(top));
    // The active parent is first moved, then deactivated, and it loses focus. After that,
    // WM_DESTROY runs parent before child, and WM_NCDESTROY runs child before parent.
    EXPECT_TRUE(Log().Matches({
        {HCBT_DESTROYWND, hook},
        {WM_WINDOWPOSCHANGING, sent | parent},
        {WM_WINDOWPOSCHANGED, sent | parent},
        {WM_NCACTIVATE, sent | parent | wparam, FALSE},
        {WM_GETTEXT, sent | parent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | parent | wparam, WA_INACTIVE},
        {WM_ACTIVATEAPP, sent | parent | wparam, FALSE},
        {WM_KILLFOCUS, sent | parent},
        {WM_DESTROY, sent | parent},
        {WM_DESTROY, sent},
        {WM_NCDESTROY, sent},
        {WM_NCDESTROY, sent | parent},
    }));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(MessageOrder, DestroyChildNotifiesParentAndHidesWithShowWindow) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW, 0, nullptr, "TestParent");
    HWND child = CreateChild(top, 3);
    Log().Clear();
    ASSERT_TRUE(DestroyWindow(child));
    // The parent is notified before anything else, with WM_DESTROY and the id 3 in wParam. The
    // child is hidden before its own WM_DESTROY.
    EXPECT_TRUE(Log().Matches({
        {HCBT_DESTROYWND, hook},
        {WM_PARENTNOTIFY, sent | parent | wparam, MAKEWPARAM(WM_DESTROY, 3)},
        {WM_SHOWWINDOW, sent | wparam, FALSE},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_DESTROY, sent},
        {WM_NCDESTROY, sent},
    }));
}

TEST_F(MessageOrder, ActivationMovesBetweenWindows) {
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), b);
    Log().Clear();
    EXPECT_EQ(SetActiveWindow(a), b);
    // b is deactivated with lParam naming a, and a is brought forward. a is then activated with
    // lParam naming b. Focus moves last, and each focus message names the other window.
    EXPECT_TRUE(Log().Matches({
        {HCBT_ACTIVATE, hook},
        {WM_NCACTIVATE, sent | wparam | lparam, FALSE, reinterpret_cast<LPARAM>(a)},
        {WM_GETTEXT, sent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | wparam | lparam, WA_INACTIVE, reinterpret_cast<LPARAM>(a)},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_NCACTIVATE, sent | wparam | lparam, TRUE, reinterpret_cast<LPARAM>(b)},
        {WM_GETTEXT, sent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | wparam | lparam, WA_ACTIVE, reinterpret_cast<LPARAM>(b)},
        {HCBT_SETFOCUS, hook},
        {WM_KILLFOCUS, sent | defwinproc | wparam, reinterpret_cast<WPARAM>(a)},
        {WM_SETFOCUS, sent | defwinproc | wparam, reinterpret_cast<WPARAM>(b)},
    }));
    EXPECT_EQ(GetTopWindow(nullptr), a);
}

TEST_F(MessageOrder, FocusMovesBetweenChildren) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, "TestParent");
    HWND one = CreateChild(top, 1);
    HWND two = CreateChild(top, 2);
    SetFocus(one);
    Log().Clear();
    EXPECT_EQ(SetFocus(two), one);
    // The hook's wParam and WM_KILLFOCUS's wParam name the window gaining focus, while
    // WM_SETFOCUS's wParam names the one losing it. SetFocus returns the old focus.
    EXPECT_TRUE(Log().Matches({
        {HCBT_SETFOCUS, hook, reinterpret_cast<WPARAM>(two)},
        {WM_KILLFOCUS, sent | wparam, reinterpret_cast<WPARAM>(two)},
        {WM_SETFOCUS, sent | wparam, reinterpret_cast<WPARAM>(one)},
    }));
}

TEST_F(MessageOrder, ResizeSendsMinMaxCalcSizeAndSize) {
    HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Log().Clear();
    SetWindowPos(hwnd, nullptr, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The new client size is the window size less the frame: 250 - 2 × 4 = 242 wide and 150 - (4 +
    // 19 + 4) = 123 high. This matches the frame layout for a thick frame with caption.
    EXPECT_TRUE(Log().Matches({
        {WM_WINDOWPOSCHANGING, sent},
        {WM_GETMINMAXINFO, sent | defwinproc},
        {WM_NCCALCSIZE, sent | wparam, TRUE},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_SIZE, sent | defwinproc | wparam | lparam, SIZE_RESTORED, MAKELPARAM(250 - 8, 150 - 27)},
    }));
}

TEST_F(MessageOrder, MoveAndFrameChange) {
    HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Log().Clear();
    SetWindowPos(hwnd, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_MOVE reports the client origin, not the window origin: 40 + 4 = 44 and 50 + 4 + 19 = 73.
    EXPECT_TRUE(Log().Matches({
        {WM_WINDOWPOSCHANGING, sent},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_MOVE, sent | defwinproc | lparam, 0, MAKELPARAM(44, 73)},
    }));
    Log().Clear();
    // SWP_FRAMECHANGED alone recomputes the non-client area with WM_NCCALCSIZE. Because size and
    // position are unchanged, it sends no WM_SIZE or WM_MOVE.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_TRUE(Log().Matches({
        {WM_WINDOWPOSCHANGING, sent},
        {WM_NCCALCSIZE, sent | wparam, TRUE},
        {WM_WINDOWPOSCHANGED, sent},
    }));
}

TEST_F(MessageOrder, MaximiseAndRestore) {
    HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Log().Clear();
    ShowWindow(hwnd, SW_MAXIMIZE);
    EXPECT_TRUE(Log().Matches({
        {HCBT_MINMAX, hook},
        {WM_GETMINMAXINFO, sent},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_GETMINMAXINFO, sent | defwinproc},
        {WM_NCCALCSIZE, sent | wparam, TRUE},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_MOVE, sent | defwinproc},
        {WM_SIZE, sent | defwinproc | wparam, SIZE_MAXIMIZED},
    }));
    RECT r;
    GetWindowRect(hwnd, &r);
    // The maximised rectangle overhangs each screen edge by the 4-pixel frame, so the area inside
    // the frame spans the whole screen.
    EXPECT_EQ(r, (RECT{-4, -4, GetSystemMetrics(SM_CXSCREEN) + 4, GetSystemMetrics(SM_CYSCREEN) + 4}));
    EXPECT_TRUE(IsZoomed(hwnd));
    // Restoring returns to the normal position (100, 100, 400, 300). Minimising keeps that
    // position as rcNormalPosition in the placement.
    ShowWindow(hwnd, SW_RESTORE);
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r, (RECT{100, 100, 400, 300}));
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    WINDOWPLACEMENT wp;
    GetWindowPlacement(hwnd, &wp);
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_EQ(wp.rcNormalPosition, (RECT{100, 100, 400, 300}));
}

TEST_F(MessageOrder, HideActiveWindowDeactivates) {
    HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Log().Clear();
    EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
    // Hiding comes first; the window is then deactivated, the app is notified and focus is killed,
    // leaving no active window.
    EXPECT_TRUE(Log().Matches({
        {WM_SHOWWINDOW, sent | wparam, FALSE},
        {WM_WINDOWPOSCHANGING, sent},
        {WM_WINDOWPOSCHANGED, sent},
        {WM_NCACTIVATE, sent | wparam, FALSE},
        {WM_GETTEXT, sent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | wparam, WA_INACTIVE},
        {WM_ACTIVATEAPP, sent | wparam, FALSE},
        {WM_KILLFOCUS, sent},
    }));
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

} // namespace
} // namespace win::test
