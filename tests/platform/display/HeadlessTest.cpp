/*
 * Drives the headless display directly, with fake window handles and no real windows. It checks
 * that surfaces are composited by z-order and clipped by their shapes, that Present copies only
 * dirty rectangles and follows moves, and that synthetic input waits in a queue until PumpEvents
 * hands it out one event per call in order. It also checks focus, clipboard and text-input state,
 * and that PNG screenshots read back unchanged. Each surface must be created before it is shown or
 * presented, and ShowWindowOf wraps those three steps.
 */
#include "platform/display/Headless.h"

#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace win::display {
namespace {

using user::MouseButton;

// Gives distinct handle values for different n. No window exists behind them; they serve only as
// keys for the surfaces.
HWND FakeWindow(uintptr_t n) {
    return MakeHandle<HWND>(n * 4);
}

// Makes a 32-bit bitmap with every pixel set to the one value.
gdi::Bitmap Filled(int w, int h, uint32_t pixel) {
    gdi::Bitmap b(w, h, 32);
    std::fill(b.Pixels().begin(), b.Pixels().end(), pixel);
    return b;
}

// A window of one colour, shown, at rect.
void ShowWindowOf(Headless& screen, HWND w, Rect rect, uint32_t pixel) {
    // If creation fails, ASSERT_TRUE only returns from this helper; the calling test goes on.
    ASSERT_TRUE(screen.CreateSurface(w, {.screenRect = rect}));
    screen.ShowSurface(w, true, true);
    gdi::Bitmap pixels = Filled(rect.Width(), rect.Height(), pixel);
    Rect whole = pixels.Bounds();
    // The whole bitmap is passed as the one dirty rectangle, so every pixel reaches the surface.
    screen.Present(w, pixels, {&whole, 1});
}

TEST(Headless, CompositesInZOrderAndRespectsShapes) {
    Headless screen({40, 30});
    HWND a = FakeWindow(1), b = FakeWindow(2);
    ShowWindowOf(screen, a, {0, 0, 20, 20}, 0xAA0000);
    ShowWindowOf(screen, b, {10, 10, 30, 30}, 0x00BB00); // created later: on top
    gdi::Bitmap shot = screen.Screen();
    EXPECT_EQ(shot.At(5, 5), 0xAA0000u);
    EXPECT_EQ(shot.At(15, 15), 0x00BB00u);
    EXPECT_EQ(shot.At(35, 5), Headless::kDesktopPixel);

    HWND order[] = {a, b};
    // The first handle in the list ends up on top: a now covers b where they overlap.
    screen.SetZOrder(order);
    EXPECT_EQ(screen.Screen().At(15, 15), 0xAA0000u);

    // a keeps only its left half: b shows through where a was cut away.
    Rect leftHalf{0, 0, 10, 20};
    EXPECT_TRUE(screen.SetSurfaceShape(a, std::span<const Rect>(&leftHalf, 1)));
    shot = screen.Screen();
    EXPECT_EQ(shot.At(5, 15), 0xAA0000u);
    EXPECT_EQ(shot.At(15, 15), 0x00BB00u);
    // Point 15, 5 lies in the half of a that was cut away and outside b, which starts at y 10, so
    // the desktop shows there.
    EXPECT_EQ(shot.At(15, 5), Headless::kDesktopPixel);
    EXPECT_TRUE(screen.SetSurfaceShape(a, std::nullopt));
    EXPECT_EQ(screen.Screen().At(15, 5), 0xAA0000u);

    screen.ShowSurface(a, false, false);
    EXPECT_EQ(screen.Screen().At(5, 5), Headless::kDesktopPixel);
    screen.DestroySurface(b);
    EXPECT_EQ(screen.Screen().At(15, 15), Headless::kDesktopPixel);
    EXPECT_EQ(screen.Surface(b), nullptr);
}

TEST(Headless, PresentCopiesOnlyDirtyRectanglesAndFollowsMoves) {
    Headless screen({20, 20});
    HWND w = FakeWindow(1);
    ShowWindowOf(screen, w, {2, 2, 6, 6}, 0x111111);
    gdi::Bitmap next = Filled(4, 4, 0x222222);
    Rect dirty{0, 0, 1, 4};
    screen.Present(w, next, {&dirty, 1});
    // Only column 0 was dirty. Column 0 takes the new colour and column 1 keeps the old one.
    gdi::Bitmap own = *screen.WindowPixels(w);
    EXPECT_EQ(own.At(0, 3), 0x222222u);
    EXPECT_EQ(own.At(1, 3), 0x111111u);

    screen.MoveSurface(w, {10, 10, 14, 14});
    screen.Present(w, next, {&dirty, 1}); // same size: nothing lost
    gdi::Bitmap shot = screen.Screen();
    EXPECT_EQ(shot.At(10, 10), 0x222222u);
    EXPECT_EQ(shot.At(2, 2), Headless::kDesktopPixel);
    // Partly off the screen is fine.
    screen.MoveSurface(w, {18, -2, 22, 2});
    EXPECT_EQ(screen.Screen().At(18, 0), 0x222222u);
    EXPECT_EQ(screen.Screen().At(19, 0), 0x111111u);
}

// A sink that writes down what reaches it, one line per call.
struct Recorder : user::InputSink {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    static std::string P(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    void OnMouseMove(Point p) override { Add("move " + P(p)); }
    void OnMouseButton(MouseButton b, bool down, Point p) override {
        Add(std::string(down ? "down " : "up ") + std::to_string(static_cast<int>(b)) + " " + P(p));
    }
    void OnMouseWheel(int d, Point p) override { Add("wheel " + std::to_string(d) + " " + P(p)); }
    void OnKey(UINT vk, bool down, bool) override { Add((down ? "key+ " : "key- ") + std::to_string(vk)); }
    void OnText(std::string_view t) override { Add("text " + std::string(t)); }
    void OnFocusChanged(HWND, bool gained) override { Add(gained ? "focus+" : "focus-"); }
    void OnCloseRequested(HWND) override { Add("close"); }
    void OnQuitRequested() override { Add("quit"); }
    void OnExpose(HWND, const Rect&) override { Add("expose"); }
};

TEST(Headless, SyntheticInputIsQueuedUntilPumped) {
    Headless screen;
    // A drag in 2 steps gives five events: a move to the start, a press, moves to 4,2 and 8,4, and
    // a release.
    screen.Drag({0, 0}, {8, 4}, 2);
    screen.Wheel({1, 1}, -120);
    // PressKey queues both the key going down and the key coming up.
    screen.PressKey(0x41);
    // Text with non-ASCII characters is delivered unchanged, as one text event.
    screen.TypeText("宋体");
    screen.RequestClose(FakeWindow(1));
    screen.RequestQuit();
    Recorder sink;
    EXPECT_TRUE(screen.WaitEvents(100));
    int delivered = 0;
    // PumpEvents delivers one event per call and returns 1. It returns 0 once the queue is empty.
    while (screen.PumpEvents(sink) == 1)
        ++delivered;
    EXPECT_EQ(delivered, 11);
    std::vector<std::string> expected{"move 0,0",       "down 0 0,0", "move 4,2", "move 8,4",  "up 0 8,4",
                                      "wheel -120 1,1", "key+ 65",    "key- 65",  "text 宋体", "close",
                                      "quit"};
    EXPECT_EQ(sink.lines, expected);
    EXPECT_FALSE(screen.WaitEvents(100));
    EXPECT_EQ(screen.PumpEvents(sink), 0);
}

TEST(Headless, EventsQueuedWhileDeliveringComeAfterThoseAlreadyQueued) {
    Headless screen;
    // Queues a key while the first move is being delivered, to show that the new event goes behind
    // the move that was already waiting.
    struct Echo : Recorder {
        Headless* screen = nullptr;
        void OnMouseMove(Point p) override {
            Recorder::OnMouseMove(p);
            if (p.x == 1) screen->KeyDown(0x41);
        }
    } sink;
    sink.screen = &screen;
    screen.MoveMouse({1, 1});
    screen.MoveMouse({2, 2});
    while (screen.PumpEvents(sink)) {
    }
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"move 1,1", "move 2,2", "key+ 65"}));
}

