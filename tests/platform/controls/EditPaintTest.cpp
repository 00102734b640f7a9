// The classic look of the edit control, against golden pictures: each edit
// is painted into a memory bitmap inside a sunken edge, as the non-client
// code frames it. A mismatch writes actual, expected and diff PNGs beside
// the build; GRAVIMO_UPDATE_GOLDEN=1 writes the golden pictures anew.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "EditFixture.h"
#include "platform/gdi/GdiDraw.h"
#include "tests/support/GoldenPicture.h"
#include "platform/gdi/PngFile.h"

namespace win::edit_test {
namespace {


// Paints the edit's client area inside a two-pixel sunken edge.
gdi::Bitmap Render(HWND edit) {
    RECT window;
    GetWindowRect(edit, &window);
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT frame{0, 0, width, height};
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    SetViewportOrgEx(dc, 2, 2, nullptr);
    SendMessage(edit, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0x0004); // PRF_CLIENT
    gdi::Bitmap out(width, height, 32);
    std::memcpy(out.Data(), bits, static_cast<size_t>(width) * height * 4);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return out;
}

::testing::AssertionResult MatchesGolden(const gdi::Bitmap& actual, const std::string& name) {
    return test::MatchesGoldenPicture(actual, "tests/platform/controls/golden", name);
}

TEST_F(EditTest, ClassicLooks) {
    struct Case {
        const char* name;
        DWORD style;
        const char* text;
        int width, height;
        int selStart, selEnd;
        bool focus, disable;
    } cases[] = {
        {"edit-normal-selection", ES_AUTOHSCROLL, "7.85 钢管", 97, 20, 0, 4, true, false},
        {"edit-readonly-right", ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT, "         27.707", 97, 20, 0, 0,
         false, false},
        {"edit-disabled", ES_AUTOHSCROLL, "1.5", 97, 20, 0, 0, false, true},
        {"edit-memo", ES_MULTILINE | ES_AUTOVSCROLL, "第一行\r\nsecond line wraps here\r\n\r\nlast", 120, 64,
         9, 16, true, false},
    };
    for (const Case& c : cases) {
        HWND edit = CreateEdit(c.style, c.text, c.width, c.height);
        if (c.focus) SetFocus(edit);
        SendMessage(edit, EM_SETSEL, c.selStart, c.selEnd);
        if (c.disable) EnableWindow(edit, FALSE);
        EXPECT_TRUE(MatchesGolden(Render(edit), c.name));
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, TheParentChoosesTheFaceByControlColourMessage) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "", 40, 20);
    HWND readOnly = CreateEdit(ES_AUTOHSCROLL | ES_READONLY, "", 40, 20);
    Parent().colorBrush = CreateSolidBrush(RGB(0, 0, 255));
    gdi::Bitmap painted = Render(edit);
    gdi::Bitmap grey = Render(readOnly);
    EXPECT_EQ(Parent().colorMessages, (std::vector<UINT>{WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}));
    EXPECT_EQ(painted.At(10, 10) & 0xFFFFFF, 0x0000FFu); // blue, stored blue-green-red
    DeleteObject(Parent().colorBrush);
    // Without an answer the faces are the system's window and button colours.
    Parent().colorBrush = nullptr;
    EXPECT_EQ(Render(edit).At(10, 10) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Render(readOnly).At(10, 10) & 0xFFFFFF, GetSysColor(COLOR_3DFACE) & 0xFFFFFF);
    (void)grey;
}

} // namespace
} // namespace win::edit_test
