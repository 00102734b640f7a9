// The edit control driven by its messages: text, typing, notifications,
// limits, keyboard selection, clipboard and undo.
#include "EditFixture.h"

namespace win::edit_test {
namespace {

using Notes = std::vector<WORD>;
using Sel = std::pair<DWORD, DWORD>;

TEST_F(EditTest, CreationTakesTheTextQuietlyAndTurnsABorderIntoAClientEdge) {
    // The window is made with CreateWindowEx and WS_BORDER instead of CreateEdit, so the checks
    // see how creation itself treats the text and the border.
    HWND edit = CreateWindowEx(0, "Edit", "7.85", WS_CHILD | WS_BORDER, 0, 0, 80, 20, parent, nullptr,
                               nullptr, nullptr);
    // The creation text arrives without any notification to the parent and leaves the caret at 0.
    EXPECT_EQ(Text(edit), "7.85");
    EXPECT_EQ(Selection(edit), Sel(0, 0));
    EXPECT_TRUE(Parent().notifications.empty());
    // WS_BORDER is cleared and WS_EX_CLIENTEDGE set in its place.
    EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & WS_BORDER);
    EXPECT_TRUE(GetWindowLong(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    char name[16];
    GetClassName(edit, name, sizeof name);
    EXPECT_STREQ(name, "Edit");
}

TEST_F(EditTest, SetTextNotifiesResetsCaretModifyAndUndoAndIgnoresTheLimit) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abc");
    // Typing "d" sets the modify flag and fills the undo buffer, and the limit of 2 is below the
    // new text's length. The checks after SetWindowText show the flag and buffer reset and the
    // limit ignored.
    Type(edit, U"d");
    SendMessage(edit, EM_LIMITTEXT, 2, 0);
    Parent().notifications.clear();
    SetWindowText(edit, "钢管 12");
    EXPECT_EQ(Parent().notifications, (Notes{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(Text(edit), "钢管 12");
    // Lengths of text are UTF-8 bytes, positions are characters.
    EXPECT_EQ(GetWindowTextLength(edit), 9);
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), Sel(0, 5));
    SendMessage(edit, EM_SETSEL, 0, 0);
    EXPECT_EQ(Selection(edit), Sel(0, 0));
    // SetWindowText clears both the modify flag and the undo buffer, though "d" had been typed.
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
}

TEST_F(EditTest, GetTextNeverCutsACharacter) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "a钢");
    char buffer[8] = "xxxxxxx";
    // "a钢" is 1 + 3 = 4 bytes. A 3-byte buffer leaves 2 bytes before the terminator, too few for
    // 钢, so only "a" is copied and 1 is returned.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 3, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "a");
    // With 5 bytes, all 4 fit beside the terminator.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(buffer)), 4);
    EXPECT_STREQ(buffer, "a钢");
}

TEST_F(EditTest, TypingInsertsReplacesTheSelectionAndNotifiesEachCharacter) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "1234");
    // Selecting 1–3 covers "23". The first typed character replaces it and 钢 follows, leaving the
    // caret at character 3 although 钢 takes three bytes.
    SendMessage(edit, EM_SETSEL, 1, 3);
    Type(edit, U"x钢");
    EXPECT_EQ(Text(edit), "1x钢4");
    EXPECT_EQ(Selection(edit), Sel(3, 3));
    // Each typed character sends its own EN_UPDATE, EN_CHANGE pair, including the one that
    // replaced the selection.
    EXPECT_EQ(Parent().notifications, (Notes{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    // Two backspaces remove 钢 and then x, each as a whole character.
    Type(edit, U"\b\b");
    EXPECT_EQ(Text(edit), "14");
}

TEST_F(EditTest, CharactersAControlDoesNotTakeChangeNothing) {
    struct Case {
        DWORD style;
        std::u32string typed;
        const char* expected;
    } cases[] = {
        {ES_AUTOHSCROLL, U"\r\n\t\x1b\x7f", "5"},      // single-line: no line breaks or tabs
        {ES_AUTOHSCROLL | ES_NUMBER, U"1a.-2", "512"}, // digits only
        {ES_AUTOHSCROLL | ES_READONLY, U"12\b", "5"},  // read-only
        {ES_AUTOHSCROLL | ES_UPPERCASE, U"ab", "5AB"}, // converted
        {ES_MULTILINE | ES_AUTOVSCROLL, U"\r1\t", "5\r\n1\t"},
    };
    // Each case starts from "5" with the caret after it. ES_NUMBER keeps the 1 and the 2 of
    // "1a.-2", and read-only refuses the backspace as well. In the multi-line case the carriage
    // return becomes CRLF and the tab stays.
    for (const Case& c : cases) {
        HWND edit = CreateEdit(c.style, "5");
        SendMessage(edit, EM_SETSEL, 1, 1);
        Type(edit, c.typed);
        EXPECT_EQ(Text(edit), c.expected) << "style " << std::hex << c.style;
        DestroyWindow(edit);
    }
}

// The numeric key filter of the calculator pages is a subclass that drops
// characters on their way in; it drops the shortcut characters with them.
WNDPROC gEditProc = nullptr;
// Characters other than backspace (8), '.' and '0'–'9' are swallowed with 0 before the edit sees
// them. Every other message, key-downs included, goes on through gEditProc. gEditProc must hold
// the replaced procedure before the first message arrives, and as one global it serves one
// subclassed edit at a time.
LRESULT DigitsOnly(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam != 8 && wParam != '.' && (wParam < '0' || wParam > '9')) return 0;
    return CallWindowProc(gEditProc, hwnd, message, wParam, lParam);
}

TEST_F(EditTest, ASubclassFiltersTypedCharactersAndTheirShortcuts) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL);
    // SetWindowLongPtr returns the previous window procedure, which DigitsOnly needs in order to
    // pass messages on.
    gEditProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DigitsOnly)));
    SetClipboard("99");
    // 'a' is dropped, and so is 0x16, the character Ctrl+V produces, so "99" is not pasted and the
    // text is "1.5".
    Type(edit, U"1a.5\x16");
    EXPECT_EQ(Text(edit), "1.5");
    // Shift+Insert is a key, not a character: it still pastes.
    Key(edit, VK_INSERT, true);
    EXPECT_EQ(Text(edit), "1.599");
}

