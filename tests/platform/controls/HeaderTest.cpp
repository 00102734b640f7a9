/*
 * Drives the header control through its messages and mouse input: inserting, reading and
 * hit-testing items, laying the header out in a rectangle, resizing an item by dragging its
 * divider, the parent refusing a drag or a change, heading clicks, and the painted look against
 * golden pictures. HeaderTest adds MakeHeader, which builds a 240-by-20 header from an item list,
 * and Width, which reads one item's width back. Mouse input goes in through SendMouse, and the
 * notifications seen are checked afterwards against the header's codes.
 */
#include <gtest/gtest.h>

#include "platform/controls/HeaderApi.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

class HeaderTest : public ControlsTest {
  protected:
    // The default items are 60, 50 and 80 wide, so their right edges fall at 60, 110 and 190; only
    // the third is right-aligned.
    HWND MakeHeader(DWORD style = HDS_BUTTONS, std::initializer_list<std::pair<const char*, int>> items = {
                                                   {"名称", 60}, {"规格", 50}, {"单重 kg/m", 80}}) {
        HWND header = Make(WC_HEADER, HDS_HORZ | style, {0, 0, 240, 20});
        int i = 0;
        for (auto [text, width] : items) {
            HDITEM item;
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.pszText = const_cast<char*>(text);
            item.cxy = width;
            item.fmt = i == 2 ? HDF_RIGHT : HDF_LEFT;
            // Each item goes in at index i, the count so far, so the items keep the given order.
            SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(i++), reinterpret_cast<LPARAM>(&item));
        }
        return header;
    }
    static int Width(HWND header, int i) {
        HDITEM item;
        item.mask = HDI_WIDTH;
        SendMessage(header, HDM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        return item.cxy;
    }
};

