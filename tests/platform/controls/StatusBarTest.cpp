// The status bar: docking, parts and their rectangles, texts, simple mode,
// the size grip and the classic look.
#include <functional>

#include "platform/controls/StatusBarApi.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

// Bar() makes a status bar with text and, by default, a size grip. Its {0, 0, 10, 10} is expected
// to be replaced by docking.
class StatusBarTest : public ControlsTest {
  protected:
    HWND Bar(DWORD style = SBARS_SIZEGRIP) { return Make(STATUSCLASSNAME, "就绪", style, {0, 0, 10, 10}); }
    RECT PartRect(HWND bar, int part) {
        RECT r{};
        // SB_GETRECT must succeed for each part asked for.
        EXPECT_TRUE(SendMessage(bar, SB_GETRECT, part, reinterpret_cast<LPARAM>(&r)));
        return r;
    }
};

TEST_F(StatusBarTest, DocksAtTheBottomOfItsParent) {
    HWND bar = Bar();
    RECT client, rect;
    GetClientRect(parent, &client);
    GetWindowRect(bar, &rect);
    // Two points: the screen rectangle becomes the parent's client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.bottom, client.bottom);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, client.right);
    // Docked at the bottom and full width, with a height of its own above 15.
    EXPECT_GT(rect.Height(), 15);
    SetWindowPos(parent, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    // The bar learns of the parent's new size through WM_SIZE and docks again.
    SendMessage(bar, WM_SIZE, 0, 0);
    GetClientRect(parent, &client);
    GetWindowRect(bar, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.bottom, client.bottom);
    EXPECT_EQ(rect.right, client.right);
    // CCS_TOP docks at the top, while CCS_NORESIZE keeps the given rectangle.
    HWND top = Make(STATUSCLASSNAME, "", CCS_TOP, {0, 50, 10, 60});
    HWND free = Make(STATUSCLASSNAME, "", CCS_NORESIZE, {5, 50, 105, 70});
    GetWindowRect(top, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, client.right);
    GetWindowRect(free, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect, (RECT{5, 50, 105, 70}));
}

TEST_F(StatusBarTest, PartsTextsAndSimpleMode) {
    HWND bar = Bar();
    EXPECT_EQ(GetWindowTextString(bar), "就绪");
    // -1 makes the last part reach the right edge.
    const int rights[] = {100, 200, -1};
    EXPECT_TRUE(SendMessage(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights)));
    int back[4] = {};
    // Asked for up to 4 edges, it reports the 3 parts it has.
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(back)), 3);
    EXPECT_EQ(back[1], 200);
    RECT client;
    GetClientRect(bar, &client);
    EXPECT_EQ(PartRect(bar, 0).left, 0);
    EXPECT_EQ(PartRect(bar, 0).right, 100);
    // Part 1 starts 2 pixels after part 0 ends at 100.
    EXPECT_EQ(PartRect(bar, 1).left, 102);
    EXPECT_EQ(PartRect(bar, 2).right, client.right);
    // The part index goes in the low bits with SBT_POPOUT or'ed in.
    EXPECT_TRUE(SendMessage(bar, SB_SETTEXT, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("第二栏")));
    char text[32] = {};
    LRESULT answer = SendMessage(bar, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "第二栏");
    // The low word is the text length in chars of the narrow string, and the high word is its
    // drawing type.
    EXPECT_EQ(LOWORD(answer), std::string("第二栏").size());
    EXPECT_EQ(HIWORD(answer), SBT_POPOUT);
    // SB_GETTEXTLENGTH answers with the same length and type.
    EXPECT_EQ(SendMessage(bar, SB_GETTEXTLENGTH, 1, 0), answer);
    // Part 5 doesn't exist, and zero parts are refused.
    EXPECT_FALSE(SendMessage(bar, SB_SETTEXT, 5, reinterpret_cast<LPARAM>("x")));
    EXPECT_FALSE(SendMessage(bar, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(rights)));
    // Simple mode shows one part across the whole bar; leaving it brings back the three parts.
    SendMessage(bar, SB_SIMPLE, TRUE, 0);
    EXPECT_TRUE(SendMessage(bar, SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(PartRect(bar, 0).right, client.right);
    SendMessage(bar, SB_SIMPLE, FALSE, 0);
    EXPECT_EQ(PartRect(bar, 0).right, 100);
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheWindow) {
    // The grip sizes a top-level window, so the parent is replaced by a sizable one.
    DestroyWindow(parent);
    parent = CreateWindowEx(0, "RecordingParent", "sizable", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300,
                            200, nullptr, nullptr, nullptr, nullptr);
    HWND bar = Bar();
    RECT client;
    GetClientRect(bar, &client);
    // 3 pixels in from the bar's bottom-right corner is inside the grip.
    Point grip = ScreenPoint(bar, client.right - 3, client.bottom - 3);
    EXPECT_EQ(WindowFromPoint(grip), bar);
    EXPECT_EQ(SendMessage(bar, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTBOTTOMRIGHT);
    // Dragging by 40 x 30 grows the 300 x 200 window to 340 x 230.
    screen->Drag(grip, {grip.x + 40, grip.y + 30});
    Drain();
    RECT window;
    GetWindowRect(parent, &window);
    EXPECT_EQ(window.Width(), 340);
    EXPECT_EQ(window.Height(), 230);
}

TEST_F(StatusBarTest, EveryChangeReachesTheScreen) {
    HWND bar = Bar();
    const int rights[] = {80, -1};
    const std::function<void()> changes[] = {
        [&] { SendMessage(bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rights)); },
        [&] { SendMessage(bar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>("第二栏")); },
        [&] { SendMessage(bar, SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>("简单")); },
        [&] { SendMessage(bar, SB_SIMPLE, TRUE, 0); },
        [&] { SetWindowText(bar, "x"); },
    };
    // Each change must be on screen before the next one.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(ScreenIsCurrent(bar));
    }
}

TEST_F(StatusBarTest, ClassicLook) {
    HWND bar = Bar();
    const int rights[] = {120, 220, 300, -1};
    SendMessage(bar, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(rights));
    // The tab characters split the first part's text into left, centred and right pieces.
    SendMessage(bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>("左\t中\t右"));
    SendMessage(bar, SB_SETTEXT, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("凸起"));
    SendMessage(bar, SB_SETTEXT, 2 | SBT_NOBORDERS, reinterpret_cast<LPARAM>("无边框"));
    SendMessage(bar, SB_SETTEXT, 3, reinterpret_cast<LPARAM>("最后一栏"));
    Drain();
    EXPECT_TRUE(MatchesGolden(OnScreen(bar), "status-bar"));
}

} // namespace
} // namespace win::test::dialogs
