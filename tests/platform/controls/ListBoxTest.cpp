// The "listbox" class: its messages, keyboard, mouse, scrolling,
// notifications and classic look.
#include <string>

#include "ListTestSupport.h"
#include "platform/controls/ListBoxApi.h"

namespace win::list_test {
namespace {

// Helpers create the list under the fixture's parent and read its state back only through list box
// messages.
class ListBox : public ListControlTest {
  protected:
    // A list 100 wide showing five items of 16 pixels, with `count` items
    // "item 0" ... unless texts are given.
    HWND MakeList(int count, DWORD style = LBS_NOTIFY | WS_VSCROLL, std::vector<std::string> texts = {}) {
        // LBS_NOINTEGRALHEIGHT is always added so the 80-pixel height is kept, which with 16-pixel
        // items shows exactly five rows.
        HWND list = Create("listbox", style | LBS_NOINTEGRALHEIGHT, 10, 10, 100, 80);
        SendMessage(list, LB_SETITEMHEIGHT, 0, 16);
        // When texts are given, count is ignored.
        if (texts.empty())
            for (int i = 0; i < count; ++i)
                texts.push_back("item " + std::to_string(i));
        for (const std::string& t : texts)
            SendMessage(list, LB_ADDSTRING, 0, Text(t));
        // Notices from creating and filling the list are dropped, so a test sees only what its own
        // actions cause.
        Notices().clear();
        return list;
    }
    // The pointer stays valid only while the string lives; a temporary lasts until the end of the
    // full expression holding the SendMessage call.
    static LPARAM Text(const std::string& t) { return reinterpret_cast<LPARAM>(t.c_str()); }
    static std::string ItemText(HWND list, int index) {
        // The buffer is sized from LB_GETTEXTLEN, which counts bytes: "铝" reports 3, its UTF-8
        // length.
        std::string text(static_cast<size_t>(SendMessage(list, LB_GETTEXTLEN, index, 0)), '\0');
        SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        return text;
    }
    static int Sel(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); }
    static int Top(HWND list) { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
};

TEST_F(ListBox, ItemsSearchesAndErrors) {
    HWND list = MakeList(0, LBS_NOTIFY, {"Steel", "stainless", "铝", "brass"});
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
    // Inserting at 1 gives Steel, copper, stainless, 铝, brass; -1 then appends "end" at 5, and 9
    // lies past the end of six items.
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 1, Text("copper")), 1);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), Text("end")), 5);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 9, Text("x")), LB_ERR);
    EXPECT_EQ(ItemText(list, 3), "铝");
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 3, 0), 3);
    // Index 6 equals the count, one past the last item.
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 6, 0), LB_ERR);

    struct Find {
        UINT message;
        int start;
        const char* text;
        LRESULT expected;
    };
    // Searches from `start` run through Steel, copper, stainless, 铝, brass, end: from 0 "ST" skips
    // copper to stainless, and from 2 the search passes 铝, brass and end and wraps to Steel.
    const Find finds[] = {
        {LB_FINDSTRING, -1, "st", 0}, // prefix, case ignored
        {LB_FINDSTRING, 0, "ST", 2},  // starts after `start`
        {LB_FINDSTRING, 2, "st", 0},  // wraps round
        {LB_FINDSTRING, -1, "铝", 3},
        {LB_FINDSTRING, -1, "zinc", LB_ERR},
        {LB_FINDSTRINGEXACT, -1, "STEEL", 0}, // whole text, case ignored
        {LB_FINDSTRINGEXACT, -1, "Ste", LB_ERR},
    };
    for (const Find& f : finds)
        EXPECT_EQ(SendMessage(list, f.message, static_cast<WPARAM>(f.start), Text(f.text)), f.expected)
            << f.text << " from " << f.start;

    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), Text("br")), 4);
    EXPECT_EQ(Sel(list), 4);
    // A failed search leaves the earlier selection in place.
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), Text("zinc")), LB_ERR);
    EXPECT_EQ(Sel(list), 4);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 7, 0), LB_ERR);
    EXPECT_EQ(Sel(list), 4);
    // -1 clears the selection, though the answer is still LB_ERR.
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
    EXPECT_EQ(Sel(list), -1);

    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 2, 1234), LB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 2, 0), 1234);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 8, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(Notices().empty()) << "messages from the program notify nothing";
}

TEST_F(ListBox, SortedListInsertsInOrderAndSelectionFollowsItsItem) {
    HWND list = MakeList(0, LBS_SORT, {"c", "A", "b"});
    EXPECT_EQ(ItemText(list, 0), "A");
    EXPECT_EQ(ItemText(list, 2), "c");
    // Sorting ignores case, so "c", "A", "b" became A, b, c; "a0" lands between A and b and the
    // selection moves from 1 to 2 to stay on "b".
    SendMessage(list, LB_SETCURSEL, 1, 0); // "b"
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, Text("a0")), 1);
    EXPECT_EQ(Sel(list), 2);
    EXPECT_EQ(ItemText(list, Sel(list)), "b");
}

