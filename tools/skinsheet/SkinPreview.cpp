/*
 * Draws two mock windows from loaded skin data onto one bitmap for review. DrawPreview fills a
 * desktop colour and has PreviewWindow draw twice, once active and once inactive, side by side.
 * Each window paints its frame sides first, then the title bar, the menu bar and the client area,
 * so later parts cover earlier ones. The thickness of each frame side comes from the size of that
 * side's picture, and every later part is placed inside those sides. Optional elements held by
 * pointer are skipped when absent.
 */
#include "tools/skinsheet/SkinPreview.h"

#include <string>

#include "tools/skinsheet/PixelFont.h"
#include "tools/skinsheet/SheetPainter.h"

namespace skinsheet {
namespace {

using skin::TDataSkinObject;
using win::Rect;
using win::gdi::Bitmap;

constexpr int32_t kWindowWidth = 400;
constexpr int32_t kWindowHeight = 270;
constexpr int32_t kMenuHeight = 20;
constexpr uint32_t kDesktop = 0x5A6470;

uint32_t Pixel(win::COLORREF colour) {
    // Colours are taken as stored, with a top byte of 0xFF marking a colour that cannot be
    // resolved here.
    if ((colour >> 24) == 0xFF) return 0x808080; // a system colour: not known here
    return win::gdi::PixelFromColor(colour & 0xFFFFFF);
}

FrameRef Ref(const win::gdi::Bitmap& picture, int32_t frames, int32_t frame, bool vertical = false) {
    return {&picture, frames, frame, vertical};
}
// Uses the record's own frame count.
FrameRef Ref(const TDataSkinObject& record, int32_t frame, bool vertical = false) {
    return Ref(record.Image, record.FrameCount, frame, vertical);
}
Margins MarginsOf(const TDataSkinObject& record) {
    return {record.LeftWidth, record.TopHeight, record.RightWidth, record.BottomHeight};
}

class PreviewWindow {
  public:
    PreviewWindow(Bitmap& target, const skin::TSkinData& data, int32_t x, int32_t y, bool active)
        : t_(target), d_(data), x_(x), y_(y), active_(active) {}

    void Draw() {
        Frame();
        TitleBar();
        MenuBar();
        Client();
    }

  private:
    int32_t FrameIndex(const TDataSkinObject& side) const {
        // A side with two or more frames shows frame 1 when active and frame 2 when inactive. A
        // side with one frame always shows frame 1.
        return active_ && side.FrameCount > 1 ? 1 : side.FrameCount > 1 ? 2 : 1;
    }
    // A side's thickness is the size of one frame. std::max guards against a frame count of 0. Top
    // and bottom divide the height because their frames are stacked vertically.
    int32_t Left() const { return d_.FrameLeft.Image.Width() / std::max(d_.FrameLeft.FrameCount, 1); }
    int32_t Right() const { return d_.FrameRight.Image.Width() / std::max(d_.FrameRight.FrameCount, 1); }
    int32_t Top() const { return d_.FrameTop.Image.Height() / std::max(d_.FrameTop.FrameCount, 1); }
    int32_t Bottom() const { return d_.FrameBottom.Image.Height() / std::max(d_.FrameBottom.FrameCount, 1); }

    void Frame() {
        const int32_t w = kWindowWidth, h = kWindowHeight;
        // Trans == 1 switches on leaving out key-coloured pixels for that side.
        auto side = [&](const skin::TDataSkinBorder& record, Rect r, bool vertical) {
            DrawElement(t_, r, Ref(record, FrameIndex(record), vertical), MarginsOf(record),
                        record.Trans == 1);
        };
        // Left and right span the full height, and top and bottom fit between them, so the corners
        // come from the left and right pictures.
        side(d_.FrameLeft, {x_, y_, x_ + Left(), y_ + h}, false);
        side(d_.FrameRight, {x_ + w - Right(), y_, x_ + w, y_ + h}, false);
        side(d_.FrameTop, {x_ + Left(), y_, x_ + w - Right(), y_ + Top()}, true);
        side(d_.FrameBottom, {x_ + Left(), y_ + h - Bottom(), x_ + w - Right(), y_ + h}, true);
    }

