// Multi-line edits: line messages, scrolling, positions; the mouse; the
// context menu's items.
#include <cstring>

#include "EditFixture.h"
#include "platform/controls/EditContextMenu.h"
#include "platform/controls/EditState.h"

namespace win::edit_test {
namespace {

using Sel = std::pair<DWORD, DWORD>;

// Line breaks of three kinds, an empty line, a last line without a break.
constexpr const char* kMemo = "first\r\nsecond\nthird\r\n\r\nlast";

// kMemo lays out as "first" at 0–4, CRLF at 5–6, "second" at 7–12, LF at 13, "third" at 14–18,
// CRLF at 19–20, the empty line's CRLF at 21–22 and "last" at 23–26; the table's starts and
// lengths follow from this.
TEST_F(EditTest, LineMessagesOfAMultiLineEdit) {
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kMemo, 150, 60);
    // Four breaks make five lines, counting the empty line; the last line counts although no break
    // ends it.
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 5);
    struct Case {
        int line;
        LRESULT index, length;
    } cases[] = {{0, 0, 5}, {1, 7, 6}, {2, 14, 5}, {3, 21, 0}, {4, 23, 4}, {5, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, c.line, 0), c.index) << "line " << c.line;
        if (c.index >= 0) {
            EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, c.index, 0), c.length) << "line " << c.line;
            EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, c.index, 0), c.line);
        }
    }
    char buffer[16] = {};
    WORD size = 4;
    std::memcpy(buffer, &size, sizeof size);
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 4);
    EXPECT_EQ(std::string(buffer, 4), "seco");
    // -1: the caret's line, and the unselected rest of the selection's lines.
    SendMessage(edit, EM_SETSEL, 9, 16);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, -1, 0), 14);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, -1, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, -1, 0), 2 + 3);
}

TEST_F(EditTest, ASingleLineEditIsOneLine) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "a\r\nb");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 4);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 3, 0), 0);
    EXPECT_FALSE(SendMessage(edit, EM_LINESCROLL, 0, 1));
}

TEST_F(EditTest, PositionsAndCharactersRoundTrip) {
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, kMemo, 150, 80);
    // The indices are two line starts, the last character of "second", the empty line, the start
    // of "last", and 27, the end of the text after its last character.
    for (size_t index : {0u, 3u, 7u, 12u, 21u, 23u, 27u}) {
        POINT p = PosOf(edit, index);
        // The hit point is one pixel right of and two below the character's top-left corner,
        // inside its cell, so EM_CHARFROMPOS should give back the same index in its low word and
        // the line in its high word.
        LRESULT hit = SendMessage(edit, EM_CHARFROMPOS, 0, MAKELPARAM(p.x + 1, p.y + 2));
        EXPECT_EQ(LOWORD(hit), index);
        EXPECT_EQ(HIWORD(hit), SendMessage(edit, EM_LINEFROMCHAR, index, 0));
    }
    // 27 is the text's length and still a caret position, but 28 lies past the end and has no
    // position.
    EXPECT_EQ(SendMessage(edit, EM_POSFROMCHAR, 28, 0), -1);
    EXPECT_GT(PosOf(edit, 7).y, PosOf(edit, 0).y);
}