TEST(Headless, FocusClipboardAndTextInputState) {
    Headless screen;
    HWND owner = FakeWindow(1), popup = FakeWindow(2);
    ASSERT_TRUE(screen.CreateSurface(owner, {.screenRect = {0, 0, 10, 10}}));
    ASSERT_TRUE(screen.CreateSurface(popup, {.screenRect = {0, 0, 5, 5}, .owner = owner, .popup = true}));
    // A second surface for a window that already has one is refused.
    EXPECT_FALSE(screen.CreateSurface(owner, {})); // one surface per window
    screen.ShowSurface(owner, true, true);
    screen.ShowSurface(popup, true, true); // a popup never takes the focus
    EXPECT_EQ(screen.FocusedSurface(), owner);

    // Nothing has been put on the clipboard yet, so no text comes back.
    EXPECT_FALSE(screen.GetClipboardText());
    EXPECT_TRUE(screen.SetClipboardText("7.85"));
    EXPECT_EQ(screen.GetClipboardText(), "7.85");

    screen.StartTextInput(owner, {3, 4, 4, 20});
    EXPECT_TRUE(screen.TextInputActive());
    EXPECT_EQ(screen.TextInputCaret(), (Rect{3, 4, 4, 20}));
    screen.StopTextInput();
    EXPECT_FALSE(screen.TextInputActive());
}

TEST(Headless, ScreenshotsAreFaithfulPngs) {
    Headless screen({8, 6});
    HWND w = FakeWindow(1);
    ShowWindowOf(screen, w, {1, 1, 4, 3}, 0x123456);
    std::string dir = testing::TempDir();
    ASSERT_TRUE(screen.SaveScreenPng(dir + "/screen.png"));
    ASSERT_TRUE(screen.SaveWindowPng(w, dir + "/window.png"));
    // There is no surface for this handle, so no PNG is written.
    EXPECT_FALSE(screen.SaveWindowPng(FakeWindow(9), dir + "/none.png"));

    Result<gdi::Bitmap> read = gdi::ReadPngFile(dir + "/screen.png");
    ASSERT_TRUE(read);
    gdi::Bitmap shot = screen.Screen();
    ASSERT_EQ(read->Width(), 8);
    ASSERT_EQ(read->Height(), 6);
    // The whole screen is read back pixel for pixel, desktop included, and must match what
    // Screen() returns.
    EXPECT_TRUE(std::equal(shot.Pixels().begin(), shot.Pixels().end(), read->Pixels().begin()));
    read = gdi::ReadPngFile(dir + "/window.png");
    ASSERT_TRUE(read);
    // The window's rect {1,1,4,3} gives a 3 x 2 image holding only the window's own pixels.
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->At(0, 0), 0x123456u);
}

} // namespace
} // namespace win::display
