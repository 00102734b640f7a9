// The "static" class: notifications, images that size the control, parent
// colours and the classic look of each kind.
#include <functional>

#include "platform/controls/StaticApi.h"
#include "platform/user/Icon.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

class StaticTest : public ControlsTest {};

// Without SS_NOTIFY a static is transparent to the mouse: the point over it belongs to the parent,
// and a click sends no WM_COMMAND.
TEST_F(StaticTest, ReportsClicksOnlyWithNotifyAndLetsOthersThrough) {
    HWND quiet = Make("static", "quiet", SS_LEFT, {10, 10, 100, 30}, 1);
    HWND loud = Make("static", "loud", SS_LEFT | SS_NOTIFY, {10, 40, 100, 60}, 2);
    Click(quiet);
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
    EXPECT_EQ(WindowFromPoint(ScreenPoint(quiet, 3, 3)), parent);
    Click(loud);
    std::vector<Seen> commands = SeenOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The low word carries the control id 2 and the high word STN_CLICKED.
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(2, STN_CLICKED));
    // Cleared so the only command left is the one that disabling sends.
    Seens().clear();
    // Disabling a notifying static reports STN_DISABLE.
    EnableWindow(loud, FALSE);
    ASSERT_EQ(SeenOf(WM_COMMAND).size(), 1u);
    EXPECT_EQ(SeenOf(WM_COMMAND)[0].wParam, MAKEWPARAM(2, STN_DISABLE));
}

TEST_F(StaticTest, ImagesSizeTheControlUnlessToldNotTo) {
    HBITMAP bitmap = CreateBitmap(20, 12, 1, 32, nullptr);
    // SS_BITMAP alone resizes the control to the image, 20 x 12.
    HWND sized = Make("static", "", SS_BITMAP, {10, 10, 100, 100}, 1);
    // SS_CENTERIMAGE keeps the 90 x 90 it was made with.
    HWND fixed = Make("static", "", SS_BITMAP | SS_CENTERIMAGE, {10, 110, 100, 200}, 2);
    // The icon static grows from 10 x 10 to the 32 x 32 icon.
    HWND icon = Make("static", "", SS_ICON, {200, 10, 210, 20}, 3);
    // STM_SETIMAGE returns the previous image, none on a new control.
    EXPECT_EQ(SendMessage(sized, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
    SendMessage(fixed, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    HICON info = LoadIcon(nullptr, IDI_INFORMATION);
    SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(info), 0);
    RECT r;
    GetClientRect(sized, &r);
    EXPECT_EQ(r, (RECT{0, 0, 20, 12}));
    GetClientRect(fixed, &r);
    EXPECT_EQ(r, (RECT{0, 0, 90, 90}));
    GetClientRect(icon, &r);
    EXPECT_EQ(r, (RECT{0, 0, 32, 32}));
    EXPECT_EQ(SendMessage(sized, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
    // Setting a null icon returns the one it replaces.
    EXPECT_EQ(SendMessage(icon, STM_SETICON, 0, 0), reinterpret_cast<LRESULT>(info));
    // The controls still show the bitmap, so they go before it is deleted.
    DestroyWindow(sized);
    DestroyWindow(fixed);
    DeleteObject(bitmap);
}

TEST_F(StaticTest, TextTakesTheParentsColours) {
    HWND label = Make("static", "文字", SS_LEFT, {10, 10, 100, 30}, 1);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    // The test expects the parent to answer WM_CTLCOLORSTATIC with the brush kept in its user
    // data.
    SetWindowLongPtr(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(green));
    gdi::Bitmap picture = Picture(label);
    EXPECT_EQ(SeenOf(WM_CTLCOLORSTATIC).back().lParam, reinterpret_cast<LPARAM>(label));
    // A point away from the short text samples the background fill.
    EXPECT_EQ(gdi::ColorFromPixel(picture.At(80, 15) & 0xFFFFFF), RGB(0, 255, 0));
    // Cleared before the brush is deleted so no later paint picks up a deleted brush.
    SetWindowLongPtr(parent, GWLP_USERDATA, 0);
    DeleteObject(green);
}

TEST_F(StaticTest, EveryChangeReachesTheScreen) {
    HWND label = Make("static", "前", SS_LEFT | SS_SUNKEN, {10, 10, 120, 40}, 1);
    HWND icon = Make("static", "", SS_ICON, {140, 10, 180, 50}, 2);
    const std::function<void()> changes[] = {
        [&] { SetWindowText(label, "后来的文字"); },
        [&] { EnableWindow(label, FALSE); },
        [&] { SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_ERROR)), 0); },
    };
    // After each change both statics must be current on screen, not only the one changed.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(ScreenIsCurrent(label));
        EXPECT_TRUE(ScreenIsCurrent(icon));
    }
}