TEST_F(EditTest, TheLimitCutsInputShortAndReportsMaxText) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "ab");
    // With "ab" already in and a limit of 4, a replacement at the end takes only "cd" of "cdef".
    // EN_MAXTEXT is sent first, then EN_UPDATE and EN_CHANGE for the part that fit.
    SendMessage(edit, EM_SETLIMITTEXT, 4, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 4);
    SendMessage(edit, EM_SETSEL, 2, 2);
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("cdef"));
    EXPECT_EQ(Text(edit), "abcd");
    EXPECT_EQ(Parent().notifications, (Notes{EN_MAXTEXT, EN_UPDATE, EN_CHANGE}));
    Parent().notifications.clear();
    // At the limit a typed character changes nothing, so only EN_MAXTEXT is sent.
    Type(edit, U"x");
    EXPECT_EQ(Text(edit), "abcd");
    EXPECT_EQ(Parent().notifications, (Notes{EN_MAXTEXT}));
    // EM_LIMITTEXT with 0 sets the largest limit, which EM_GETLIMITTEXT reports as 0x7FFFFFFE.
    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

TEST_F(EditTest, WithoutAutoHScrollASingleLineTakesOnlyWhatFits) {
    // Without ES_AUTOHSCROLL a 40-pixel single-line edit cannot scroll, so typing stops once the
    // field is full. The bounds ask only for more than 2 and fewer than all 16 characters, since
    // the count depends on character widths.
    HWND edit = CreateEdit(0, "", 40);
    Type(edit, U"0123456789012345");
    std::string text = Text(edit);
    EXPECT_GT(text.size(), 2u);
    EXPECT_LT(text.size(), 16u);
    // The characters that did not fit are reported by EN_MAXTEXT as the last notification.
    EXPECT_EQ(Parent().notifications.back(), EN_MAXTEXT);
}

TEST_F(EditTest, KeyboardMovesAndExtendsTheSelection) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "ab cd ef");
    struct Step {
        UINT vk;
        bool shift, ctrl;
        Sel expected; // anchor-ordered selection after the key
    } steps[] = {
        {VK_END, false, false, {8, 8}},  {VK_LEFT, true, false, {7, 8}},   {VK_LEFT, true, true, {6, 8}},
        {VK_LEFT, false, false, {6, 6}}, {VK_LEFT, false, true, {3, 3}},   {VK_RIGHT, false, true, {6, 6}},
        {VK_HOME, true, false, {0, 6}},  {VK_RIGHT, false, false, {6, 6}}, {VK_UP, false, false, {5, 5}},
        {'A', false, true, {0, 8}},      {VK_DOWN, false, false, {8, 8}},
    };
    // Trace: End goes to 8, and Shift+Left selects 7–8. Ctrl+Shift+Left reaches the start of "ef"
    // at 6. Left alone drops the selection at its start, 6. Ctrl+Left goes to "cd" at 3 and
    // Ctrl+Right back to 6. Shift+Home selects 0–6, and Right drops it at its end, 6. Up on one
    // line moves left to 5. Ctrl+A selects 0–8, and Down drops it at 8.
    for (const Step& s : steps) {
        Key(edit, s.vk, s.shift, s.ctrl);
        EXPECT_EQ(Selection(edit), s.expected) << "key " << s.vk;
    }
}

TEST_F(EditTest, DeleteAndBackspaceTakeALineBreakWhole) {
    HWND edit = CreateEdit(ES_MULTILINE, "ab\r\ncd");
    // "ab\r\ncd" has its CRLF at 2–3, and Delete at 2 removes both characters at once.
    SendMessage(edit, EM_SETSEL, 2, 2);
    Key(edit, VK_DELETE);
    EXPECT_EQ(Text(edit), "abcd");
    SetWindowText(edit, "ab\r\ncd");
    // With the caret at 4, just after the LF, one backspace removes the pair and leaves the caret
    // at 2, so Left then goes to 1.
    SendMessage(edit, EM_SETSEL, 4, 4);
    Type(edit, U"\b");
    EXPECT_EQ(Text(edit), "abcd");
    Key(edit, VK_LEFT);
    EXPECT_EQ(Selection(edit), Sel(1, 1));
}