    void TitleBar() {
        const skin::TDataSkinTitle& title = d_.Title;
        const std::string caption = "GRAVIMO 1.0";
        // The caption starts past the left frame and the title's LeftWidth.
        int32_t textX = x_ + Left() + title.LeftWidth;
        // Centres the 7-pixel label in the top frame and moves it down by half of TopHeight.
        // Example: Top 26 and TopHeight 4 give y_ + 9 + 2.
        int32_t textY = y_ + (Top() - kGlyphHeight) / 2 + title.TopHeight / 2;
        // The caption background is the label width plus 12 pixels of padding plus both TextBack
        // margins, and as tall as the top frame.
        Rect back{textX, y_, textX + LabelWidth(caption) + 12 + title.TextBackLeft + title.TextBackRight,
                  y_ + Top()};
        // The title picture is read as two vertically stacked frames, the first for active.
        // Horizontal margins only, so its two ends keep their shape.
        DrawElement(t_, back, Ref(title.Image, 2, active_ ? 1 : 2, true),
                    {title.TextBackLeft, 0, title.TextBackRight, 0}, true);
        win::COLORREF colour = active_ ? title.ActiveTextColour : title.InactiveTextColour;
        // The text begins 6 pixels inside the background's left margin, half of the 12 pixels of
        // padding.
        DrawLabel(t_, back.left + title.TextBackLeft + 6, textY, caption, Pixel(colour));
        // The window icon sits where the system-menu button is.
        FillRect(t_, Rect::FromSize(x_ + 7, y_ + 6, 14, 14), 0xF4F6F9);
        DrawLabel(t_, x_ + 12, y_ + 10, "G", 0x2C5886);
        for (const auto& button : d_.SysButtons) {
            // Only buttons with Align 1 that have a picture and Visibility other than 1 are drawn
            // here.
            if (button->Align != 1 || skin::IsEmpty(button->Image) || button->Visibility == 1) continue;
            // Frames sit side by side, so one frame is the picture width divided by FrameCount.
            int32_t bw = button->Image.Width() / button->FrameCount;
            // Inactive windows use frame 4 when the button has at least four frames, and frame 1
            // otherwise.
            int32_t frame = active_ ? 1 : (button->FrameCount >= 4 ? 4 : 1);
            // XCoord is measured leftward from the window's right edge and YCoord down from its
            // top.
            Rect r = Rect::FromSize(x_ + kWindowWidth - button->XCoord, y_ + button->YCoord, bw,
                                    button->Image.Height());
            DrawFrame(t_, r, Ref(button->Image, button->FrameCount, frame), true);
        }
    }

    void MenuBar() {
        Rect bar{x_ + Left(), y_ + Top(), x_ + kWindowWidth - Right(), y_ + Top() + kMenuHeight};
        // The menu bar picture is read as two vertical frames and stretched without margins.
        if (d_.MenuBar) DrawElement(t_, bar, Ref(*d_.MenuBar, active_ ? 1 : 2, true), {}, false);
        // Labels start 9 pixels past the picture's LeftWidth, or past the bar's left edge when
        // there is no menu bar picture.
        int32_t x = bar.left + (d_.MenuBar ? d_.MenuBar->LeftWidth : 0) + 4 + 5;
        for (const char* item : {"FILE", "VIEW", "HELP"}) {
            DrawLabel(t_, x, bar.top + 6, item, Pixel(d_.MenuBarText));
            x += LabelWidth(item) + 16;
        }
    }

    void Client() {
        // The client area lies inside the frame and below the menu bar. It is filled with the
        // button face before the controls go on top.
        Rect client{x_ + Left(), y_ + Top() + kMenuHeight, x_ + kWindowWidth - Right(),
                    y_ + kWindowHeight - Bottom()};
        FillRect(t_, client, Pixel(d_.ButtonFace));
        // Tabs returns the page that the other controls are placed in. The order of the calls
        // below decides which control covers another where they overlap.
        Rect page = Tabs(client);
        Buttons(page);
        Boxes(page);
        Combo(page);
        Progress(page);
        ScrollBar(page);
    }