TEST_F(ListBox, DeletingMovesOrClearsTheSelection) {
    HWND list = MakeList(5);
    SendMessage(list, LB_SETCURSEL, 3, 0);
    // The answer is the remaining count; the selected "item 3" slides from 3 to 2.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 4);
    EXPECT_EQ(Sel(list), 2);
    // Deleting the selected item itself leaves nothing selected.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 2, 0), 3);
    EXPECT_EQ(Sel(list), -1);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 3, 0), LB_ERR);
}

TEST_F(ListBox, KeysMoveTheSelectionAndScrollIt) {
    HWND list = MakeList(20);
    // The notices from taking focus are cleared so only selection changes are counted.
    SetFocus(list);
    Notices().clear();
    struct Step {
        UINT vk;
        int selected;
        int top;
    };
    // Page keys move four items, one less than the five visible rows: from 1 the next page selects
    // 5 and scrolls it to the bottom row, so top becomes 1.
    const Step steps[] = {
        {VK_DOWN, 0, 0}, // nothing selected: the first key selects the caret item
        {VK_DOWN, 1, 0},    {VK_NEXT, 5, 1}, {VK_NEXT, 9, 5}, {VK_END, 19, 15}, {VK_DOWN, 19, 15},
        {VK_PRIOR, 15, 15}, {VK_UP, 14, 14}, {VK_HOME, 0, 0}, {VK_UP, 0, 0},    {VK_RIGHT, 1, 0},
    };
    size_t changes = 0;
    int last = -1;
    for (const Step& step : steps) {
        Key(step.vk);
        EXPECT_EQ(Sel(list), step.selected) << "key " << step.vk;
        EXPECT_EQ(Top(list), step.top) << "key " << step.vk;
        // Counts steps whose selection differs from the one before; here nine, since Down at the
        // end and Up at the top change nothing and must send no notice.
        if (step.selected != last) ++changes;
        last = step.selected;
    }
    EXPECT_EQ(CommandCodes(list), std::vector<UINT>(changes, LBN_SELCHANGE)) << "one notice per change";
}

TEST_F(ListBox, TypingALetterCyclesThroughItemsStartingWithIt) {
    HWND list = MakeList(0, LBS_NOTIFY, {"apple", "Banana", "avocado", "blueberry", "apricot"});
    SetFocus(list);
    // Items are apple, Banana, avocado, blueberry, apricot; each letter finds the next item after
    // the selection with that first letter, ignoring case and wrapping, and 'z' finds nothing and
    // leaves 3 selected.
    const std::pair<char, int> presses[] = {{'a', 2}, {'a', 4}, {'a', 0}, {'b', 1}, {'B', 3}, {'z', 3}};
    SendMessage(list, LB_SETCURSEL, 0, 0);
    for (auto [ch, expected] : presses) {
        SendMessage(list, WM_CHAR, static_cast<WPARAM>(ch), 0);
        EXPECT_EQ(Sel(list), expected) << ch;
    }
}

TEST_F(ListBox, ClickSelectsAndNotifiesOnRelease) {
    HWND list = MakeList(10);
    // Row 2 because 40 / 16 = 2; the press selects, takes focus and captures the mouse, but the
    // selection notice waits for the release.
    MouseDown(list, {20, 40}); // third row
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(Sel(list), 2);
    EXPECT_EQ(CommandCodes(list), std::vector<UINT>{LBN_SETFOCUS});
    MouseUp(list, {20, 40});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(CommandCodes(list), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
    Notices().clear();
    // Waiting past the double-click time makes the next click a single click.
    clock->Advance(GetDoubleClickTime() + 1);
    Click(list, {20, 40});
    EXPECT_EQ(CommandCodes(list), std::vector<UINT>{LBN_SELCHANGE})
        << "a click on the same item notifies too";
}

TEST_F(ListBox, DoubleClickNotifies) {
    HWND list = MakeList(10);
    Click(list, {20, 8});
    clock->Advance(50);
    // 50 ms after the first click, so the second press is expected to count as a double click,
    // reported between the two selection notices.
    Click(list, {20, 8});
    EXPECT_EQ(CommandCodes(list),
              (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK, LBN_SELCHANGE}));
}

