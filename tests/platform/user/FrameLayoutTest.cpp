/*
 * Table-driven checks of LayOutFrame, which turns a FrameStyle and a window size into caption,
 * button, icon, menu bar and client rectangles. They also cover HitTestFrame, which maps a
 * window-relative point to a hit code from that style and layout. Nearly every case uses a 200 by
 * 100 window; one tiny window checks that rectangles stay ordered when the frame outgrows it.
 */
#include "platform/user/FrameLayout.h"

#include <gtest/gtest.h>

namespace win::user {
namespace {

FrameStyle Overlapped() {
    // WS_OVERLAPPEDWINDOW: thick frame, caption, system menu, both boxes.
    return {.frame = metric::kSizeFrame,
            .sizable = true,
            .caption = true,
            .sysMenu = true,
            .minBox = true,
            .maxBox = true};
}

TEST(FrameLayout, ClientAreaForEachFrameKind) {
    // The expected client tops are the frame plus 19 for a caption plus 19 for a menu bar, so a
    // thick frame with caption starts at 4 + 19 = 23, and with a menu at 42. A client edge insets
    // 2 more, giving 1 + 2 = 3.
    struct Case {
        const char* name;
        FrameStyle style;
        Rect client;
    } cases[] = {
        {"no frame", {}, {0, 0, 200, 100}},
        {"border", {.frame = 1}, {1, 1, 199, 99}},
        {"dialog frame with caption", {.frame = 3, .caption = true}, {3, 22, 197, 97}},
        {"thick frame with caption", Overlapped(), {4, 23, 196, 96}},
        {"thick frame, caption, menu", {.frame = 4, .caption = true, .menuBar = true}, {4, 42, 196, 96}},
        {"border and client edge", {.frame = 1, .clientEdge = true}, {3, 3, 197, 97}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayOutFrame(c.style, {200, 100}).client, c.client) << c.name;
}

// Frame, caption, menu and client edge together need more than 6 by 10 pixels, so every rectangle
// must come back clamped to empty rather than inverted.
TEST(FrameLayout, TinyWindowsNeverGetInvertedRectangles) {
    FrameLayout layout =
        LayOutFrame({.frame = 4, .caption = true, .clientEdge = true, .menuBar = true}, {6, 10});
    for (const Rect& r : {layout.caption, layout.menuBar, layout.client}) {
        EXPECT_LE(r.left, r.right);
        EXPECT_LE(r.top, r.bottom);
    }
    EXPECT_TRUE(layout.client.IsEmpty());
}

TEST(FrameLayout, CaptionButtonsSitInTheirSlots) {
    FrameLayout layout = LayOutFrame(Overlapped(), {200, 100});
    EXPECT_EQ(layout.caption, (Rect{4, 4, 196, 22}));
    // Buttons are 16 by 14: close ends 2 pixels inside the caption's right edge at 196, a 2-pixel
    // gap precedes maximise, and minimise abuts maximise.
    EXPECT_EQ(layout.closeButton, (Rect{178, 6, 194, 20}));
    EXPECT_EQ(layout.maxButton, (Rect{160, 6, 176, 20}));
    EXPECT_EQ(layout.minButton, (Rect{144, 6, 160, 20}));
    EXPECT_EQ(layout.icon, (Rect{6, 5, 22, 21}));

    FrameStyle closeOnly = Overlapped();
    closeOnly.minBox = closeOnly.maxBox = false;
    layout = LayOutFrame(closeOnly, {200, 100});
    EXPECT_TRUE(layout.maxButton.IsEmpty());
    EXPECT_TRUE(layout.minButton.IsEmpty());
}

TEST(FrameLayout, HitTestTable) {
    FrameStyle sizable = Overlapped();
    FrameStyle fixed = Overlapped();
    fixed.frame = metric::kFixedFrame;
    fixed.sizable = false;
    FrameStyle maximized = Overlapped();
    maximized.maximized = true;
    FrameStyle menu = Overlapped();
    menu.menuBar = true;
    // x 200 is outside because the right edge is exclusive. Corner codes reach past the 4-pixel
    // frame along each edge, so (10, 1) counts as top-left. A fixed or maximised frame yields a
    // plain border, and y 30 falls in the menu band between 23 and 42.
    struct Case {
        const char* name;
        const FrameStyle& style;
        Point p;
        LRESULT expected;
    } cases[] = {
        {"outside", sizable, {200, 50}, hit::kNowhere},
        {"client", sizable, {100, 50}, hit::kClient},
        {"caption", sizable, {100, 10}, hit::kCaption},
        {"system menu icon", sizable, {10, 10}, hit::kSysMenu},
        {"close", sizable, {190, 10}, hit::kClose},
        {"maximise", sizable, {170, 10}, hit::kMaxButton},
        {"minimise", sizable, {150, 10}, hit::kMinButton},
        {"left", sizable, {1, 50}, hit::kLeft},
        {"right", sizable, {198, 50}, hit::kRight},
        {"top", sizable, {100, 0}, hit::kTop},
        {"bottom", sizable, {100, 99}, hit::kBottom},
        {"top-left on the top edge", sizable, {10, 1}, hit::kTopLeft},
        {"top-left on the left edge", sizable, {1, 10}, hit::kTopLeft},
        {"top-right", sizable, {199, 0}, hit::kTopRight},
        {"bottom-left", sizable, {0, 99}, hit::kBottomLeft},
        {"bottom-right along the bottom", sizable, {185, 98}, hit::kBottomRight},
        {"fixed frame is a border", fixed, {1, 50}, hit::kBorder},
        {"maximised frame does not size", maximized, {1, 50}, hit::kBorder},
        {"menu bar", menu, {100, 30}, hit::kMenu},
        {"client below the menu", menu, {100, 45}, hit::kClient},
    };
    for (const Case& c : cases) {
        FrameLayout layout = LayOutFrame(c.style, {200, 100});
        EXPECT_EQ(HitTestFrame(c.style, layout, c.p), c.expected) << c.name;
    }
}

} // namespace
} // namespace win::user