TEST_F(HeaderTest, ItemsRectanglesLayoutAndHitTest) {
    HWND header = MakeHeader();
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), 3);
    Rect r;
    ASSERT_TRUE(SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    // Item 1 spans from item 0's edge at 60 to 60 + 50 = 110, over the full height.
    EXPECT_EQ(r, (Rect{60, 0, 110, 20}));
    // Index 3 is one past the last item, so the call fails.
    EXPECT_FALSE(SendMessage(header, HDM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)));
    char text[16] = {};
    HDITEM item;
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(header, HDM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "单重 kg/m");
    EXPECT_EQ(item.fmt, HDF_RIGHT);

    struct Case {
        Point p;
        int item;
        UINT flags;
    };
    // Around the edge at 60, both 58 and 62 are on item 0's divider, while 64 is already item 1's
    // heading. 188 is item 2's divider before its edge at 190, 230 lies past the last item, and y
    // = -3 is above the header.
    const Case cases[] = {{{10, 5}, 0, HHT_ONHEADER},   {{58, 5}, 0, HHT_ONDIVIDER},
                          {{62, 5}, 0, HHT_ONDIVIDER},  {{64, 5}, 1, HHT_ONHEADER},
                          {{188, 5}, 2, HHT_ONDIVIDER}, {{230, 5}, -1, HHT_NOWHERE},
                          {{10, -3}, -1, HHT_ABOVE}};
    for (const Case& c : cases) {
        HDHITTESTINFO hit;
        hit.pt = c.p;
        EXPECT_EQ(SendMessage(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), c.item) << c.p.x;
        EXPECT_EQ(hit.flags, c.flags) << c.p.x;
    }

    RECT area{5, 10, 205, 110};
    WINDOWPOS pos;
    HDLAYOUT layout{&area, &pos};
    // The layout places the header at the area's top-left with the area's width, 205 - 5 = 200,
    // and its own height. It then moves area.top down by that height.
    ASSERT_TRUE(SendMessage(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(pos.x, 5);
    EXPECT_EQ(pos.y, 10);
    EXPECT_EQ(pos.cx, 200);
    EXPECT_GT(pos.cy, 12);
    EXPECT_EQ(area.top, 10 + pos.cy);

    // Deleting item 0 shifts the 50-wide item to index 0.
    EXPECT_TRUE(SendMessage(header, HDM_DELETEITEM, 0, 0));
    EXPECT_EQ(Width(header, 0), 50);
}

TEST_F(HeaderTest, DraggingADividerResizesWithNotifications) {
    HWND header = MakeHeader();
    // The press at 61 lands on item 0's divider, so it starts tracking that item.
    SendMouse(header, WM_LBUTTONDOWN, {61, 5}); // one pixel right of the divider
    SendMouse(header, WM_MOUSEMOVE, {91, 5});
    SendMouse(header, WM_MOUSEMOVE, {91, 15}); // same width: nothing
    SendMouse(header, WM_MOUSEMOVE, {-40, 5}); // never below 0
    SendMouse(header, WM_LBUTTONUP, {-40, 5}, 0);
    EXPECT_EQ(Width(header, 0), 0);
    // Each move that changes the width sends HDN_TRACK, HDN_ITEMCHANGING and HDN_ITEMCHANGED, once
    // for x 91 and once for -40, between the begin and end of tracking.
    EXPECT_EQ(NotifyCodes(), (std::vector<UINT>{HDN_BEGINTRACK, HDN_TRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED,
                                                HDN_TRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED, HDN_ENDTRACK}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(HeaderTest, ParentCanRefuseTrackingOrAChange) {
    HWND header = MakeHeader();
    // A nonzero reply refuses. Refusing HDN_BEGINTRACK means the press takes no capture and no
    // drag starts.
    Parent().onNotify = [](NMHDR* h) -> LRESULT { return h->code == HDN_BEGINTRACK; };
    SendMouse(header, WM_LBUTTONDOWN, {60, 5});
    EXPECT_EQ(GetCapture(), nullptr);
    // Refusing only HDN_ITEMCHANGING lets the drag run but drops every change, so item 0 stays 60
    // wide.
    Parent().onNotify = [](NMHDR* h) -> LRESULT { return h->code == HDN_ITEMCHANGING; };
    SendMouse(header, WM_LBUTTONDOWN, {60, 5});
    SendMouse(header, WM_MOUSEMOVE, {100, 5});
    SendMouse(header, WM_LBUTTONUP, {100, 5}, 0);
    EXPECT_EQ(Width(header, 0), 60);
}

TEST_F(HeaderTest, ButtonsClickOnlyWhenReleasedOnTheSameItem) {
    HWND header = MakeHeader();
    // x 80 lies in item 1 (60–110), so a press and release there give one HDN_ITEMCLICK.
    SendMouse(header, WM_LBUTTONDOWN, {80, 5});
    SendMouse(header, WM_LBUTTONUP, {80, 5}, 0);
    EXPECT_EQ(NotifyCodes(), (std::vector<UINT>{HDN_ITEMCLICK}));
    Notices().clear();
    SendMouse(header, WM_LBUTTONDOWN, {80, 5});
    // Releasing over item 2 at 150 cancels the click.
    SendMouse(header, WM_MOUSEMOVE, {150, 5});
    SendMouse(header, WM_LBUTTONUP, {150, 5}, 0);
    EXPECT_TRUE(NotifyCodes().empty());
    HWND plain = MakeHeader(0);
    SendMouse(plain, WM_LBUTTONDOWN, {80, 5});
    SendMouse(plain, WM_LBUTTONUP, {80, 5}, 0);
    EXPECT_TRUE(NotifyCodes().empty()); // without HDS_BUTTONS headings are not buttons
}

// The pressed look is drawn while the button is held.
TEST_F(HeaderTest, ClassicLook) {
    HWND header = MakeHeader();
    EXPECT_TRUE(MatchesGolden(Picture(header), "header"));
    // The second picture is taken while the button is still down, and the release that follows
    // ends the press.
    SendMouse(header, WM_LBUTTONDOWN, {80, 5});
    EXPECT_TRUE(MatchesGolden(Picture(header), "header-pressed"));
    SendMouse(header, WM_LBUTTONUP, {80, 5}, 0);
}

} // namespace
} // namespace win::test