TEST_F(ListBox, DragFollowsTheMouseAndScrollsPastTheEdge) {
    HWND list = MakeList(20);
    MouseDown(list, {20, 8});
    // y = 70 is row 4 (70 / 16).
    MouseMove(list, {20, 70});
    EXPECT_EQ(Sel(list), 4);
    // The client area ends at 80, so this point lies below it; scrolling happens only on timer
    // ticks, not on the move itself.
    MouseMove(list, {20, 100}); // below the list: scrolls one item per tick
    EXPECT_EQ(Top(list), 0);
    Advance(50);
    EXPECT_EQ(Sel(list), 5);
    EXPECT_EQ(Top(list), 1);
    Advance(50);
    EXPECT_EQ(Sel(list), 6);
    EXPECT_EQ(CommandCodes(list), std::vector<UINT>{LBN_SETFOCUS}) << "no notice while dragging";
    MouseUp(list, {20, 100});
    Advance(200);
    EXPECT_EQ(Sel(list), 6) << "the timer stops with the release";
    EXPECT_EQ(CommandCodes(list), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
}

TEST_F(ListBox, NotificationsNeedLbsNotifyExceptFocus) {
    // LBS_NOTIFY is left out, so the click and the key send no selection notices.
    HWND list = MakeList(5, WS_VSCROLL);
    Click(list, {20, 8});
    Key(VK_DOWN);
    SetFocus(parent);
    EXPECT_EQ(CommandCodes(list), (std::vector<UINT>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}

TEST_F(ListBox, TopIndexScrollMessagesAndGeometry) {
    HWND list = MakeList(20);
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 18, 0), LB_OKAY);
    // With 20 items and five rows the top can reach 20 - 5 = 15.
    EXPECT_EQ(Top(list), 15) << "stops where the last item is at the bottom";
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 20, 0), LB_ERR);

    // From top 15, a page is five rows: line up gives 14 and page up 9.
    const std::pair<WORD, int> scrolls[] = {{0 /*SB_LINEUP*/, 14},  {2 /*SB_PAGEUP*/, 9},
                                            {6 /*SB_TOP*/, 0},      {1 /*SB_LINEDOWN*/, 1},
                                            {3 /*SB_PAGEDOWN*/, 6}, {7 /*SB_BOTTOM*/, 15}};
    for (auto [code, top] : scrolls) {
        SendMessage(list, WM_VSCROLL, code, 0);
        EXPECT_EQ(Top(list), top) << "request " << code;
    }
    // The thumb-track position rides in the high word of wParam.
    SendMessage(list, WM_VSCROLL, MAKEWPARAM(5 /*SB_THUMBTRACK*/, 3), 0);
    EXPECT_EQ(Top(list), 3);

    SendMessage(list, LB_SETCURSEL, 12, 0);
    // Item 12 was below rows 3..7, so the list scrolls until it is the bottom row: 12 - 4 = 8.
    EXPECT_EQ(Top(list), 8) << "selecting scrolls the item into view";
    RECT rect;
    EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&rect)), LB_OKAY);
    // With top 8, item 9 is the second row, 16 to 32.
    EXPECT_EQ(rect, (RECT{0, 16, rect.right, 32}));
    // The low word holds the item and the high word is 1 when the point lies outside the client
    // area, where the nearest visible item, 12, is given.
    EXPECT_EQ(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 20)), MAKELONG(9, 0));
    EXPECT_EQ(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 500)), MAKELONG(12, 1));
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 16);
    // A height of 300 is refused and the 16-pixel height is kept.
    EXPECT_EQ(SendMessage(list, LB_SETITEMHEIGHT, 0, 300), LB_ERR);
}

TEST_F(ListBox, WithoutNoIntegralHeightTheWindowShowsWholeItems) {
    HWND list = Create("listbox", 0, 10, 10, 100, 75);
    int itemHeight = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    // The height is rounded to whole items, losing less than one item's height.
    EXPECT_EQ(client.bottom % itemHeight, 0);
    EXPECT_GT(client.bottom, 75 - itemHeight);
}

TEST_F(ListBox, ClassicLook) {
    HWND list = MakeList(0, LBS_NOTIFY, {"碳钢", "不锈钢", "Aluminium", "Brass", "Copper", "Plastics"});
    SendMessage(list, LB_SETCURSEL, 1, 0);
    SetFocus(list);
    // The caret is put on a different item from the selected one, so the golden picture shows
    // both.
    SendMessage(list, LB_SETCARETINDEX, 2, 0);
    gdi::Bitmap focused = Picture(list);
    // y = 24 is inside row 1, the selected item; x = 90 in row 0 lies past the text of an
    // unselected item.
    EXPECT_EQ(PixelAt(focused, 50, 16 + 8), SysPixel(COLOR_HIGHLIGHT)) << "the selected row";
    EXPECT_EQ(PixelAt(focused, 90, 8), SysPixel(COLOR_WINDOW));
    EXPECT_TRUE(MatchesGolden(focused, "listbox_focused"));
    // Focus is moved away before disabling, so the second picture shows neither focus nor
    // selection highlight.
    SetFocus(parent);
    EnableWindow(list, FALSE);
    EXPECT_TRUE(MatchesGolden(Picture(list), "listbox_disabled"));
}

} // namespace
} // namespace win::list_test
