// The "combobox" class: its parts, messages, drop-down list, keyboard,
// mouse, notification order and classic look.
#include <string>

#include "ListTestSupport.h"
#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/user/Subclass.h"

namespace win::list_test {
namespace {

// Item lists in insertion order. In kSizes, "32" is index 10 and "33.5" index 11, which the arrow
// and opening tests rely on.
const std::vector<std::string> kMaterials = {"碳钢", "不锈钢", "铝", "紫铜", "塑料"};
const std::vector<std::string> kSizes = {"6",  "8",  "10", "12", "13", "14",
                                         "18", "22", "25", "27", "32", "33.5"};

class ComboBox : public ListControlTest {
  protected:
    // The combo goes at (16, 40), 121 wide; dropped is the height of window and list together,
    // which CB_GETDROPPEDCONTROLRECT reports. Notices from creation and filling are cleared, so
    // each test sees only its own.
    HWND MakeCombo(DWORD type, const std::vector<std::string>& items = kMaterials, int dropped = 120) {
        HWND combo = Create("combobox", type | WS_TABSTOP, 16, 40, 121, dropped, 7);
        for (const std::string& item : items)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        COMBOBOXINFO info;
        GetComboBoxInfo(combo, &info);
        // A CBS_DROPDOWNLIST combo has no edit, so edit is null for it.
        edit = info.hwndItem;
        list = info.hwndList;
        Notices().clear();
        return combo;
    }
    static int Sel(HWND combo) { return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)); }
    static bool Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    // The centre of the drop-down button in the combo's client coordinates, as Click and MouseDown
    // on the combo take them.
    Point ButtonCenter(HWND combo) {
        COMBOBOXINFO info;
        GetComboBoxInfo(combo, &info);
        return {(info.rcButton.left + info.rcButton.right) / 2,
                (info.rcButton.top + info.rcButton.bottom) / 2};
    }
    Point ItemCenter(int index) {
        RECT r;
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        // x is fixed at 10, inside every item; y is the middle of the item's rectangle in the
        // list's own coordinates.
        return {10, (r.top + r.bottom) / 2};
    }
    HWND edit = nullptr;
    HWND list = nullptr;
};

TEST_F(ComboBox, PartsAndGeometry) {
    HWND combo = MakeCombo(CBS_DROPDOWN, kMaterials, 200);
    int field = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    RECT window;
    GetWindowRect(combo, &window);
    // The closed window is 6 pixels taller than the field, whatever height it was created with.
    EXPECT_EQ(window.bottom - window.top, field + 6) << "the window keeps the height of its field";
    RECT droppedRect;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&droppedRect));
    EXPECT_EQ(droppedRect, (RECT{window.left, window.top, window.left + 121, window.top + 200}));

    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(info.hwndCombo, combo);
    char cls[32] = {};
    GetClassName(info.hwndItem, cls, sizeof(cls));
    EXPECT_STRCASEEQ(cls, "edit");
    EXPECT_EQ(GetParent(info.hwndItem), combo);
    EXPECT_EQ(GetDlgCtrlID(info.hwndItem), 1001);
    GetClassName(info.hwndList, cls, sizeof(cls));
    EXPECT_STREQ(cls, "ComboLBox");
    EXPECT_TRUE(GetWindowLong(info.hwndList, GWL_STYLE) & WS_POPUP);
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    int buttonWidth = GetSystemMetrics(SM_CXVSCROLL);
    // The button sits 2 pixels inside the 121-wide window on the right and the top, and spans the
    // field's height: from 2 to field + 4.
    EXPECT_EQ(info.rcButton, (RECT{121 - 2 - buttonWidth, 2, 119, field + 4}));
    EXPECT_LE(info.rcItem.right, info.rcButton.left);
    EXPECT_EQ(info.stateButton, 0u);
    RECT editRect;
    GetWindowRect(info.hwndItem, &editRect);
    EXPECT_EQ(editRect.left - window.left, info.rcItem.left);

    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 14), CB_OKAY);
    GetWindowRect(combo, &window);
    // A field height of 14 makes the window 14 + 6 = 20 high.
    EXPECT_EQ(window.bottom - window.top, 20);
    // Index 0 instead of -1 sets the height of the list's items, not of the field.
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, 0, 18), CB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 18);

    HWND listOnly = MakeCombo(CBS_DROPDOWNLIST);
    ASSERT_TRUE(GetComboBoxInfo(listOnly, &info));
    EXPECT_EQ(info.hwndItem, nullptr);
    // The parent is no combo box, so GetComboBoxInfo fails for it.
    EXPECT_FALSE(GetComboBoxInfo(parent, &info));
}

