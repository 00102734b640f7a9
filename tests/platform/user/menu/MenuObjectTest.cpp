// Menu objects: items added, changed and removed; item information; state.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/menu/Menu.h"

namespace win::test {
namespace {

// Reads an item's text into a zeroed 64-byte buffer, so a failed lookup yields an empty string.
std::string Text(HMENU menu, UINT item, UINT flags) {
    char buffer[64] = {};
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

class MenuObjectTest : public ::testing::Test {
  protected:
    // Builds bar, then File, then Recent: File holds Open (10), the Recent sub-menu, a separator
    // and a grayed Exit (11).
    void SetUp() override {
        bar = CreateMenu();
        file = CreatePopupMenu();
        recent = CreatePopupMenu();
        AppendMenu(recent, MF_STRING, 20, "a.txt");
        AppendMenu(file, MF_STRING, 10, "&Open\tCtrl+O");
        AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 11, "E&xit");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    }
    // Destroying the bar takes its sub-menus with it; a test that destroys the bar itself sets bar
    // to null first.
    void TearDown() override { DestroyMenu(bar); }
    HMENU bar = nullptr, file = nullptr, recent = nullptr;
};

TEST_F(MenuObjectTest, ItemsByPositionAndByCommandSearchingSubMenus) {
    EXPECT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(file, 0), 10u);
    EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(-1)); // a sub-menu
    EXPECT_EQ(GetMenuItemID(file, 2), 0u);                    // a separator
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(file, 1), recent);
    EXPECT_EQ(GetSubMenu(file, 0), nullptr);
    // By command, the whole tree is searched.
    EXPECT_EQ(Text(bar, 20, MF_BYCOMMAND), "a.txt");
    EXPECT_EQ(Text(bar, 10, MF_BYCOMMAND), "&Open\tCtrl+O");
    EXPECT_EQ(Text(file, 1, MF_BYPOSITION), "&Recent");
    // With a null buffer, an id found nowhere under File returns 0 and sets
    // ERROR_MENU_ITEM_NOT_FOUND.
    EXPECT_EQ(GetMenuString(file, 99, nullptr, 0, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetLastError(), ERROR_MENU_ITEM_NOT_FOUND);
}

TEST_F(MenuObjectTest, GetMenuStringCountsAndCutsWholeCharacters) {
    ModifyMenu(file, 0, MF_BYPOSITION | MF_STRING, 10, "关闭");
    // The length is counted in bytes: the two characters take 6, three each.
    EXPECT_EQ(GetMenuString(file, 0, nullptr, 0, MF_BYPOSITION), 6);
    char small[5] = {};
    // 5 bytes hold 4 plus the terminator. The second character would need 3 more bytes after the
    // first's 3, so only the first fits and 3 is returned.
    EXPECT_EQ(GetMenuString(file, 0, small, sizeof small, MF_BYPOSITION), 3);
    EXPECT_STREQ(small, "关");
}

TEST_F(MenuObjectTest, InsertModifyRemoveAndDelete) {
    // After New goes in at position 0, Exit's command 11 names position 4, so Close is inserted
    // there and Exit moves to 5.
    EXPECT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 5, "New"));
    EXPECT_TRUE(InsertMenu(file, 11, MF_BYCOMMAND | MF_STRING, 6, "Close")); // before Exit
    EXPECT_EQ(GetMenuItemID(file, 0), 5u);
    EXPECT_EQ(GetMenuItemID(file, 4), 6u);
    EXPECT_EQ(GetMenuItemID(file, 5), 11u);
    // ModifyMenu found by command 6 replaces the id with 7, so the state is then read through 7.
    EXPECT_TRUE(ModifyMenu(file, 6, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 7, "Closed"));
    EXPECT_EQ(GetMenuState(file, 7, MF_BYCOMMAND), MF_CHECKED);
    // RemoveMenu keeps the sub-menu alive, DeleteMenu destroys it.
    EXPECT_TRUE(RemoveMenu(file, 2, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(recent));
    AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "Recent");
    EXPECT_TRUE(DeleteMenu(file, GetMenuItemCount(file) - 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(recent));
    EXPECT_FALSE(DeleteMenu(file, 99, MF_BYCOMMAND));
}