    Rect Tabs(Rect client) {
        // The page starts 6 pixels inside the client area, below a strip 22 pixels high.
        const int32_t stripTop = client.top + 6, tabHeight = 22;
        Rect page{client.left + 6, stripTop + tabHeight, client.right - 6, client.bottom - 6};
        // The tab border picture (Image2) is drawn only when present, with fixed margins of 4, 5,
        // 4 and 4.
        if (d_.Tabs && !skin::IsEmpty(d_.Tabs->Image2))
            DrawElement(t_, page, Ref(d_.Tabs->Image2, 1, 1), {4, 5, 4, 4}, false);
        if (!d_.Tabs) return page;
        int32_t x = page.left + 2;
        const char* names[] = {"PIPE", "BAR", "PLATE"};
        for (int i = 0; i < 3; ++i) {
            bool current = i == 1;
            // Only the middle tab counts as current. It starts 2 pixels higher and is 23 pixels
            // tall instead of 20, so it stands above its neighbours.
            Rect tab = Rect::FromSize(x, stripTop + (current ? 0 : 2), 64, tabHeight - (current ? -1 : 2));
            if (current) tab.top -= 0;
            // The current tab uses frame 2 and the others frame 1. The label colour follows the
            // same choice.
            DrawElement(t_, tab, Ref(*d_.Tabs, current ? 2 : 1), MarginsOf(*d_.Tabs), d_.Tabs->Trans == 1);
            uint32_t colour = Pixel(current ? d_.Tabs->MouseOverColour2 : d_.Tabs->NormalColour2);
            DrawLabel(t_, tab.left + (64 - LabelWidth(names[i])) / 2,
                      tab.top + (tab.Height() - kGlyphHeight) / 2, names[i], colour);
            x += 64;
        }
        // The shrunken page leaves room inside the tab border for the controls.
        return page.Inflate(-8, -10);
    }

    void Button(Rect r, int32_t frame, const char* text) {
        const skin::TDataSkinButton& b = d_.Buttons;
        DrawElement(t_, r, Ref(b, frame), MarginsOf(b), b.Trans == 1);
        // The text colour follows the frame: 3 gets a fixed grey, 2 the pressed colour, 4 the
        // mouse-over colour, and any other frame the normal colour.
        win::COLORREF colour = frame == 3   ? 0xA0A0A0
                               : frame == 2 ? b.PressedColour2
                               : frame == 4 ? b.MouseOverColour2
                                            : b.NormalColour2;
        // The label is centred and then raised by one pixel.
        DrawLabel(t_, r.left + (r.Width() - LabelWidth(text)) / 2,
                  r.top + (r.Height() - kGlyphHeight) / 2 - 1, text, Pixel(colour));
    }

    void Buttons(Rect page) {
        const char* names[] = {"NORMAL", "PRESSED", "DISABLED", "HOT", "DEFAULT"};
        for (int i = 0; i < 5; ++i) {
            // Five buttons in rows of three, placed 76 pixels apart (70 wide plus a gap of 6) and
            // 30 pixels apart vertically. Button i uses frame i+1, so the fifth button shows frame
            // 5.
            int32_t column = i % 3, row = i / 3;
            Button(Rect::FromSize(page.left + column * 76, page.top + row * 30, 70, 24), i + 1, names[i]);
        }
    }

    void Boxes(Rect page) {
        const skin::TDataSkinButton& b = d_.Buttons;
        int32_t y = page.top + 66;
        // Frames 1, 5, 9 and 8 of the check picture are labelled OFF, ON, MIX and DIS.
        const int32_t checkFrames[] = {1, 5, 9, 8};
        for (int i = 0; i < 4; ++i) {
            Rect r = Rect::FromSize(page.left + i * 56, y, 13, 13);
            DrawFrame(t_, r, Ref(b.CheckImage, b.CheckFrameCount, checkFrames[i]), true);
            DrawLabel(t_, r.right + 4, y + 3,
                      i == 0   ? "OFF"
                      : i == 1 ? "ON"
                      : i == 2 ? "MIX"
                               : "DIS",
                      Pixel(b.NormalColour2));
        }
        for (int i = 0; i < 2; ++i) {
            Rect r = Rect::FromSize(page.left + i * 56, y + 22, 13, 13);
            // Radio frames 1 and 5 are labelled STEEL and BRASS.
            DrawFrame(t_, r, Ref(b.RadioImage, b.RadioFrameCount, i == 0 ? 1 : 5), true);
            DrawLabel(t_, r.right + 4, y + 25, i == 0 ? "STEEL" : "BRASS", Pixel(b.NormalColour2));
        }
    }