TEST_F(StaticTest, ClassicLook) {
    // One static of each kind is laid out in rows and compared as a single picture of the parent.
    Make("static", "左对齐的文字会在控件的宽度内换行", SS_LEFT, {8, 8, 128, 40}, 1);
    Make("static", "居中\n第二行", SS_CENTER, {136, 8, 256, 40}, 2);
    Make("static", "右对齐", SS_RIGHT, {264, 8, 384, 40}, 3);
    Make("static", "&File 文件", SS_LEFT, {8, 48, 128, 66}, 4);
    // With SS_NOPREFIX the ampersand is shown instead of marking F.
    Make("static", "&File 文件", SS_LEFT | SS_NOPREFIX, {136, 48, 256, 66}, 5);
    Make("static", "凹陷", SS_CENTER | SS_SUNKEN | SS_CENTERIMAGE, {264, 48, 384, 68}, 6);
    Make("static", "灰色禁用", SS_LEFT | WS_DISABLED, {8, 74, 128, 92}, 7);
    Make("static", "", SS_ETCHEDHORZ, {136, 82, 256, 84}, 8);
    Make("static", "", SS_ETCHEDVERT, {270, 74, 272, 110}, 9);
    Make("static", "", SS_ETCHEDFRAME, {280, 74, 384, 110}, 10);
    Make("static", "", SS_BLACKRECT, {8, 100, 28, 120}, 11);
    Make("static", "", SS_GRAYRECT, {36, 100, 56, 120}, 12);
    Make("static", "", SS_WHITERECT, {64, 100, 84, 120}, 13);
    Make("static", "", SS_BLACKFRAME, {92, 100, 112, 120}, 14);
    Make("static", "", SS_GRAYFRAME, {120, 100, 140, 120}, 15);
    Make("static", "", SS_WHITEFRAME, {148, 100, 168, 120}, 16);
    HWND icon = Make("static", "", SS_ICON, {8, 128, 40, 160}, 17);
    SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_WARNING)), 0);
    // A 24 x 16 bitmap, the left half in highlight colour and the right half in window colour, so
    // its placement and size are visible.
    HBITMAP bitmap = CreateBitmap(24, 16, 1, 32, nullptr);
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, bitmap);
    RECT left{0, 0, 12, 16}, right{12, 0, 24, 16};
    FillRect(hdc, &left, GetSysColorBrush(COLOR_HIGHLIGHT));
    FillRect(hdc, &right, GetSysColorBrush(COLOR_WINDOW));
    // The bitmap is deselected before the static gets it.
    SelectObject(hdc, old);
    DeleteDC(hdc);
    // The 4 x 4 rectangle grows to the bitmap's size, as SS_BITMAP does above.
    HWND image = Make("static", "", SS_BITMAP, {56, 128, 60, 132}, 18);
    SendMessage(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    Drain();
    EXPECT_TRUE(MatchesGolden(OnScreen(parent), "statics"));
    // Destroyed before the bitmap it shows is deleted.
    DestroyWindow(image);
    DeleteObject(bitmap);
}

} // namespace
} // namespace win::test::dialogs