TEST_F(ComboBox, ListMessagesAndTheEditText) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 5);
    // Inserting 黄铜 at 1 shifts the later items: 不锈钢 moves to 2, 铝 to 3 and 紫铜 to 4.
    EXPECT_EQ(SendMessage(combo, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("黄铜")), 1);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("铝")),
              3);
    // CB_FINDSTRING matches a prefix, so "不" finds 不锈钢 at 2.
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("不")), 2);
    // Lengths count bytes: three UTF-8 characters of three bytes each give 9.
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 2, 0), 9);
    char text[32] = {};
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 9);
    EXPECT_STREQ(text, "不锈钢");

    EXPECT_EQ(Sel(combo), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(GetWindowTextString(combo), "不锈钢");
    EXPECT_EQ(GetWindowTextString(edit), "不锈钢");
    // An index past the count fails and leaves the selection as it was.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(Sel(combo), 2);
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("紫")),
              4);
    EXPECT_EQ(GetWindowTextString(combo), "紫铜");
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")),
              CB_ERR);
    EXPECT_EQ(Sel(combo), 4);
    // Index -1 clears the selection, and the call returns CB_ERR.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
    EXPECT_EQ(GetWindowTextString(combo), "") << "no selection clears the edit";

    SetWindowText(combo, "7.85");
    EXPECT_EQ(GetWindowTextString(edit), "7.85");
    EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 0, 42), LB_OKAY);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 0, 0), 42);
    // CB_DELETESTRING returns the items left: six, after the insert, less one.
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 0, 0), 5);
    EXPECT_EQ(SendMessage(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(GetWindowTextString(combo), "");
    EXPECT_TRUE(CommandCodes(combo).empty()) << "messages from the program notify nothing";
}

TEST_F(ComboBox, EditSelectionAndLimitGoToTheEdit) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    SetWindowText(combo, "12345");
    // The edit's selection packs start into the low word and end into the high word; CB_GETEDITSEL
    // both returns MAKELONG(1, 3) and writes each part through its pointer.
    EXPECT_EQ(SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)), TRUE);
    DWORD start = 0, end = 0;
    LRESULT both =
        SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    EXPECT_EQ(both, MAKELONG(1, 3));
    // -1 as a WORD selects to the end, which is 5 for "12345".
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, static_cast<WORD>(-1)));
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end, 5u) << "-1 selects to the end";
    EXPECT_EQ(SendMessage(combo, CB_LIMITTEXT, 10, 0), TRUE);

    HWND listOnly = MakeCombo(CBS_DROPDOWNLIST);
    // A CBS_DROPDOWNLIST combo has no edit, so all three edit messages fail with CB_ERR.
    EXPECT_EQ(SendMessage(listOnly, CB_GETEDITSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(listOnly, CB_SETEDITSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(listOnly, CB_LIMITTEXT, 10, 0), CB_ERR);
}

TEST_F(ComboBox, SetTextOnADropDownListPicksTheItem) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("铝")), TRUE);
    EXPECT_EQ(Sel(combo), 2);
    EXPECT_EQ(GetWindowTextString(combo), "铝");
    // Text that names no item fails and leaves the old selection in place.
    EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("铁")), CB_ERR);
    EXPECT_EQ(Sel(combo), 2);
}

TEST_F(ComboBox, TypingClearsTheSelection) {
    HWND combo = MakeCombo(CBS_DROPDOWN, kSizes);
    SendMessage(combo, CB_SETCURSEL, 3, 0);
    SetWindowText(combo, "12"); // text set by the program keeps quiet too
    EXPECT_EQ(Sel(combo), CB_ERR);
    SendMessage(combo, CB_SETCURSEL, 3, 0);
    SetFocus(combo);
    EXPECT_EQ(GetFocus(), edit);
    Notices().clear();
    Type("3"); // the combo selects the edit's whole text when it takes the focus
    EXPECT_EQ(GetWindowTextString(combo), "3");
    EXPECT_EQ(Sel(combo), CB_ERR);
    // Typing sends CBN_EDITUPDATE before CBN_EDITCHANGE, and it also clears the list's selection.
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
}

TEST_F(ComboBox, FocusGoesToTheEditAndIsReportedOnce) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    HWND other = Create("listbox", 0, 200, 10, 50, 50, 9);
    SetWindowText(combo, "7.85");
    Notices().clear();
    SetFocus(combo);
    EXPECT_EQ(GetFocus(), edit);
    // start begins at 9, so the check below proves the combo writes it.
    DWORD start = 9, end = 0;
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u) << "the text is selected on focus";
    SetFocus(other);
    // The focus ends up in the edit, yet the combo reports a single CBN_SETFOCUS and a single
    // CBN_KILLFOCUS.
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_SETFOCUS, CBN_KILLFOCUS}));

    HWND listOnly = MakeCombo(CBS_DROPDOWNLIST);
    SetFocus(listOnly);
    SetFocus(other);
    EXPECT_EQ(CommandCodes(listOnly), (std::vector<UINT>{CBN_SETFOCUS, CBN_KILLFOCUS}));
}