TEST_F(EditTest, ClipboardKeysAndMessages) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "weight 12.5");
    // 7–11 is "12.5" in "weight 12.5".
    SendMessage(edit, EM_SETSEL, 7, 11);
    Type(edit, U"\x03"); // Ctrl+C
    EXPECT_EQ(ClipboardText(), "12.5");
    Type(edit, U"\x18"); // Ctrl+X
    EXPECT_EQ(Text(edit), "weight ");
    SetClipboard("3\r\n4");
    Type(edit, U"\x16"); // Ctrl+V: a single-line edit takes the first line
    EXPECT_EQ(Text(edit), "weight 3");
    // Shift+Home selects from the caret at 8 back to 0, the whole "weight 3", which the key forms
    // of copy, cut and paste then use.
    Key(edit, VK_HOME, true);
    Key(edit, VK_INSERT, false, true); // Ctrl+Insert
    EXPECT_EQ(ClipboardText(), "weight 3");
    Key(edit, VK_DELETE, true); // Shift+Delete
    EXPECT_EQ(Text(edit), "");
    Key(edit, VK_INSERT, true); // Shift+Insert
    EXPECT_EQ(Text(edit), "weight 3");
}

TEST_F(EditTest, AReadOnlyEditCopiesButDoesNotChange) {
    HWND edit = CreateEdit(ES_READONLY | ES_RIGHT | ES_AUTOHSCROLL, "     27.707");
    SetFocus(edit);
    EXPECT_EQ(GetFocus(), edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    // With everything selected, only the copy acts; cut, paste, typing "x" and Delete leave the
    // text alone.
    Type(edit, U"\x03\x18\x16x");
    Key(edit, VK_DELETE);
    EXPECT_EQ(ClipboardText(), "     27.707");
    EXPECT_EQ(Text(edit), "     27.707");
    // Programs still write into it.
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("1.000"));
    EXPECT_EQ(Text(edit), "1.000");
    // EM_SETREADONLY clears the style bit itself, and typing then appends at the caret left after
    // "1.000".
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
    Type(edit, U"5");
    EXPECT_EQ(Text(edit), "1.0005");
}

TEST_F(EditTest, UndoTakesBackATypingRunSelectsItAndRedoes) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "7.");
    SendMessage(edit, EM_SETSEL, 2, 2);
    // "85" typed in one run becomes one undo step.
    Type(edit, U"85");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    Parent().notifications.clear();
    // Ctrl+Z removes both typed characters together, with a single EN_UPDATE, EN_CHANGE pair.
    Type(edit, U"\x1a"); // Ctrl+Z
    EXPECT_EQ(Text(edit), "7.");
    EXPECT_EQ(Parent().notifications, (Notes{EN_UPDATE, EN_CHANGE}));
    // A second undo redoes the run, returns TRUE and selects the restored "85" at 2–4.
    EXPECT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(edit), "7.85");
    EXPECT_EQ(Selection(edit), Sel(2, 4));
    SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    // A replacement that cannot be undone empties the buffer too.
    Type(edit, U"1");
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("2"));
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
}

TEST_F(EditTest, FocusNotifiesAndDialogCodeAsksForSelectAllByTab) {
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abc");
    // Gaining and then losing the focus sends one notification each, in that order.
    SetFocus(edit);
    SetFocus(parent);
    EXPECT_EQ(Parent().notifications, (Notes{EN_SETFOCUS, EN_KILLFOCUS}));
    LRESULT code = SendMessage(edit, WM_GETDLGCODE, 0, 0);
    // A single-line edit asks for characters, arrows and EM_SETSEL on tabbing in, but not for all
    // keys, so Enter and Tab stay with the dialog.
    EXPECT_EQ(code, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    HWND memo = CreateEdit(ES_MULTILINE | ES_WANTRETURN);
    // The MSG in lParam is the key being asked about; a memo with ES_WANTRETURN wants all keys for
    // Enter but not for Tab.
    MSG enter{memo, WM_KEYDOWN, VK_RETURN, 0};
    MSG tab{memo, WM_KEYDOWN, VK_TAB, 0};
    EXPECT_TRUE(SendMessage(memo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    EXPECT_FALSE(SendMessage(memo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&tab)) & DLGC_WANTALLKEYS);
    // The style is read when the message comes, so clearing ES_WANTRETURN afterwards hands Enter
    // back to the dialog.
    SetWindowLong(memo, GWL_STYLE, GetWindowLong(memo, GWL_STYLE) & ~static_cast<LONG>(ES_WANTRETURN));
    EXPECT_FALSE(SendMessage(memo, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
}

} // namespace
} // namespace win::edit_test