TEST_F(EditTest, RightAndCentreAlignmentPlaceTheText) {
    HWND left = CreateEdit(ES_AUTOHSCROLL, "12.5", 100);
    HWND centre = CreateEdit(ES_AUTOHSCROLL | ES_CENTER, "12.5", 100);
    HWND right = CreateEdit(ES_AUTOHSCROLL | ES_RIGHT, "12.5", 100);
    // The text's width runs from the position before the first character to the one after the
    // fourth, measured on the left-aligned edit. The centred check uses the right-aligned edit's
    // format rectangle; all three edits are 100 wide.
    int textWidth = PosOf(left, 4).x - PosOf(left, 0).x;
    RECT format;
    SendMessage(right, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // Right alignment puts the end of the text on the format rectangle's right edge and its start
    // one text width before it.
    EXPECT_EQ(PosOf(right, 4).x, format.right);
    EXPECT_EQ(PosOf(right, 0).x, format.right - textWidth);
    // Centring halves the spare width with integer division, so an odd spare pixel ends up on the
    // right.
    EXPECT_EQ(PosOf(centre, 0).x, format.left + (format.right - format.left - textWidth) / 2);
}

TEST_F(EditTest, ScrollingByLinesAndToTheCaret) {
    // Eight one-digit lines in a 40-pixel-high memo do not all fit, which leaves room to scroll.
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8", 100, 40);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_TRUE(SendMessage(edit, EM_LINESCROLL, 0, 2));
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
    EXPECT_EQ(PosOf(edit, 6).y, PosOf(edit, 0).y + 2 * (PosOf(edit, 3).y - PosOf(edit, 0).y));
    // Never past the last page.
    SendMessage(edit, EM_LINESCROLL, 0, 100);
    LRESULT last = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(last, 2);
    EXPECT_LT(last, 8);
    SendMessage(edit, EM_SETSEL, 0, 0);
    SendMessage(edit, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // The wheel scrolls three lines and tells the parent.
    Parent().notifications.clear();
    // A delta of minus one WHEEL_DELTA in wParam's high word is one notch down. It moves the first
    // visible line from 0 to 3 and sends exactly one EN_VSCROLL.
    SendMessage(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    EXPECT_EQ(Parent().notifications, std::vector<WORD>{EN_VSCROLL});
}

TEST_F(EditTest, TypingPastTheRightEdgeScrollsASingleLine) {
    // At 50 pixels wide, 31 characters overflow. For a single-line edit, EM_GETFIRSTVISIBLELINE
    // gives the first visible character, so a value above 0 means the text has scrolled left.
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "", 50);
    Type(edit, U"0123456789012345678901234567890");
    EXPECT_GT(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    RECT format;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // Index 31 is the position after the last typed character, where the caret ends, and the
    // scroll keeps it within the format rectangle.
    POINT end = PosOf(edit, 31);
    EXPECT_LE(end.x, format.right);
    EXPECT_GE(end.x, format.left);
    // Home puts the caret at 0 and scrolls back so that the first character shows again.
    Key(edit, VK_HOME);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(EditTest, EnterInAMemoStartsALineAndUpDownKeepTheColumn) {
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, "abcdef", 150, 60);
    // A typed carriage return in a memo with ES_WANTRETURN inserts a full CRLF at the caret,
    // splitting "abcdef" after "abc".
    SendMessage(edit, EM_SETSEL, 3, 3);
    Type(edit, U"\r");
    EXPECT_EQ(Text(edit), "abc\r\ndef");
    // Index 7 is column 2 of the second line, which starts at 5. Up keeps column 2 and lands on
    // index 2 in "abc".
    SendMessage(edit, EM_SETSEL, 7, 7);
    Key(edit, VK_UP);
    EXPECT_EQ(Selection(edit), Sel(2, 2));
    // Shift+End extends from 2 to the end of "abc" at 3.
    Key(edit, VK_END, true);
    EXPECT_EQ(Selection(edit), Sel(2, 3));
    // Ctrl+End drops the selection and goes to the end of the whole text at 8.
    Key(edit, VK_END, false, true);
    EXPECT_EQ(Selection(edit), Sel(8, 8));
}

// Mouse input through messages, as the input router delivers it.
void Click(HWND edit, UINT message, POINT p, WPARAM keys = MK_LBUTTON) {
    // Each coordinate travels as a 16-bit word in lParam, x low and y high. keys defaults to
    // MK_LBUTTON for a held left button, and button-up calls pass 0 because no button is held any
    // more.
    SendMessage(edit, message, keys, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

TEST_F(EditTest, ClickPlacesTheCaretAndDragSelectsWithTheCapture) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "weight 12.5 kg", 150);
    POINT at2 = PosOf(edit, 2);
    // The +1 and +3 offsets put the point inside character 2's cell, so the click resolves to
    // index 2. The press also takes the focus and the mouse capture for the drag.
    Click(edit, WM_LBUTTONDOWN, {at2.x + 1, at2.y + 3});
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetCapture(), edit);
    EXPECT_EQ(Selection(edit), Sel(2, 2));
    POINT at9 = PosOf(edit, 9);
    Click(edit, WM_MOUSEMOVE, {at9.x + 1, at9.y + 3});
    // Releasing over index 9 keeps the dragged selection 2–9 and gives up the capture.
    Click(edit, WM_LBUTTONUP, {at9.x + 1, at9.y + 3}, 0);
    EXPECT_EQ(Selection(edit), Sel(2, 9));
    EXPECT_EQ(GetCapture(), nullptr);
    // Shift+click extends from the anchor.
    POINT at12 = PosOf(edit, 12);
    // The anchor stays at 2 from the earlier press, so a shift-click at 12 extends to 2–12 instead
    // of starting anew.
    Click(edit, WM_LBUTTONDOWN, {at12.x + 1, at12.y + 3}, MK_LBUTTON | MK_SHIFT);
    Click(edit, WM_LBUTTONUP, {at12.x + 1, at12.y + 3}, 0);
    EXPECT_EQ(Selection(edit), Sel(2, 12));
}

TEST_F(EditTest, DoubleClickSelectsAWordAndDragGrowsByWords) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "weight 12.5 kg", 150);
    POINT at9 = PosOf(edit, 9);
    // "weight 12.5 kg" holds "12.5" at 7–10, a space at 11 and "kg" at 12–13. The double-click,
    // sent after a down and up pair, selects 7–12, so '.' does not split the word and the trailing
    // space goes with it.
    Click(edit, WM_LBUTTONDOWN, {at9.x, at9.y + 3});
    Click(edit, WM_LBUTTONUP, {at9.x, at9.y + 3}, 0);
    Click(edit, WM_LBUTTONDBLCLK, {at9.x, at9.y + 3});
    EXPECT_EQ(Selection(edit), Sel(7, 12));
    POINT at1 = PosOf(edit, 1);
    // After a double-click the drag grows by whole words: moving into "weight" snaps the start to
    // 0 while the end stays at 12.
    Click(edit, WM_MOUSEMOVE, {at1.x + 1, at1.y + 3});
    EXPECT_EQ(Selection(edit), Sel(0, 12));
    Click(edit, WM_LBUTTONUP, {at1.x + 1, at1.y + 3}, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, HoldingTheButtonPastTheEdgeScrollsOnEachTick) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "0123456789012345678901234567890", 50);
    Click(edit, WM_LBUTTONDOWN, {3, 5});
    // x 80 lies past the 50-pixel edge, so the selection reaches only as far as the visible text,
    // and end records that point.
    Click(edit, WM_MOUSEMOVE, {80, 5});
    auto [start, end] = Selection(edit);
    EXPECT_EQ(start, 0u);
    // Each WM_TIMER with id 1 scrolls further and pushes the selection's end on while the drag
    // lasts; the ticks are sent directly, so no real time passes.
    for (int tick = 0; tick < 3; ++tick)
        SendMessage(edit, WM_TIMER, 1, 0);
    EXPECT_GT(Selection(edit).second, end);
    EXPECT_GT(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // Losing the capture ends the drag.
    ReleaseCapture();
    DWORD after = Selection(edit).second;
    SendMessage(edit, WM_TIMER, 1, 0);
    EXPECT_EQ(Selection(edit).second, after);
}