TEST_F(MenuObjectTest, ItemInfoRoundTrip) {
    MENUITEMINFO set;
    set.fMask = MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_STRING | MIIM_FTYPE;
    set.fType = MFT_RADIOCHECK;
    set.fState = MFS_CHECKED | MFS_DEFAULT;
    set.wID = 42;
    set.dwItemData = 0xBEEF;
    char text[] = "&Print";
    set.dwTypeData = text;
    // TRUE selects the position form: Print goes in at 1 and pushes Recent to 2.
    ASSERT_TRUE(InsertMenuItem(file, 1, TRUE, &set));

    MENUITEMINFO get;
    char buffer[32] = {};
    get.fMask = MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_TYPE | MIIM_SUBMENU;
    get.dwTypeData = buffer;
    // Room for 31 characters; on return cch holds the text length without the terminator, 6 for
    // "&Print".
    get.cch = sizeof buffer - 1;
    ASSERT_TRUE(GetMenuItemInfo(file, 42, FALSE, &get));
    EXPECT_EQ(get.fType, MFT_RADIOCHECK);
    EXPECT_EQ(get.fState, MFS_CHECKED | MFS_DEFAULT);
    EXPECT_EQ(get.wID, 42u);
    EXPECT_EQ(get.dwItemData, 0xBEEFu);
    EXPECT_EQ(get.hSubMenu, nullptr);
    EXPECT_STREQ(buffer, "&Print");
    EXPECT_EQ(get.cch, 6u);

    // A null buffer asks for the length.
    MENUITEMINFO length;
    length.fMask = MIIM_STRING;
    // Position 2 is Recent after Print's insertion, so the length is 7.
    ASSERT_TRUE(GetMenuItemInfo(file, 2, TRUE, &length));
    EXPECT_EQ(length.cch, 7u); // "&Recent"
}

TEST_F(MenuObjectTest, OwnerDrawTypeKeepsTheTextForGetMenuString) {
    MENUITEMINFO info;
    info.fMask = MIIM_TYPE;
    ASSERT_TRUE(GetMenuItemInfo(file, 0, TRUE, &info));
    // Only the type changes: a null dwTypeData keeps the stored text.
    info.fType |= MFT_OWNERDRAW;
    info.dwTypeData = nullptr;
    ASSERT_TRUE(SetMenuItemInfo(file, 0, TRUE, &info));
    EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION) & MF_OWNERDRAW, MF_OWNERDRAW);
    EXPECT_EQ(Text(file, 0, MF_BYPOSITION), "&Open\tCtrl+O");
}

TEST_F(MenuObjectTest, EnableCheckRadioAndDefault) {
    // Each call returns the state from before it: Exit starts grayed, is then enabled, and is then
    // disabled.
    EXPECT_EQ(EnableMenuItem(file, 11, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(file, 11, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND), MF_DISABLED);
    EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    // An unknown command returns -1 instead of a state.
    EXPECT_EQ(EnableMenuItem(file, 99, MF_BYCOMMAND), static_cast<UINT>(-1));

    HMENU radio = CreatePopupMenu();
    for (UINT id = 1; id <= 3; ++id)
        AppendMenu(radio, MF_STRING | MF_CHECKED, id, "x");
    // All three items start checked; checking 2 within the range 1 to 3 clears 1 and 3.
    EXPECT_TRUE(CheckMenuRadioItem(radio, 1, 3, 2, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(radio, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(radio, 1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(radio, 2, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_FALSE(CheckMenuRadioItem(radio, 2, 3, 1, MF_BYCOMMAND)); // outside the range

    EXPECT_TRUE(SetMenuDefaultItem(radio, 3, FALSE));
    // The first call sets command 3 as the default and the second sets position 0; the default
    // moves rather than adding a second one.
    EXPECT_TRUE(SetMenuDefaultItem(radio, 0, TRUE)); // moves, never two
    // With FALSE the answer is the command id at position 0, which is 1; with TRUE it is the
    // position, 0.
    EXPECT_EQ(GetMenuDefaultItem(radio, FALSE, 0), 1u);
    EXPECT_EQ(GetMenuDefaultItem(radio, TRUE, 0), 0u);
    // -1 clears the default, so the next query returns -1.
    EXPECT_TRUE(SetMenuDefaultItem(radio, static_cast<UINT>(-1), FALSE));
    EXPECT_EQ(GetMenuDefaultItem(radio, TRUE, 0), static_cast<UINT>(-1));
    DestroyMenu(radio);
}

TEST_F(MenuObjectTest, PopupStateCarriesTheSubMenuSize) {
    // For a sub-menu the item count sits above the flags: Recent has one item, so 1 << 8 = 256 is
    // ORed with MF_POPUP.
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_POPUP | (1u << 8));
}

TEST_F(MenuObjectTest, DestroyIsRecursiveAndStaleOrForeignHandlesFail) {
    HMENU stale = bar;
    // Destroying the bar destroys File and Recent with it; bar is nulled so that TearDown's
    // DestroyMenu gets null.
    ASSERT_TRUE(DestroyMenu(bar));
    bar = nullptr;
    EXPECT_FALSE(IsMenu(file));
    EXPECT_FALSE(IsMenu(recent));
    EXPECT_EQ(GetMenuItemCount(stale), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
    EXPECT_FALSE(AppendMenu(stale, MF_STRING, 1, "x"));
    EXPECT_FALSE(DestroyMenu(stale));
    // An arbitrary handle value that was never returned by a create call is not a menu.
    EXPECT_FALSE(IsMenu(MakeHandle<HMENU>(0x1234)));
    EXPECT_FALSE(GetMenuItemInfo(CreatePopupMenu(), 0, TRUE, nullptr));
    // A new menu does not take the old handle's value.
    HMENU fresh = CreateMenu();
    EXPECT_NE(fresh, stale);
    EXPECT_FALSE(IsMenu(stale));
    DestroyMenu(fresh);
}

} // namespace
} // namespace win::test
