/*
 * Tests the tab control's items, selection, notifications, keyboard moves, geometry, overflow
 * scrolling and golden pictures. The fixture's static helpers wrap the TCM_ messages. Insert adds
 * text plus lParam, Text reads back through an 8-byte buffer, ItemRect and CurSel query, Click
 * sends a press and a release, and Key sets Ctrl and Shift in the keyboard state before sending
 * WM_KEYDOWN. Notices and NotifyCodes show what the parent was told, and Parent().onNotify lets a
 * test answer.
 */
#include <gtest/gtest.h>

#include "platform/controls/TabControlApi.h"
#include "platform/text/Text.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

class TabControlTest : public ControlsTest {
  protected:
    // Labels are inserted in order, so tab i gets the i-th label.
    HWND MakeTabs(std::initializer_list<const char*> labels, Rect r = {0, 0, 300, 120},
                  DWORD style = WS_TABSTOP) {
        HWND tabs = Make(WC_TABCONTROL, style, r);
        int i = 0;
        for (const char* label : labels)
            Insert(tabs, i++, label);
        return tabs;
    }
    static LRESULT Insert(HWND tabs, int at, const char* label, LPARAM param = 0) {
        TCITEM item;
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<char*>(label);
        item.lParam = param;
        return SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
    }
    static std::string Text(HWND tabs, int i) {
        // Only 8 bytes, so longer labels come back cut to 7 characters plus the terminator, which
        // one test relies on.
        char buffer[8] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        // A failed TCM_GETITEM, such as one for an index past the end, reads as "?".
        if (!SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)))
            return "?";
        return buffer;
    }
    static Rect ItemRect(HWND tabs, int i) {
        Rect r;
        SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static int CurSel(HWND tabs) { return static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
    // A press and a release at the same point, sent straight to the tabs.
    static void Click(HWND tabs, Point p) {
        SendMouse(tabs, WM_LBUTTONDOWN, p);
        SendMouse(tabs, WM_LBUTTONUP, p, 0);
    }
    static void Key(UINT vk, bool ctrl = false, bool shift = false, HWND to = nullptr) {
        // The whole keyboard state is replaced: every key is up except Ctrl and Shift when asked
        // for, with 0x80 marking a key down.
        BYTE keys[256] = {};
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessage(to, WM_KEYDOWN, vk, 0);
    }
    static HFONT SongFont() {
        // A negative height asks for a 12-pixel character height, in the GB2312 charset.
        return CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    }
};

TEST_F(TabControlTest, ItemsAndSelectionFollowInsertAndDelete) {
    HWND tabs = MakeTabs({});
    EXPECT_EQ(CurSel(tabs), -1);
    // TCM_INSERTITEM returns the index the tab took.
    EXPECT_EQ(Insert(tabs, 0, "b"), 0);
    EXPECT_EQ(CurSel(tabs), 0); // the first tab is selected
    // Inserting before the selected tab shifts the selection's index along with it.
    EXPECT_EQ(Insert(tabs, 0, "a"), 0);
    EXPECT_EQ(CurSel(tabs), 1); // still "b"
    // Index 99 is past the end, so "c" is appended at 2 with lParam 42.
    EXPECT_EQ(Insert(tabs, 99, "c", 42), 2);
    EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Text(tabs, 0) + Text(tabs, 1) + Text(tabs, 2), "abc");
    TCITEM item;
    item.mask = TCIF_PARAM;
    SendMessage(tabs, TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.lParam, 42);
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("a much longer label");
    EXPECT_TRUE(SendMessage(tabs, TCM_SETITEM, 2, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(Text(tabs, 2), "a much "); // cut to the buffer
    EXPECT_FALSE(SendMessage(tabs, TCM_GETITEM, 3, reinterpret_cast<LPARAM>(&item)));
    // Deleting tab 0, which sits before the selection, moves the selection down to 0.
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(CurSel(tabs), 0);
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(CurSel(tabs), -1); // the selected tab went
    // There is no tab 5.
    EXPECT_FALSE(SendMessage(tabs, TCM_DELETEITEM, 5, 0));
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_TRUE(Notices().empty()); // none of this notifies
}

TEST_F(TabControlTest, ClickSelectsWithTheParentsConsent) {
    HWND tabs = MakeTabs({"one", "two", "three"});
    Rect second = ItemRect(tabs, 1);
    Click(tabs, {second.left + 3, second.top + 5});
    EXPECT_EQ(CurSel(tabs), 1);
    EXPECT_EQ(GetFocus(), tabs);
    // The first click also takes focus, hence NM_SETFOCUS ahead of the selection pair; NM_CLICK
    // comes last.
    EXPECT_EQ(NotifyCodes(), (std::vector<UINT>{NM_SETFOCUS, TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));

    Notices().clear();
    // A nonzero answer to TCN_SELCHANGING vetoes the change.
    Parent().onNotify = [](NMHDR* h) -> LRESULT { return h->code == TCN_SELCHANGING; };
    Rect third = ItemRect(tabs, 2);
    Click(tabs, {third.left + 3, third.top + 5});
    EXPECT_EQ(CurSel(tabs), 1); // vetoed
    // The veto drops TCN_SELCHANGE but NM_CLICK still comes. Focus is already on the tabs, so
    // there is no NM_SETFOCUS.
    EXPECT_EQ(NotifyCodes(), (std::vector<UINT>{TCN_SELCHANGING, NM_CLICK}));

    Notices().clear();
    SendMessage(tabs, TCM_SETCURSEL, 0, 0); // a program's choice notifies nobody
    EXPECT_EQ(CurSel(tabs), 0);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(TabControlTest, KeysMoveAndCycleTheSelection) {
    HWND tabs = MakeTabs({"a", "b", "c"});
    SetFocus(tabs);
    struct Case {
        UINT vk;
        bool ctrl, shift;
        int expected;
    };
    const Case cases[] = {
        {VK_RIGHT, false, false, 1}, {VK_RIGHT, false, false, 2},
        {VK_RIGHT, false, false, 2}, // stops at the end
        {VK_TAB, true, false, 0},    // Ctrl+Tab wraps
        {VK_TAB, true, true, 2},     // Ctrl+Shift+Tab back
        {VK_LEFT, false, false, 1},  {VK_HOME, false, false, 0},
        {VK_END, false, false, 2},   {VK_TAB, false, false, 2}, // Tab alone is the dialog's
    };
    // The cases run in order, each starting from the selection the one before left.
    for (const Case& c : cases) {
        Key(c.vk, c.ctrl, c.shift, tabs);
        EXPECT_EQ(CurSel(tabs), c.expected) << c.vk << (c.ctrl ? " ctrl" : "") << (c.shift ? " shift" : "");
    }
    // The focused tab followed the keys to the last tab.
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURFOCUS, 0, 0), 2);
}

TEST_F(TabControlTest, GeometryHitTestAndAdjustRect) {
    HWND tabs = MakeTabs({"one", "two", "three"});
    Rect a = ItemRect(tabs, 0), b = ItemRect(tabs, 1), c = ItemRect(tabs, 2);
    // Tab 0 starts 2 pixels in.
    EXPECT_EQ(a.left, 2);
    EXPECT_EQ(a.right, b.left); // tabs touch
    EXPECT_EQ(b.right, c.left);
    EXPECT_GT(c.Width(), a.Width()); // wider label, wider tab
    TCHITTESTINFO hit;
    hit.pt = {b.left + 2, b.top + 2};
    EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.flags, TCHT_ONITEMLABEL);
    hit.pt = {a.left + 1, a.top - 1}; // above tab 0: the selected tab is 2 pixels taller
    EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
    hit.pt = {150, 80};
    // Below the row no tab is hit: the result is -1, with TCHT_NOWHERE.
    EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, TCHT_NOWHERE);

    Rect r{0, 0, 300, 120};
    // FALSE turns the window rectangle into the display area: 4 pixels in at the sides and bottom,
    // and 3 below the tab row. TRUE turns it back exactly.
    SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r, (Rect{4, a.bottom + 3, 296, 116}));
    SendMessage(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r, (Rect{0, 0, 300, 120}));

    // The height of 30 applies at once, but the width of 50 only once TCS_FIXEDWIDTH is set.
    SendMessage(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(50, 30));
    EXPECT_EQ(ItemRect(tabs, 0).Height(), 30);
    SetWindowLong(tabs, GWL_STYLE, GetWindowLong(tabs, GWL_STYLE) | TCS_FIXEDWIDTH);
    EXPECT_EQ(ItemRect(tabs, 2).Width(), 50);
    // Without a multiline style all tabs stay in one row.
    EXPECT_EQ(SendMessage(tabs, TCM_GETROWCOUNT, 0, 0), 1);
}