    void Combo(Rect page) {
        // Both the sunken edge and the combo button are needed, or nothing is drawn.
        if (!d_.SunkEdge || !d_.ComboButton) return;
        Rect r = Rect::FromSize(page.left + 120, page.top + 84, 120, 22);
        DrawElement(t_, r, Ref(*d_.SunkEdge, 1), MarginsOf(*d_.SunkEdge), true);
        DrawLabel(t_, r.left + 6, r.top + 8, "7.85", Pixel(d_.WindowText));
        const int32_t bw = 17;
        // The button is 17 pixels wide plus 2 at the right edge, over the full height of the
        // field.
        Rect button{r.right - bw - 2, r.top, r.right, r.bottom};
        DrawFrame(t_, button, Ref(*d_.ComboButton, 1), true);
        if (d_.ExtraImages) {
            // One glyph frame is centred in the button area, which leaves out the 2-pixel right
            // edge.
            int32_t gw = d_.ExtraImages->Image.Width() / d_.ExtraImages->FrameCount,
                    gh = d_.ExtraImages->Image.Height();
            Rect a{r.right - bw - 2, r.top, r.right - 2, r.bottom};
            DrawFrame(t_,
                      Rect::FromSize(a.left + (a.Width() - gw) / 2, a.top + (a.Height() - gh) / 2, gw, gh),
                      Ref(*d_.ExtraImages, 1), true);
        }
    }

    void Progress(Rect page) {
        if (!d_.Progress) return;
        Rect r = Rect::FromSize(page.left, page.top + 116, 240, 16);
        DrawElement(t_, r, Ref(*d_.Progress, 1), MarginsOf(*d_.Progress), true);
        // Frame 1 fills the whole bar, and frame 2 covers its left three fifths: 240 * 3 / 5 = 144
        // pixels.
        DrawElement(t_, {r.left, r.top, r.left + r.Width() * 3 / 5, r.bottom}, Ref(*d_.Progress, 2),
                    MarginsOf(*d_.Progress), true);
    }

    void ScrollBar(Rect page) {
        // All three scroll records are needed, or nothing is drawn.
        if (!d_.Scrollbar || !d_.VertScroll || !d_.VertScrollThumb) return;
        Rect bar = Rect::FromSize(page.right - 16, page.top, 16, page.Height());
        FillRect(t_, bar, Pixel(d_.ScrollbarColour));
        // The track leaves 16 pixels free at each end for the arrow squares.
        DrawElement(t_, bar.Inflate(0, -16), Ref(*d_.VertScroll, 1), MarginsOf(*d_.VertScroll), false);
        // Frame 9 goes in the top square and frame 13 in the bottom square.
        DrawFrame(t_, Rect::FromSize(bar.left, bar.top, 16, 16), Ref(*d_.Scrollbar, 9), true);
        DrawFrame(t_, Rect::FromSize(bar.left, bar.bottom - 16, 16, 16), Ref(*d_.Scrollbar, 13), true);
        // The thumb is fixed 30 pixels below the top and is 40 pixels tall.
        DrawElement(t_, Rect::FromSize(bar.left, bar.top + 30, 16, 40), Ref(*d_.VertScrollThumb, 1),
                    MarginsOf(*d_.VertScrollThumb), true);
    }

    Bitmap& t_;
    const skin::TSkinData& d_;
    int32_t x_, y_;
    bool active_;
};

} // namespace

Bitmap DrawPreview(const skin::TSkinData& data) {
    // Width 16 + 400 + 16 + 400 + 16 = 848, and height 270 plus a 16-pixel border above and below.
    Bitmap preview(2 * kWindowWidth + 48, kWindowHeight + 32, 32);
    FillRect(preview, preview.Bounds(), kDesktop);
    PreviewWindow(preview, data, 16, 16, true).Draw();
    // The second window starts at 432, leaving a 16-pixel gap after the first.
    PreviewWindow(preview, data, kWindowWidth + 32, 16, false).Draw();
    return preview;
}

} // namespace skinsheet