// F4 opens the list as a popup under the combo without activating it: the form stays active, the
// focus stays on the combo, and the list holds the capture.
TEST_F(ComboBox, KeysOpenAndCloseTheListWithoutActivatingIt) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    Notices().clear();
    Key(VK_F4);
    EXPECT_TRUE(Dropped(combo));
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetActiveWindow(), parent) << "the form stays active";
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(GetCapture(), list);
    RECT comboRect, listRect;
    GetWindowRect(combo, &comboRect);
    GetWindowRect(list, &listRect);
    // The open list starts at the combo's bottom edge and has the combo's width.
    EXPECT_EQ(listRect.top, comboRect.bottom);
    EXPECT_EQ(listRect.left, comboRect.left);
    EXPECT_EQ(listRect.right, comboRect.right);
    EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, 0, 0) & 0x0004, 0x0004) << "wants Enter and Esc while open";

    MouseMove(list, ItemCenter(3)); // hover moves the highlight only
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    Key(VK_ESCAPE);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Sel(combo), 1) << "a cancelled list keeps the old choice";
    // Esc sends CBN_SELENDCANCEL before CBN_CLOSEUP, and no CBN_SELCHANGE, although the highlight
    // moved.
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));

    Notices().clear();
    // Alt+Down opens, and Alt+Up closes as accepted, giving CBN_SELENDOK where Esc gives
    // CBN_SELENDCANCEL.
    KeyWith(VK_MENU, VK_DOWN);
    EXPECT_TRUE(Dropped(combo));
    KeyWith(VK_MENU, VK_UP);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));
}

// With the list closed, each arrow changes the selection at once: from none, the first Down picks
// 0 and the second 1. Open, Down moves to 2 and sends CBN_SELCHANGE too, and Enter closes as
// accepted.
TEST_F(ComboBox, ArrowsChooseWhetherOpenOrClosed) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    SetFocus(combo);
    Notices().clear();
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Sel(combo), 1);
    EXPECT_EQ(GetWindowTextString(combo), "不锈钢");
    Key(VK_F4);
    Key(VK_DOWN);
    EXPECT_EQ(Sel(combo), 2);
    Key(VK_RETURN);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Sel(combo), 2);
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_DROPDOWN,
                                                      CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    Notices().clear();
    // 'x' begins no item, and no notice follows.
    SendMessage(combo, WM_CHAR, 'x', 0);
    EXPECT_TRUE(CommandCodes(combo).empty());
}

TEST_F(ComboBox, ArrowsInTheEditMoveThroughTheList) {
    HWND combo = MakeCombo(CBS_DROPDOWN, kSizes);
    SetFocus(combo);
    Type("3");
    Notices().clear();
    // With "3" typed and nothing selected, Down lands on "32", index 10; later arrows step from
    // there.
    Key(VK_DOWN); // nothing selected: the first item the text begins with
    EXPECT_EQ(Sel(combo), 10);
    EXPECT_EQ(GetWindowTextString(combo), "32");
    Key(VK_DOWN);
    EXPECT_EQ(GetWindowTextString(combo), "33.5");
    Key(VK_UP);
    EXPECT_EQ(Sel(combo), 10);
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>(3, CBN_SELCHANGE))) << "no edit-change notices";
}

