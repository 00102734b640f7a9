// CBT hooks seeing and vetoing creation, activation and destruction; the
// message filter hook in nested loops; chain order and unhooking in a call.
#include <string>

#include "MessageRecorder.h"
#include "platform/user/MessageLoop.h"

namespace win::test {
namespace {

// Hook procedures get no context pointer, so tests steer them through these globals. Hooks::SetUp
// resets them, except selfRemoving, which the test that uses it sets itself.
int vetoCode = -1;
int widenTo = 0;
std::string order;
HHOOK selfRemoving = nullptr;

// Widens the window being created when widenTo is set. It then vetoes, by returning nonzero, the
// one code held in vetoCode, and passes everything else down the chain.
LRESULT VetoHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && widenTo) reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs->cx = widenTo;
    if (code == vetoCode) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class Hooks : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        vetoCode = -1;
        widenTo = 0;
        order.clear();
    }
};

TEST_F(Hooks, CreationVetoSendsNothingAndHookMayChangeTheCreateStruct) {
    SetWindowsHookEx(WH_CBT, VetoHook, nullptr, 0);
    vetoCode = HCBT_CREATEWND;
    // A vetoed creation returns null before the window gets any message, so nothing is logged.
    EXPECT_EQ(CreateTop(), nullptr);
    EXPECT_TRUE(Log().actual.empty());
    vetoCode = -1;
    widenTo = 222;
    // The hook sets the CREATESTRUCT width to 222 before creation continues, and the new window
    // takes that width.
    HWND hwnd = CreateTop(WS_POPUP);
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.Width(), 222);
}

TEST_F(Hooks, DestroyAndActivateVetoes) {
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HHOOK h = SetWindowsHookEx(WH_CBT, VetoHook, nullptr, 0);
    vetoCode = HCBT_DESTROYWND;
    EXPECT_FALSE(DestroyWindow(a));
    EXPECT_TRUE(IsWindow(a));
    vetoCode = HCBT_ACTIVATE;
    // Vetoed activation and focus changes return null and leave b active and focused.
    EXPECT_EQ(SetActiveWindow(a), nullptr);
    EXPECT_EQ(GetActiveWindow(), b);
    vetoCode = HCBT_SETFOCUS;
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_TRUE(UnhookWindowsHookEx(h));
    EXPECT_FALSE(UnhookWindowsHookEx(h)) << "a hook handle dies with its hook";
    EXPECT_TRUE(DestroyWindow(a));
}

LRESULT First(int code, WPARAM wParam, LPARAM lParam) {
    order += "1";
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT Second(int code, WPARAM wParam, LPARAM lParam) {
    order += "2";
    UnhookWindowsHookEx(selfRemoving); // removes itself while running
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Hooks, NewestFirstAndAHookMayUnhookItselfDuringItsCall) {
    SetWindowsHookEx(WH_CBT, First, nullptr, 0);
    selfRemoving = SetWindowsHookEx(WH_CBT, Second, nullptr, 0);
    CreateTop();
    CreateTop();
    // Newest runs first: the first creation runs Second then First, and Second unhooks itself on
    // the way. The second creation therefore runs only First, giving "211".
    EXPECT_EQ(order, "211");
    // Hooking with a null procedure or an unknown hook type fails with a null handle.
    EXPECT_EQ(SetWindowsHookEx(WH_CBT, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(12345, First, nullptr, 0), nullptr);
}

std::string filtered;

// Logs each message as code:offset, where the code is the loop's filterCode (MSGF_MENU, 2) and the
// offset is counted from WM_USER.
LRESULT Filter(int code, WPARAM, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    filtered += std::to_string(code) + ":" + std::to_string(msg->message - WM_USER) + " ";
    return msg->message == WM_USER + 2; // consumed: never dispatched
}

TEST_F(Hooks, MessageFilterSeesLoopMessagesWithTheLoopsCode) {
    HWND hwnd = CreateTop();
    SetWindowsHookEx(WH_MSGFILTER, Filter, nullptr, 0);
    Log().Clear();
    filtered.clear();
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    PostMessage(hwnd, WM_USER + 3, 0, 0);
    int left = 3;
    user::LoopOptions options;
    options.filterCode = MSGF_MENU;
    // preTranslate counts messages down and returns false, so none is handled there; the loop's
    // exit test stops it once left reaches zero.
    options.preTranslate = [&](MSG&) { return --left, false; };
    user::RunMessageLoop([&] { return left == 0; }, options);
    EXPECT_EQ(filtered, "2:1 2:2 2:3 ");
    EXPECT_TRUE(Log().Matches({{WM_USER + 1, sent}, {WM_USER + 3, sent}}));
}

} // namespace
} // namespace win::test
