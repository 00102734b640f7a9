// The classic look of a menu bar with an open drop-down: compared with a
// golden picture (set GRAVIMO_UPDATE_GOLDEN=1 to write it again). A failing
// comparison writes the actual picture beside the golden one.
#include <cstdlib>

#include "MenuFixture.h"
#include "platform/gdi/PngFile.h"
#include "tests/support/GoldenPicture.h"

namespace win::test {
namespace {


using MenuLook = MenuTest;

TEST_F(MenuLook, BarWithAnOpenDropDown) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU recent = CreatePopupMenu();
    AppendMenu(recent, MF_STRING, 20, "a.txt");
    AppendMenu(file, MF_STRING, 1, "打开(&O)...\tCtrl+O");
    AppendMenu(file, MF_STRING | MF_CHECKED, 2, "&Toolbar");
    AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, 3, "&Print");
    AppendMenu(file, MF_STRING | MF_DEFAULT, 4, "E&xit");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_STRING | MF_GRAYED, 9, "&Help");
    SetMenu(owner, bar);
    Drain();
    static display::Headless* display = nullptr;
    static std::optional<gdi::Bitmap> shot;
    display = screen;
    shot.reset();
    // Taken when Toolbar is highlighted, before Escape closes everything.
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            auto* msg = reinterpret_cast<MSG*>(lParam);
            if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && !shot) shot = display->Screen();
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    screen->KeyDown(VK_MENU);
    screen->PressKey('F');
    screen->KeyUp(VK_MENU);
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_ESCAPE);
    screen->PressKey(VK_ESCAPE);
    Drain();
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(shot.has_value());
    gdi::Bitmap actual(200, 160, 32);
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            actual.Set(x, y, shot->At(50 + x, 40 + y));

    EXPECT_TRUE(MatchesGoldenPicture(actual, "tests/platform/user/menu/golden", "MenuBarDropDown"));
}

} // namespace
} // namespace win::test
