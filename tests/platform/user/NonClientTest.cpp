/*
 * Tests of the window frame on the headless screen. They cover hit testing, the move and size
 * loops driven by simulated mouse drags, the close button, caption double clicks, WM_PRINT
 * compared with the on-screen pixels, and caption colour following activation. Each test builds
 * coloured windows with PaintTest::Make and calls Drain so painting finishes. It then checks
 * window rectangles, the name log or pixels read with At.
 */
#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/PngFile.h"
#include "platform/user/MessageLoop.h"
#include "tests/platform/user/PaintFixture.h"

namespace win::test {

using NonClient = PaintTest;

constexpr DWORD kFramed = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

TEST_F(NonClient, ClientAreaFollowsTheFrame) {
    HWND w = Make(kFramed, {50, 50, 250, 200}, kGrey);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client, (Rect{0, 0, 192, 123})); // 4 + 4 across; 4 + 19 + 4 down
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    // The client origin is the window's top-left plus the left border and the top border plus
    // caption: (50 + 4, 50 + 4 + 19).
    EXPECT_EQ(origin, (Point{54, 73}));
    // The caption, the close button and a corner, at screen points.
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(150, 60)), HTCAPTION);
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(240, 60)), HTCLOSE);
    // (249, 199) is the last pixel inside the window rectangle 50..250 by 50..200, so it lies in
    // the sizing corner.
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(249, 199)), HTBOTTOMRIGHT);
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(150, 150)), HTCLIENT);
}

TEST_F(NonClient, MoveLoopFollowsTheMouse) {
    HWND w = Make(kFramed, {50, 50, 250, 200}, kGrey);
    // Draining first keeps creation and painting messages out of the log that is checked next.
    Drain();
    Log().clear();
    screen->Drag({150, 60}, {180, 80}, 3);
    Drain();
    RECT r;
    GetWindowRect(w, &r);
    // The drag moves by (30, 20), so (50, 50, 250, 200) becomes (80, 70, 280, 220) with the size
    // kept.
    EXPECT_EQ(r, (Rect{80, 70, 280, 220}));
    ASSERT_GE(Log().size(), 4u);
    EXPECT_EQ(Log().front(), "WM_NCLBUTTONDOWN");
    EXPECT_EQ(Log()[1], "WM_SYSCOMMAND");
    EXPECT_EQ(Log()[2], "WM_ENTERSIZEMOVE");
    EXPECT_EQ(Log().back(), "WM_EXITSIZEMOVE");
    EXPECT_GE(std::count(Log().begin(), Log().end(), "WM_MOVING"), 3);
    // The window shows at its new place.
    EXPECT_EQ(At(150, 150), kGrey);
    // (60, 60) was inside the old frame and is left of and above the moved window, so the desktop
    // shows there.
    EXPECT_EQ(At(60, 60), gdi::ColorFromPixel(display::Headless::kDesktopPixel));
}

TEST_F(NonClient, SizingByTheCornerAndEscapeCancelling) {
    HWND w = Make(kFramed, {50, 50, 250, 200}, kGrey);
    Drain();
    screen->Drag({249, 199}, {269, 209}, 2);
    Drain();
    RECT r;
    GetWindowRect(w, &r);
    // Dragging the corner by (20, 10) grows the window to 220 by 160 with its top-left fixed.
    EXPECT_EQ(r, (Rect{50, 50, 270, 210}));

    // Dragged far up and left, the window stops at the minimum tracking size.
    screen->Drag({269, 209}, {0, 0}, 2);
    Drain();
    GetWindowRect(w, &r);
    EXPECT_EQ(r, (Rect{50, 50, 50 + GetSystemMetrics(SM_CXMINTRACK), 50 + GetSystemMetrics(SM_CYMINTRACK)}));
    // The drag back starts at the shrunk window's bottom-right pixel and ends at (269, 209),
    // giving the 220 by 160 size again before the cancel check.
    screen->Drag({50 + GetSystemMetrics(SM_CXMINTRACK) - 1, 50 + GetSystemMetrics(SM_CYMINTRACK) - 1},
                 {269, 209}, 2);
    Drain();

    // A caption press starts a move; Escape during it must put the window back where the loop
    // began, so the move to (100, 100) leaves no trace.
    screen->MoveMouse({150, 60});
    screen->MouseDown({150, 60});
    screen->MoveMouse({100, 100});
    screen->PressKey(VK_ESCAPE);
    Drain();
    GetWindowRect(w, &r);
    EXPECT_EQ(r, (Rect{50, 50, 270, 210}));
}

