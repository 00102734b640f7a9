// An edit in a real window on the headless display, driven by synthetic
// mouse and keyboard input through the message loop.
#include <gtest/gtest.h>

#include "platform/controls/Controls.h"
#include "platform/controls/EditApi.h"
#include "platform/display/Headless.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/PixelConvert.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowManager.h"

namespace win::edit_test {
namespace {

class EditHeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{400, 300});
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        user::ResetForTesting();
        RegisterEditClass();
        WNDCLASSEX wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "EditHost";
        wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        RegisterClassEx(&wc);
        host = CreateWindowEx(0, "EditHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr,
                              nullptr, nullptr);
        edit = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10,
                              150, 20, host, nullptr, nullptr, nullptr);
        SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
        Drain();
    }
    void TearDown() override {
        user::ResetForTesting();
        user::InstallDisplay(nullptr);
    }
    void Drain() {
        MSG msg;
        for (int i = 0; i < 10000; ++i) {
            if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (screen->HasPendingInput()) continue;
                return;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        ADD_FAILURE() << "the queue never ran dry";
    }
    // Screen point of a character of the edit, a little inside its cell.
    Point ScreenOf(size_t index) {
        LRESULT r = SendMessage(edit, EM_POSFROMCHAR, index, 0);
        POINT p{GET_X_LPARAM(r) + 1, GET_Y_LPARAM(r) + 4};
        ClientToScreen(edit, &p);
        return p;
    }
    void Chord(UINT modifier, UINT vk) {
        screen->KeyDown(modifier);
        screen->PressKey(vk);
        screen->KeyUp(modifier);
        Drain();
    }

    display::Headless* screen = nullptr;
    HWND host = nullptr;
    HWND edit = nullptr;
};

TEST_F(EditHeadlessTest, ClickTypeSelectAndCopyWithRealInput) {
    screen->Click(ScreenOf(0));
    screen->TypeText("钢 12.5");
    Drain();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetWindowTextString(edit), "钢 12.5");
    // Double click on the number selects it; Ctrl+C copies it.
    Point number = ScreenOf(3);
    screen->Click(number);
    screen->Click(number);
    Drain();
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 6u);
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(screen->GetClipboardText(), "12.5");
    // The selection shows in the highlight colour.
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Point inside = ScreenOf(2);
    int highlighted = 0;
    for (int dx = 0; dx < 12; ++dx) {
        uint32_t px = screen->Screen().At(inside.x + dx, inside.y + 4) & 0xFFFFFF;
        if (gdi::ColorFromPixel(px) == highlight) ++highlighted;
    }
    EXPECT_GT(highlighted, 3);
    // Shift+Home keeps the anchor where the word began; Delete takes what
    // lies before it, Ctrl+Z brings it back.
    Chord(VK_SHIFT, VK_HOME);
    screen->PressKey(VK_DELETE);
    Drain();
    EXPECT_EQ(GetWindowTextString(edit), "12.5");
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(GetWindowTextString(edit), "钢 12.5");
}

TEST_F(EditHeadlessTest, DragSelectsAcrossTheText) {
    SetWindowText(edit, "weight 12.5 kg");
    Drain();
    screen->Drag(ScreenOf(1), ScreenOf(9));
    Drain();
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 9u);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace win::edit_test