TEST_F(TabControlTest, OverflowScrollsWithArrowsAndToTheSelection) {
    // Six tabs overflow 150 pixels, so scroll arrows appear at the right end.
    HWND tabs = MakeTabs({"first", "second", "third", "fourth", "fifth", "sixth"}, {0, 0, 150, 80});
    Rect first = ItemRect(tabs, 0);
    EXPECT_EQ(first.left, 2);
    // x = 146 is on the right arrow, and 28 from the edge is the left one.
    SendMouse(tabs, WM_LBUTTONDOWN, {150 - 4, first.bottom - 6}); // the right arrow
    EXPECT_LT(ItemRect(tabs, 1).left, 2 + 1);
    EXPECT_EQ(ItemRect(tabs, 1).left, 2); // the row moved by one tab
    EXPECT_EQ(CurSel(tabs), 0);           // an arrow is no tab
    SendMessage(tabs, TCM_SETCURSEL, 5, 0);
    // Selecting tab 5 scrolls the row until the tab ends left of the arrows' last 32 pixels.
    EXPECT_LE(ItemRect(tabs, 5).right, 150 - 32);                  // the selection comes into view
    SendMouse(tabs, WM_LBUTTONDOWN, {150 - 28, first.bottom - 6}); // the left arrow
    // The left arrow moves the row back, pushing tab 5 under the arrows again.
    EXPECT_GT(ItemRect(tabs, 5).right, 150 - 32);
}

TEST_F(TabControlTest, ClassicLook) {
    // The same six labels are drawn at 449 pixels wide here and at 200 pixels below.
    HWND pages = MakeTabs({"管材", "槽钢/工字钢", "H型钢", "角钢", "棒材", "板材"}, {0, 0, 449, 60});
    HFONT song = SongFont();
    SendMessage(pages, WM_SETFONT, reinterpret_cast<WPARAM>(song), TRUE);
    EXPECT_TRUE(MatchesGolden(Picture(pages), "tab-pages"));
    SendMessage(pages, TCM_SETCURSEL, 2, 0);
    SetFocus(pages);
    EXPECT_TRUE(MatchesGolden(Picture(pages), "tab-focused"));
    HWND narrow = MakeTabs({"管材", "槽钢/工字钢", "H型钢", "角钢", "棒材", "板材"}, {0, 0, 200, 50});
    SendMessage(narrow, WM_SETFONT, reinterpret_cast<WPARAM>(song), TRUE);
    EXPECT_TRUE(MatchesGolden(Picture(narrow), "tab-overflow"));
    // The font is deleted only after both windows using it are gone.
    DestroyWindow(pages);
    DestroyWindow(narrow);
    DeleteObject(song);
}

} // namespace
} // namespace win::test
