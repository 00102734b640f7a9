#pragma once
// Shared by the scroll bar, tab, header and track bar tests: a parent window
// that records the notices its children send (WM_HSCROLL, WM_VSCROLL,
// WM_NOTIFY, WM_COMMAND) with the test clock's time, can answer WM_NOTIFY
// through a test's function, and pictures of a control drawn through
// WM_PRINTCLIENT compared with golden PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/CommonControls.h"
#include "tests/support/GoldenPicture.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/PngFile.h"
#include "platform/user/Clock.h"
#include "platform/user/WindowManager.h"

namespace win::test {

struct Notice {
    UINT message = 0;
    WORD code = 0;     // low word of wParam, or the NMHDR code
    WORD pos = 0;      // high word of wParam
    LPARAM lParam = 0; // the sender for scroll notices
    UINT nmCode = 0;   // NMHDR::code for WM_NOTIFY
    DWORD time = 0;
    bool operator==(const Notice&) const = default;
};

struct ParentRecord {
    std::vector<Notice> notices;
    std::function<LRESULT(NMHDR*)> onNotify;
    // Called after a scroll notice is recorded (to move the bar as a program would).
    std::function<void(HWND window, UINT message, WPARAM wParam, LPARAM lParam)> onScroll;
};

inline ParentRecord& Parent() {
    static ParentRecord record;
    return record;
}

inline LRESULT RecordingParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_COMMAND:
        Parent().notices.push_back({message, LOWORD(wParam), HIWORD(wParam), lParam, 0, GetTickCount()});
        if (message != WM_COMMAND && Parent().onScroll) Parent().onScroll(hwnd, message, wParam, lParam);
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Parent().notices.push_back({message, 0, 0, 0, header->code, GetTickCount()});
        return Parent().onNotify ? Parent().onNotify(header) : 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto manual = std::make_unique<user::ManualClock>();
        clock = manual.get();
        user::ResetForTesting(std::move(manual));
        InitCommonControls();
        WNDCLASSEX wc;
        wc.lpfnWndProc = RecordingParentProc;
        wc.lpszClassName = "NoticeParent";
        RegisterClassEx(&wc);
        Parent() = ParentRecord{};
        parent = CreateWindowEx(0, "NoticeParent", "parent", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 300,
                                nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        user::ResetForTesting();
        Parent() = ParentRecord{};
    }

    HWND Make(const char* cls, DWORD style, Rect r, int id = 7, const char* text = "", DWORD exStyle = 0) {
        return CreateWindowEx(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(),
                              r.Height(), parent, reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                              nullptr, nullptr);
    }

    std::vector<Notice>& Notices() { return Parent().notices; }

    // The scroll codes the parent got, in order.
    std::vector<WORD> ScrollCodes() const {
        std::vector<WORD> out;
        for (const Notice& n : Parent().notices)
            if (n.message == WM_HSCROLL || n.message == WM_VSCROLL) out.push_back(n.code);
        return out;
    }

    std::vector<UINT> NotifyCodes() const {
        std::vector<UINT> out;
        for (const Notice& n : Parent().notices)
            if (n.message == WM_NOTIFY) out.push_back(n.nmCode);
        return out;
    }

    void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Posts a mouse message for a client point of hwnd.
    static void PostMouse(HWND hwnd, UINT message, Point p, WPARAM keys = 0) {
        PostMessage(hwnd, message, keys, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    static LRESULT SendMouse(HWND hwnd, UINT message, Point p, WPARAM keys = MK_LBUTTON) {
        return SendMessage(hwnd, message, keys, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }

    user::ManualClock* clock = nullptr;
    HWND parent = nullptr;
};

// A control's client area drawn through WM_PRINTCLIENT on a 32-bit bitmap.
inline gdi::Bitmap Picture(HWND hwnd) {
    Rect client;
    GetClientRect(hwnd, &client);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(client.Width(), client.Height(), 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = client;
    FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
    SendMessage(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0x4); // PRF_CLIENT
    gdi::Bitmap copy = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap)->bitmap;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return copy;
}

inline ::testing::AssertionResult MatchesGolden(const gdi::Bitmap& picture, const std::string& name) {
    return MatchesGoldenPicture(picture, "tests/platform/controls/golden", name);
}

} // namespace win::test
