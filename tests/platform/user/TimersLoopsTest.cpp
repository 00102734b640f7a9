// Timers on the test clock, nested loops, WM_QUIT, and the idle wait.
#include <vector>

#include "MessageRecorder.h"
#include "platform/user/MessageLoop.h"

namespace win::test {
namespace {

// Each call of TickProc appends the timer id it was given, so tests can check that a timer
// procedure ran and with which id; SetUp empties it before every test.
std::vector<UINT_PTR> procTicks;
void TickProc(HWND, UINT, UINT_PTR id, DWORD) {
    procTicks.push_back(id);
}

class TimersAndLoops : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        hwnd = CreateTop();
        Log().Clear();
        procTicks.clear();
    }
    // Counts WM_TIMER entries in the whole log, for any window and any timer id.
    int CountTimers() {
        int n = 0;
        for (const Msg& m : Log().actual)
            n += m.message == WM_TIMER;
        return n;
    }
    HWND hwnd = nullptr;
};

TEST_F(TimersAndLoops, TimerFiresWhenDueWithoutBacklog) {
    ASSERT_EQ(SetTimer(hwnd, 7, 100, nullptr), 7u);
    clock->Advance(50);
    Pump();
    EXPECT_EQ(CountTimers(), 0);
    // 50 plus 60 makes 110 ms, past the 100 ms interval, so exactly one tick is due.
    clock->Advance(60);
    Pump();
    EXPECT_TRUE(Log().Matches({{WM_TIMER, posted | wparam, 7}}));
    Log().Clear();
    clock->Advance(1000); // ten intervals pass unseen: one tick, not ten
    Pump();
    EXPECT_EQ(CountTimers(), 1);
    EXPECT_TRUE(KillTimer(hwnd, 7));
    // The second call fails because the id was already removed.
    EXPECT_FALSE(KillTimer(hwnd, 7));
    clock->Advance(1000);
    Log().Clear();
    Pump();
    EXPECT_EQ(CountTimers(), 0);
}

TEST_F(TimersAndLoops, SameIdReplacesAndTimerProcIsCalled) {
    SetTimer(hwnd, 1, 100, nullptr);
    SetTimer(hwnd, 1, 500, TickProc); // replaces: new interval, new procedure
    clock->Advance(200);
    Pump();
    // At 200 ms the old 100 ms interval would have fired twice; no tick shows the new 500 ms
    // interval took its place.
    EXPECT_EQ(CountTimers(), 0);
    clock->Advance(300);
    Pump();
    EXPECT_EQ(procTicks, std::vector<UINT_PTR>{1});
    EXPECT_EQ(CountTimers(), 0) << "a timer procedure takes the place of the window procedure";
    // With no window the timer belongs to the thread; the id it returns, not the 0 passed in, is
    // the one TickProc receives below.
    UINT_PTR thread = SetTimer(nullptr, 0, 10, TickProc);
    EXPECT_NE(thread, 0u);
    clock->Advance(10);
    Pump();
    EXPECT_EQ(procTicks.back(), thread);
}

TEST_F(TimersAndLoops, TimersDieWithTheirWindow) {
    SetTimer(hwnd, 1, 10, nullptr);
    DestroyWindow(hwnd);
    clock->Advance(100);
    MSG msg;
    // 100 ms is ten intervals, yet nothing is queued: destroying the window removed its timer.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(SetTimer(hwnd, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(TimersAndLoops, GetMessageWaitsForTheNextTimerOnTheClock) {
    SetTimer(hwnd, 3, 250, nullptr);
    DWORD start = GetTickCount();
    MSG msg;
    // On an empty queue GetMessage advances the test clock to the next due timer, so the elapsed
    // time is exactly 250 ms.
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(GetTickCount() - start, 250u);
    KillTimer(hwnd, 3);
    // Nothing can ever arrive now: GetMessage reports it instead of hanging.
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), -1);
}

TEST_F(TimersAndLoops, PeekFiltersAndNoRemove) {
    HWND other = CreateTop();
    PostMessage(other, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    PostMessage(hwnd, WM_USER + 3, 0, 0);
    MSG msg;
    // The window filter skips the message for other, and PM_NOREMOVE leaves WM_USER + 2 queued.
    ASSERT_TRUE(PeekMessage(&msg, hwnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // A range filter picks WM_USER + 3 although WM_USER + 2 was posted before it.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, hwnd);
    // Unfiltered, the oldest remaining message comes first: other's WM_USER + 1, posted before
    // both.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_FALSE(PeekMessage(&msg, MakeHandle<HWND>(12345), 0, 0, PM_REMOVE));
}

// A posted message opens a nested loop that ends when a second one arrives;
// WM_QUIT inside a nested loop ends it and reaches the outer loop too.
int depth = 0, maxDepth = 0;
// depth counts loops currently open inside NestingProc and maxDepth the deepest seen; innerDone is
// the predicate that ends the inner loop.
bool innerDone = false;

LRESULT NestingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        PostMessage(hwnd, WM_USER + 1, 0, 0);
        // The inner loop dispatches the WM_USER + 1 posted just above, which sets innerDone and
        // lets this loop return.
        user::RunMessageLoop([] { return innerDone; });
        --depth;
        // This quit, posted after the inner loop ended, is what stops the test's outer GetMessage
        // loop.
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_USER + 1) innerDone = true;
    if (message == WM_USER + 2) {
        PostQuitMessage(42);
        EXPECT_EQ(user::RunMessageLoop([] { return false; }), user::LoopEnd::Quit);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(TimersAndLoops, NestedLoopsAndQuit) {
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NestingProc));
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg;
    int dispatched = 0;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        DispatchMessage(&msg);
        ++dispatched;
    }
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(depth, 0);
    // Only WM_USER went through the outer loop; WM_USER + 1 was taken by the inner one.
    EXPECT_EQ(dispatched, 1);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    EXPECT_EQ(user::RunMessageLoop([] { return false; }), user::LoopEnd::Quit);
    // The outer RunMessageLoop ended on the quit, yet GetMessage still finds it, with its code 42.
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 42u);
}

} // namespace
} // namespace win::test
