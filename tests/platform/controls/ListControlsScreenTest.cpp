// List box, combo boxes and an up-down on a real (headless) screen: the
// windows paint themselves through WM_PAINT, the drop-down list shows
// as a popup over the form, and the user drives them with synthetic input.
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "platform/controls/ComboBoxApi.h"
#include "tests/support/DrainQueue.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/UpDownApi.h"
#include "platform/display/Headless.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win::list_test {
namespace {

// Unlike ListControlTest, windows here paint through WM_PAINT onto a 320x240 headless screen and
// input arrives as screen-level clicks and moves.
class ListControlsScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{320, 240});
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        user::ResetForTesting(std::make_unique<user::ManualClock>());
        user::InstallPaintingSeams();
        InitCommonControls();
        WNDCLASSEX existing;
        // A stub edit is registered only when no edit class exists; this one gets the window
        // colour as its background so it paints on screen.
        if (!GetClassInfoEx(nullptr, "edit", &existing)) {
            WNDCLASS edit;
            edit.lpfnWndProc = StubEditProc;
            edit.lpszClassName = "edit";
            edit.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
            RegisterClass(&edit);
        }
        WNDCLASS form;
        form.lpfnWndProc = DefWindowProc;
        form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        form.lpszClassName = "ScreenForm";
        RegisterClass(&form);
        // The form is 300x200 at 10,10, so it fits on the 320x240 screen with the drop-down list
        // able to pop up over it.
        formWindow = CreateWindowEx(0, "ScreenForm", "form", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr);
    }
    // The window layer is reset before the painting seams and the display are removed.
    void TearDown() override {
        user::ResetForTesting();
        user::RemovePaintingSeams();
        user::InstallDisplay(nullptr);
    }
    HWND Child(const char* cls, DWORD style, int x, int y, int w, int h, DWORD exStyle = 0) {
        return CreateWindowEx(exStyle, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, formWindow,
                              nullptr, nullptr, nullptr);
    }
    // Called after every piece of input and before reading the screen, so painting and notices are
    // finished.
    void Drain() {
        test::DrainQueue(*screen);
    }
    // The headless screen takes screen coordinates, so client points are converted first.
    Point ScreenPoint(HWND hwnd, Point p) {
        ClientToScreen(hwnd, &p);
        return p;
    }

    display::Headless* screen = nullptr;
    HWND formWindow = nullptr;
};

TEST_F(ListControlsScreen, FormWithAnOpenDropDown) {
    HWND listBox = Child("listbox", LBS_NOTIFY | WS_BORDER, 180, 10, 100, 70);
    for (const char* item : {"热轧槽钢", "热轧工字钢", "H型钢", "角钢"})
        SendMessage(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(listBox, LB_SETCURSEL, 1, 0);
    Child("edit", 0, 180, 100, 60, 20, WS_EX_CLIENTEDGE);
    // Created right after the edit so UDS_AUTOBUDDY can pair it with that edit; its 0,0 position
    // is then set by UDS_ALIGNRIGHT.
    Child("msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 16, 20);
    HWND combo = Child("combobox", CBS_DROPDOWNLIST, 16, 10, 121, 120);
    for (const char* item : {"碳钢", "不锈钢", "铝", "紫铜", "塑料"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    Drain();

    COMBOBOXINFO info;
    GetComboBoxInfo(combo, &info);
    // Horizontally the middle of the drop button, 8 pixels down in the combo's client area.
    Point button = ScreenPoint(combo, {(info.rcButton.left + info.rcButton.right) / 2, 8});
    screen->Click(button);
    Drain();
    ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Opening the drop-down list must leave the form active.
    EXPECT_EQ(GetActiveWindow(), formWindow);
    RECT listRect;
    GetWindowRect(info.hwndList, &listRect);
    // One border pixel, two rows of 13 pixels, then 5 into the third row, i.e. item 2, "铝"; the
    // pointer rests there before the picture is taken.
    screen->MoveMouse({listRect.left + 20, listRect.top + 1 + 2 * 13 + 5});
    Drain();
    EXPECT_TRUE(MatchesGolden(screen->Screen(), "screen_form_dropped"));

    // Clicking the same row closes the list and selects item 2.
    screen->Click({listRect.left + 20, listRect.top + 1 + 2 * 13 + 5});
    Drain();
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
}

} // namespace
} // namespace win::list_test