TEST_F(NonClient, CloseButtonActsOnlyWhenReleasedOverIt) {
    HWND w = Make(kFramed, {50, 50, 250, 200}, kGrey);
    Drain();
    screen->Drag({232, 58}, {150, 60}, 2); // pressed, then left the button
    Drain();
    EXPECT_TRUE(IsWindow(w));
    screen->Click({243, 66}); // far enough from the first press not to be a double click
    Drain();
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(NonClient, AQuitFromTheDesktopEndsNestedLoopsAndTheMainLoop) {
    Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {20, 20, 220, 160}, RGB(200, 200, 255));
    screen->RequestQuit();
    // As in a message box or menu: the nested loop ends and passes the quit on.
    EXPECT_EQ(user::RunMessageLoop([] { return false; }, {}), user::LoopEnd::Quit);
    MSG msg;
    // GetMessage returning 0 shows the nested loop left WM_QUIT in the queue for the outer loop.
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
}

TEST_F(NonClient, DoubleClickOnTheCaptionMaximisesAndRestores) {
    HWND w = Make(kFramed, {50, 50, 250, 200}, kGrey);
    Drain();
    SendMessage(w, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(150, 60));
    EXPECT_TRUE(IsZoomed(w));
    SendMessage(w, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(150, 10));
    EXPECT_FALSE(IsZoomed(w));
    // With the maximise box taken away, the same caption double click must not maximise.
    SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) & ~WS_MAXIMIZEBOX);
    SendMessage(w, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(150, 60));
    EXPECT_FALSE(IsZoomed(w));
}

// WM_PRINT into a memory bitmap gives the very pixels the screen shows.
TEST_F(NonClient, PrintMatchesTheScreen) {
    HWND top = Make(kFramed | WS_CLIPCHILDREN, {20, 20, 180, 140}, kGrey);
    HWND child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 60, 50}, kRed, top);
    // This third window is created last, clips against its siblings and overlaps the bordered red
    // child.
    Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {40, 30, 90, 80}, kGreen, top);
    (void)child;
    Drain();
    std::optional<gdi::Bitmap> shown = screen->WindowPixels(top);
    ASSERT_TRUE(shown);
    HDC memory = CreateCompatibleDC(nullptr);
    // The bitmap has the size of the window's shown pixels, so the comparison covers the whole
    // window, frame included.
    HBITMAP bitmap = CreateBitmap(shown->Width(), shown->Height(), 1, 32, nullptr);
    SelectObject(memory, bitmap);
    SendMessage(top, WM_PRINT, reinterpret_cast<WPARAM>(memory),
                PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    const gdi::Bitmap& printed = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap)->bitmap;
    int differ = 0;
    for (int y = 0; y < printed.Height(); ++y)
        for (int x = 0; x < printed.Width(); ++x)
            differ += (printed.At(x, y) & 0xFFFFFF) != (shown->At(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
    // On failure both images are written to the test temporary directory for inspection; write
    // errors are ignored.
    if (differ) {
        (void)gdi::WritePngFile(printed, testing::TempDir() + "/printed.png");
        (void)gdi::WritePngFile(*shown, testing::TempDir() + "/shown.png");
    }
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST_F(NonClient, PrintOfAHiddenWindowWithCheckVisibleDrawsNothing) {
    // WS_VISIBLE is absent, so PRF_CHECKVISIBLE has WM_PRINT draw nothing for this window.
    HWND hidden = Make(WS_POPUP | WS_DLGFRAME, {0, 0, 10, 10}, kRed);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(10, 10, 1, 32, nullptr);
    SelectObject(memory, bitmap);
    SendMessage(hidden, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_CHECKVISIBLE | PRF_NONCLIENT);
    // The pixel keeps the bitmap's initial black, which shows nothing was drawn.
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0));
    SendMessage(hidden, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_NONCLIENT);
    EXPECT_EQ(GetPixel(memory, 0, 0), GetSysColor(COLOR_3DLIGHT)); // the raised edge's outer light
    DeleteDC(memory);
    DeleteObject(bitmap);
}

} // namespace win::test

namespace win::test {

TEST_F(NonClient, CaptionColourFollowsActivation) {
    // Caption points between the text and the buttons.
    HWND first = Make(kFramed, {0, 0, 200, 80}, kGrey);
    HWND second = Make(kFramed, {220, 0, 420, 80}, kGrey);
    Drain();
    const COLORREF active = GetSysColor(COLOR_ACTIVECAPTION), inactive = GetSysColor(COLOR_INACTIVECAPTION);
    // second was made last and is active after Drain, so first's caption is drawn inactive;
    // SetActiveWindow then swaps the two colours.
    EXPECT_EQ(At(120, 10), inactive);
    EXPECT_EQ(At(330, 10), active);
    SetActiveWindow(first);
    Drain();
    EXPECT_EQ(At(120, 10), active);
    EXPECT_EQ(At(330, 10), inactive);
    (void)second;
}

} // namespace win::test