TEST_F(EditTest, ContextMenuItemsFollowTheState) {
    struct Case {
        DWORD style;
        const char* text;
        int selStart, selEnd;
        // typed types a "3" before selecting, which gives undo something to take back; clipboard
        // is passed to ContextMenuItems as whether paste has text.
        bool typed, clipboard;
        std::vector<bool> enabled; // undo, cut, copy, paste, delete, select all
    } cases[] = {
        {ES_AUTOHSCROLL, "", 0, 0, false, false, {false, false, false, false, false, false}},
        {ES_AUTOHSCROLL, "12", 0, 1, false, true, {false, true, true, true, true, true}},
        {ES_AUTOHSCROLL, "12", 0, -1, true, false, {true, true, true, false, true, false}},
        {ES_AUTOHSCROLL | ES_READONLY, "12", 0, 1, false, true, {false, false, true, false, false, true}},
    };
    // Empty text enables nothing. "12" with part selected and clipboard text enables all but undo.
    // After typing with all selected (end -1), undo is on, paste is off without clipboard text,
    // and select all is off because everything is already selected. Read-only keeps only copy and
    // select all.
    for (const Case& c : cases) {
        HWND edit = CreateEdit(c.style, c.text);
        if (c.typed) Type(edit, U"3");
        SendMessage(edit, EM_SETSEL, c.selStart, c.selEnd);
        auto items = edit::ContextMenuItems(*edit::StateOf(edit), c.clipboard);
        std::vector<bool> enabled;
        // Items with a zero id are skipped, so the flags line up with the six expected ones in
        // menu order.
        for (const auto& item : items)
            if (item.id) enabled.push_back(item.enabled);
        EXPECT_EQ(enabled, c.enabled) << c.text << " style " << c.style;
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, ContextMenuCommandsAreMessagesToTheControl) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abc");
    edit::EditState& s = *edit::StateOf(edit);
    auto items = edit::ContextMenuItems(s, false);
    // Undo heads the list and select all ends it, each text carrying its & accelerator mark.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].text, "撤销(&U)");
    EXPECT_EQ(items[7].text, "全选(&A)");
    // The last item's id selects all three characters. WM_CLEAR and WM_UNDO then serve as command
    // ids, so a command id is the message the control receives.
    edit::RunContextCommand(s, items[7].id);
    EXPECT_EQ(Selection(edit), Sel(0, 3));
    // Clearing the full selection empties the text, and undo brings back "abc".
    edit::RunContextCommand(s, WM_CLEAR);
    EXPECT_EQ(Text(edit), "");
    edit::RunContextCommand(s, WM_UNDO);
    EXPECT_EQ(Text(edit), "abc");
}

} // namespace
} // namespace win::edit_test