// Opening highlights the item that begins with the typed "33", index 11. Enter copies it into the
// edit, and here CBN_SELCHANGE comes after CBN_CLOSEUP.
TEST_F(ComboBox, OpeningFindsTheTypedTextAndEnterTakesIt) {
    HWND combo = MakeCombo(CBS_DROPDOWN, kSizes);
    SetFocus(combo);
    Type("33");
    Notices().clear();
    Key(VK_F4);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 11);
    Key(VK_RETURN);
    EXPECT_EQ(Sel(combo), 11);
    EXPECT_EQ(GetWindowTextString(combo), "33.5");
    EXPECT_EQ(CommandCodes(combo),
              (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

// What the parent sees while it handles CBN_SELCHANGE: as on Win32 the
// edit still shows the old text; CB_GETCURSEL already has the new item.
std::vector<std::string> textsSeen;
// As the parent hook, this records the combo's text and its CB_GETCURSEL, joined by "|", at each
// CBN_SELCHANGE.
LRESULT RecordTextAtSelChange(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        HWND combo = reinterpret_cast<HWND>(lParam);
        textsSeen.push_back(GetWindowTextString(combo) + "|" +
                            std::to_string(SendMessage(combo, CB_GETCURSEL, 0, 0)));
    }
    return 0;
}

// A click on the button opens the list and moves the focus to the edit; a click on item 1 closes
// it. CBN_SELCHANGE arrives last, while the text still reads 碳钢, as textsSeen shows.
TEST_F(ComboBox, ClickingAnItemPicksItInWin32Order) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    SetWindowText(combo, "碳钢");
    textsSeen.clear();
    ParentHook() = RecordTextAtSelChange;
    Notices().clear();
    Click(combo, ButtonCenter(combo));
    EXPECT_TRUE(Dropped(combo));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetCapture(), list);
    Click(list, ItemCenter(1));
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(GetWindowTextString(combo), "不锈钢");
    EXPECT_EQ(Sel(combo), 1);
    EXPECT_EQ(CommandCodes(combo),
              (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(textsSeen, std::vector<std::string>{"碳钢|1"});
}

// A press on a drop-down list's field opens the list at once. The combo keeps the capture until
// the drag enters the list, which then takes it and highlights the item under the pointer;
// releasing on item 2 picks it.
TEST_F(ComboBox, PressDragAndReleaseOnAnItem) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    MouseDown(combo, {30, 8});
    EXPECT_TRUE(Dropped(combo));
    EXPECT_EQ(GetCapture(), combo) << "the press keeps the capture until it moves into the list";
    COMBOBOXINFO info;
    GetComboBoxInfo(combo, &info);
    EXPECT_EQ(info.stateButton, STATE_SYSTEM_PRESSED);
    Point inList = ItemCenter(2);
    // ItemCenter gives list coordinates; the move goes to the combo, which holds the capture, so
    // the point is mapped into the combo's coordinates.
    MapWindowPoints(list, combo, &inList, 1);
    MouseMove(combo, inList);
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    MouseUp(list, ItemCenter(2));
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Sel(combo), 2);
}

// A click without a drag leaves the list open, holding the capture. Hovering item 4 and then
// clicking on the parent far outside cancels, so item 0 stays selected.
TEST_F(ComboBox, ReleaseOutsideKeepsTheListAndAClickOutsideCancels) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    Click(combo, {30, 8});
    EXPECT_TRUE(Dropped(combo));
    EXPECT_EQ(GetCapture(), list);
    MouseMove(list, ItemCenter(4));
    Notices().clear();
    Click(parent, {380, 280});
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Sel(combo), 0);
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBox, LosingTheFocusClosesTheList) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    SetFocus(combo);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(Dropped(combo));
    Notices().clear();
    SetFocus(parent);
    EXPECT_FALSE(Dropped(combo));
    // Losing the focus cancels and closes the list before CBN_KILLFOCUS is sent.
    EXPECT_EQ(CommandCodes(combo), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

// A subclass on the combo box, as the skin engine installs, sees the press
// and the release of the button.
std::vector<UINT> buttonMessages;
LRESULT WatchButtons(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) buttonMessages.push_back(message);
    // Passing each message on through DefSubclassProc lets the combo still open the list.
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(ComboBox, ASubclassSeesPressAndRelease) {
    HWND combo = MakeCombo(CBS_DROPDOWN);
    buttonMessages.clear();
    SetWindowSubclass(combo, WatchButtons, 1, 0);
    Click(combo, ButtonCenter(combo));
    EXPECT_EQ(buttonMessages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_TRUE(Dropped(combo));
}

TEST_F(ComboBox, DisabledComboDoesNotOpen) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    EnableWindow(combo, FALSE);
    // A disabled combo ignores CB_SHOWDROPDOWN.
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_FALSE(Dropped(combo));
}

TEST_F(ComboBox, ClassicLook) {
    HWND listOnly = MakeCombo(CBS_DROPDOWNLIST);
    SendMessage(listOnly, CB_SETCURSEL, 0, 0);
    EXPECT_TRUE(MatchesGolden(Picture(listOnly), "combobox_list_normal"));
    SetFocus(listOnly);
    gdi::Bitmap focused = Picture(listOnly);
    // With the focus, the field is drawn in the highlight colour, as the pixel at (10, 3) shows.
    EXPECT_EQ(PixelAt(focused, 10, 3), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_TRUE(MatchesGolden(focused, "combobox_list_focused"));
    SetFocus(parent);
    EnableWindow(listOnly, FALSE);
    EXPECT_TRUE(MatchesGolden(Picture(listOnly), "combobox_list_disabled"));

    HWND combo = MakeCombo(CBS_DROPDOWN);
    // The press is held while the pressed button is pictured, then released before the list is
    // pictured.
    MouseDown(combo, ButtonCenter(combo));
    EXPECT_TRUE(MatchesGolden(Picture(combo), "combobox_button_pressed"));
    MouseUp(combo, ButtonCenter(combo));
    // The list's picture is taken after LB_SETCURSEL highlights item 1 in it.
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(MatchesGolden(Picture(list), "combobox_dropped_list"));
}

} // namespace
} // namespace win::list_test
