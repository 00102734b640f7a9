// Chains of subclassed procedures, and taking links out while a message is
// running through them.
#include <string>

#include "MessageRecorder.h"
#include "platform/user/Subclass.h"

namespace win::test {
namespace {

std::string trace;
WNDPROC oldB = nullptr, oldC = nullptr;
bool cRemovesItself = false;

LRESULT ProcB(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) trace += "B";
    if (message == WM_USER && wParam == 1) {
        // A nested send runs through the whole current chain.
        SendMessage(hwnd, WM_USER, 0, 0);
    }
    return CallWindowProc(oldB, hwnd, message, wParam, lParam);
}

LRESULT ProcC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC next = oldC;
    if (message == WM_USER) {
        trace += "C";
        if (cRemovesItself) {
            SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldC));
            cRemovesItself = false;
        }
    }
    return CallWindowProc(next, hwnd, message, wParam, lParam);
}

class Subclassing : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        trace.clear();
        hwnd = CreateTop(WS_OVERLAPPEDWINDOW);
        Log().enabled = false;
        oldB = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProcB)));
        oldC = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProcC)));
    }
    HWND hwnd = nullptr;
};

TEST_F(Subclassing, ChainRunsNewestFirstAndNestedSendsSeeTheChain) {
    ASSERT_EQ(oldB, RecordingProc);
    SendMessage(hwnd, WM_USER, 1, 0);
    EXPECT_EQ(trace, "CBCB");
}

TEST_F(Subclassing, ProcedureRemovesItselfDuringDispatch) {
    cRemovesItself = true;
    SendMessage(hwnd, WM_USER, 1, 0);
    // C still passes the running message on; the nested send no longer meets it.
    EXPECT_EQ(trace, "CBB");
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ProcB));
    trace.clear();
    SendMessage(hwnd, WM_USER, 0, 0);
    EXPECT_EQ(trace, "B");
}

// The list form: any link may go at any time.
HWND listWindow = nullptr;
UINT_PTR removeOnCall = 0;

LRESULT Link(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_USER) {
        trace += static_cast<char>('0' + id);
        if (removeOnCall == id) RemoveWindowSubclass(hwnd, Link, id - 1);  // the predecessor
        if (removeOnCall == id + 10) RemoveWindowSubclass(hwnd, Link, id); // itself
        if (wParam == 2 && id == 3) SendMessage(hwnd, WM_USER, 0, 0);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(Subclassing, ListLinksMayRemoveThemselvesOrTheirPredecessor) {
    listWindow = hwnd;
    for (UINT_PTR id = 1; id <= 3; ++id)
        ASSERT_TRUE(SetWindowSubclass(hwnd, Link, id, 0));
    removeOnCall = 3; // link 3 removes link 2 while the message is on its way there
    SendMessage(hwnd, WM_USER, 0, 0);
    EXPECT_EQ(trace, "31CB");
    trace.clear();
    removeOnCall = 13; // link 3 removes itself; a nested send inside it skips it
    SendMessage(hwnd, WM_USER, 2, 0);
    EXPECT_EQ(trace, "31CB1CB");
    trace.clear();
    removeOnCall = 0;
    RemoveWindowSubclass(hwnd, Link, 1);
    // With the list empty, the window's own procedure is back in place.
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ProcC));
    DWORD_PTR data;
    EXPECT_FALSE(GetWindowSubclass(hwnd, Link, 1, &data));
}

LRESULT DestroyingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        DestroyWindow(hwnd);
        // The handle is dead, but this call may still use it safely.
        SetLastError(0);
        EXPECT_EQ(GetWindowLongPtr(hwnd, GWL_STYLE), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
        return 5;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(Subclassing, WindowDestroyedInsideItsOwnProcedure) {
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyingProc));
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 5);
    EXPECT_FALSE(IsWindow(hwnd));
}

} // namespace
} // namespace win::test
