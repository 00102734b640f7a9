// Push buttons, check and radio strips, group box, tabs, combo box, header,
// status bar, tool bar, progress bar and menus.
#include "tools/skinart/SkinArt.h"
#include "tools/skinart/SkinGlyphs.h"
#include "tools/skinart/SkinPalette.h"

namespace skinart {
namespace {

using namespace palette;
using win::gdi::Bitmap;

// How a control face looks in one state.
struct FaceLook {
    Colour top, bottom, border;
};
constexpr FaceLook kNormalFace{Rgb(253, 253, 254), Rgb(229, 233, 238), kBorder};
constexpr FaceLook kPressedFace{Rgb(200, 217, 235), Rgb(216, 229, 243), kSteelDark};
constexpr FaceLook kDisabledFace{kDisabledFill, kDisabledFill, kBorderLight};
constexpr FaceLook kHotFace{Rgb(247, 251, 255), Rgb(220, 234, 248), kSteel};

// A rounded face with a one-pixel border inside (x0, y0) .. (x1, y1).
void RoundedFace(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, const FaceLook& look,
                 unsigned corners = 0xF) {
    canvas.Fill(RoundRectShape(x0, y0, x1, y1, radius, corners),
                VerticalGradient(y0, y1, look.top, look.bottom));
    canvas.Fill(Minus(RoundRectShape(x0, y0, x1, y1, radius, corners),
                      RoundRectShape(x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(radius - 1, 0.0f), corners)),
                look.border);
}

// Five frames: normal, pressed, disabled, hot or focused, default.
ArtFile PushButtons() {
    const float w = 32, h = 24, r = 4;
    std::vector<Bitmap> frames;
    for (const FaceLook* look : {&kNormalFace, &kPressedFace, &kDisabledFace, &kHotFace, &kNormalFace}) {
        Canvas canvas(32, 24);
        RoundedFace(canvas, 0, 0, w, h, r, *look);
        if (look != &kPressedFace && look != &kDisabledFace)
            canvas.FillRect(3, 1, 29, 2, Rgb(255, 255, 255, 0.8f));
        if (frames.size() == 4) { // the default button carries a second, softer steel ring
            canvas.Fill(Minus(RoundRectShape(0, 0, w, h, r), RoundRectShape(1, 1, w - 1, h - 1, r - 1)),
                        kSteel);
            canvas.Fill(
                Minus(RoundRectShape(1, 1, w - 1, h - 1, r - 1), RoundRectShape(2, 2, w - 2, h - 2, r - 2)),
                Rgb(70, 130, 180, 0.45f));
        }
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {"button.bmp", JoinFrames(frames)};
}

enum class Mark { None, Check, Mixed };

// One 13 x 13 check box: state 1 normal, 2 hot, 3 pressed, 4 disabled.
Bitmap CheckFrame(Mark mark, int state) {
    Canvas canvas(13, 13);
    const FaceLook* looks[] = {&kNormalFace, &kHotFace, &kPressedFace, &kDisabledFace};
    FaceLook look = *looks[state - 1];
    if (state == 1) look.top = look.bottom = kWhite;
    if (mark != Mark::None) {
        Colour fill = state == 4   ? kBorderLight
                      : state == 3 ? kSteelDark
                      : state == 2 ? Rgb(86, 146, 196)
                                   : kSteel;
        look = {fill, fill, state == 4 ? kBorderLight : kSteelDark};
    }
    RoundedFace(canvas, 0, 0, 13, 13, 2.5f, look);
    if (mark == Mark::Check) {
        canvas.Fill(Union(LineShape(3.2f, 6.6f, 5.4f, 8.8f, 1.7f), LineShape(5.4f, 8.8f, 9.8f, 4.0f, 1.7f)),
                    kWhite);
    } else if (mark == Mark::Mixed) {
        canvas.Fill(RoundRectShape(3, 5.5f, 10, 7.5f, 0.8f), kWhite);
    }
    return canvas.Flatten(Solid(kFace), true);
}

// Twelve frames: unchecked, checked and mixed, each normal, hot, pressed, disabled.
ArtFile CheckStrip() {
    std::vector<Bitmap> frames;
    for (Mark mark : {Mark::None, Mark::Check, Mark::Mixed})
        for (int state = 1; state <= 4; ++state)
            frames.push_back(CheckFrame(mark, state));
    return {"checkbox.bmp", JoinFrames(frames)};
}

// Eight frames: unchecked and checked, each normal, hot, pressed, disabled.
ArtFile RadioStrip() {
    std::vector<Bitmap> frames;
    const FaceLook* looks[] = {&kNormalFace, &kHotFace, &kPressedFace, &kDisabledFace};
    for (bool checked : {false, true}) {
        for (int state = 1; state <= 4; ++state) {
            const FaceLook& look = *looks[state - 1];
            Canvas canvas(13, 13);
            canvas.Fill(CircleShape(6.5f, 6.5f, 6.5f), checked && state != 4 ? look.border : look.border);
            Colour inner = state == 1 ? kWhite : look.bottom;
            canvas.Fill(CircleShape(6.5f, 6.5f, 5.5f), inner);
            if (checked)
                canvas.Fill(CircleShape(6.5f, 6.5f, 3.0f), state == 4   ? kDisabledGlyph
                                                           : state == 3 ? kSteelDark
                                                                        : kSteel);
            frames.push_back(canvas.Flatten(Solid(kFace), true));
        }
    }
    return {"radio.bmp", JoinFrames(frames)};
}

// Two frames (normal, emphasised) of a rounded one-pixel frame.
ArtFile GroupBoxEdge() {
    std::vector<Bitmap> frames;
    for (Colour line : {kBorderLight, kBorder}) {
        Canvas canvas(16, 16);
        canvas.Fill(RingShape(0, 0, 16, 16, 3.5f, 1), line);
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {"groupboxedge.bmp", JoinFrames(frames)};
}

ArtFile GroupBoxLabel() {
    Canvas canvas(24, 18);
    canvas.Fill(RoundRectShape(0, 1, 24, 17, 4), Rgb(226, 233, 241));
    return {"groupbox.bmp", canvas.Flatten(Solid(kFace), true)};
}

// Five frames: normal (flat), pressed, disabled, hot, checked.
ArtFile ToolBar() {
    std::vector<Bitmap> frames;
    for (int state = 1; state <= 5; ++state) {
        Canvas canvas(24, 24);
        if (state == 2) RoundedFace(canvas, 0, 0, 24, 24, 3, {kSteelSoft, kSteelSoft, kSteel});
        if (state == 4) RoundedFace(canvas, 0, 0, 24, 24, 3, {kSteelPale, kSteelPale, Rgb(150, 186, 218)});
        if (state == 5) RoundedFace(canvas, 0, 0, 24, 24, 3, {kSteelSoft, kSteelPale, kSteelDark});
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {"toolbar.bmp", JoinFrames(frames)};
}

// Five frames: normal, current, hot, disabled, current and hot. The current
// tab stands two pixels taller, opens into the page and carries a steel line.
ArtFile Tabs() {
    const float w = 48, h = 24, r = 4;
    std::vector<Bitmap> frames;
    for (int state = 1; state <= 5; ++state) {
        bool current = state == 2 || state == 5;
        Canvas canvas(48, 24);
        float top = current ? 0.0f : 2.0f;
        Colour fillTop = current      ? kFace
                         : state == 3 ? kSteelPale
                         : state == 4 ? kDisabledFill
                                      : Rgb(228, 232, 237);
        Colour fillBottom = current      ? kFace
                            : state == 3 ? Rgb(222, 233, 245)
                            : state == 4 ? kDisabledFill
                                         : Rgb(216, 221, 228);
        Colour border = state == 4 ? kBorderLight : kBorder;
        canvas.Fill(RoundRectShape(0, top, w, h + r, r, 1 | 2), border);
        canvas.Fill(RoundRectShape(1, top + 1, w - 1, h + r, r - 1, 1 | 2),
                    VerticalGradient(top, h, fillTop, fillBottom));
        if (current)
            canvas.Fill(RoundRectShape(1, 1, w - 1, 4, r - 1, 1 | 2),
                        state == 5 ? Rgb(96, 156, 206) : kSteel);
        if (state == 3)
            canvas.Fill(RoundRectShape(1, top + 1, w - 1, top + 3, r - 1, 1 | 2), Rgb(150, 186, 218));
        if (!current) canvas.FillRect(0, 23, 48, 24, kBorder);
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {"tabs.bmp", JoinFrames(frames)};
}

ArtFile TabBorder() {
    Canvas canvas(24, 24);
    canvas.FillRect(0, 0, 24, 24, kFace);
    canvas.Fill(RingShape(0, 0, 24, 24, 0, 1), kBorder);
    canvas.FillRect(1, 23, 23, 24, Rgb(190, 197, 206)); // a slightly softer bottom edge
    return {"tabborder.bmp", canvas.Flatten(Solid(kFace), false)};
}

// Three frames: lowered, raised, flat panels.
ArtFile StatusBarEdges() {
    std::vector<Bitmap> frames;
    for (int bevel = 1; bevel <= 3; ++bevel) {
        Canvas canvas(16, 16);
        canvas.FillRect(0, 0, 16, 16, kFace);
        if (bevel == 1) {
            canvas.Fill(RingShape(0, 1, 16, 15, 2, 1), kBorderLight);
            canvas.FillRect(2, 2, 14, 3, Rgb(222, 226, 232));
        } else if (bevel == 2) {
            canvas.FillRect(0, 1, 16, 2, kWhite);
            canvas.FillRect(0, 1, 1, 15, kWhite);
            canvas.FillRect(0, 14, 16, 15, kBorderLight);
            canvas.FillRect(15, 1, 16, 15, kBorderLight);
        }
        frames.push_back(canvas.Flatten(Solid(kFace), false));
    }
    return {"statusbar.bmp", JoinFrames(frames)};
}

// The face of a combo box: a rounded frame around a white text area. Four
// frames: normal, pressed, disabled, hot or focused.
ArtFile SunkEdge() {
    std::vector<Bitmap> frames;
    for (Colour border : {kBorder, kSteelDark, kBorderLight, kSteel}) {
        Canvas canvas(16, 16);
        canvas.Fill(RoundRectShape(0, 0, 16, 16, 3), border);
        canvas.Fill(RoundRectShape(1, 1, 15, 15, 2), border.r == kBorderLight.r ? kDisabledFill : kWhite);
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {"sunkedge.bmp", JoinFrames(frames)};
}

// The drop-down button at the right end of a combo box, including the box's
// own right edge; its rounded corners match the sunken edge.
ArtFile ComboButton() {
    std::vector<Bitmap> frames;
    for (const FaceLook* look : {&kNormalFace, &kPressedFace, &kDisabledFace, &kHotFace}) {
        Canvas canvas(18, 20);
        RoundedFace(canvas, -4, 0, 18, 20, 3, *look, 2 | 4);
        canvas.FillRect(0, 1, 1, 19, look == &kDisabledFace ? kBorderLight : Rgb(196, 203, 211));
        frames.push_back(canvas.Flatten(Solid(kWhite), true));
    }
    return {"combobutton.bmp", JoinFrames(frames)};
}

// Frames 1 to 4: the combo box arrow per state; frame 5: the size grip.
ArtFile ExtraImages() {
    std::vector<Bitmap> frames;
    for (Colour glyph : {kGlyph, kSteelDark, kDisabledGlyph, kSteelDark}) {
        Canvas canvas(12, 12);
        Chevron(canvas, 6, 6, 7, Direction::Down, 1.6f, glyph);
        frames.push_back(canvas.Flatten(Solid(Rgb(238, 241, 245)), true));
    }
    Canvas grip(12, 12);
    for (int row = 0; row < 3; ++row)
        for (int column = 2 - row; column < 3; ++column) {
            float x = 2.5f + column * 3.5f, y = 2.5f + row * 3.5f;
            grip.Fill(RoundRectShape(x + 0.6f, y + 0.6f, x + 2.6f, y + 2.6f, 0.5f), kWhite);
            grip.Fill(RoundRectShape(x, y, x + 2, y + 2, 0.5f), kBorder);
        }
    frames.push_back(grip.Flatten(Solid(kFace), true));
    return {"extraimages.bmp", JoinFrames(frames)};
}

// Five frames: normal, pressed, hot, disabled, sorted column.
ArtFile HeaderBar() {
    std::vector<Bitmap> frames;
    for (int state = 1; state <= 5; ++state) {
        Canvas canvas(24, 20);
        Colour top = state == 2 ? kSteelSoft : state == 3 ? kSteelPale : state == 4 ? kFace : kWhite;
        Colour bottom = state == 2 ? Rgb(206, 221, 238) : state == 3 ? Rgb(226, 236, 247) : kFace;
        canvas.FillRect(0, 0, 24, 20, VerticalGradient(0, 20, top, bottom));
        canvas.FillRect(23, 3, 24, 17, kBorderLight);
        canvas.FillRect(0, 19, 24, 20, kBorder);
        if (state == 5) canvas.FillRect(0, 17, 24, 19, kSteel);
        frames.push_back(canvas.Flatten(Solid(kFace), false));
    }
    return {"header.bmp", JoinFrames(frames)};
}

constexpr Colour kTrough = Rgb(230, 234, 239);

// Frame 1: the trough; frame 2: the filled part.
ArtFile ProgressBar() {
    Canvas trough(24, 16);
    trough.Fill(RoundRectShape(0, 0, 24, 16, 4), kBorderLight);
    trough.Fill(RoundRectShape(1, 1, 23, 15, 3), VerticalGradient(1, 15, Rgb(220, 225, 231), kTrough));
    Canvas fill(24, 16);
    fill.Fill(RoundRectShape(0, 0, 24, 16, 4), kSteelDark);
    fill.Fill(RoundRectShape(1, 1, 23, 15, 3),
              VerticalGradient(1, 15, Rgb(104, 162, 210), Rgb(60, 114, 166)));
    fill.FillRect(3, 2, 21, 3, Rgb(255, 255, 255, 0.35f));
    return {"progress.bmp",
            JoinFrames({trough.Flatten(Solid(kFace), true), fill.Flatten(Solid(kTrough), true)})};
}

// One block of the segmented progress look, with a gap after it.
ArtFile ProgressChunk() {
    Canvas chunk(9, 10);
    chunk.FillRect(0, 0, 9, 10, kTrough);
    chunk.Fill(RoundRectShape(0, 0, 7, 10, 1.5f),
               VerticalGradient(0, 10, Rgb(104, 162, 210), Rgb(60, 114, 166)));
    return {"progresschunk.bmp", chunk.Flatten(Solid(kTrough), false)};
}

// Five frames: item (clear), separator, disabled item (clear), selected item,
// checked item. Clear parts let the menu background show through.
ArtFile MenuItem() {
    std::vector<Bitmap> frames;
    for (int frame = 1; frame <= 5; ++frame) {
        Canvas canvas(32, 22);
        if (frame == 2) canvas.FillRect(3, 18, 29, 19, kBorderLight);
        if (frame == 4) {
            canvas.Fill(RoundRectShape(1, 1, 31, 21, 3),
                        VerticalGradient(1, 21, Rgb(92, 146, 194), Rgb(68, 122, 172)));
            canvas.FillRect(4, 2, 28, 3, Rgb(255, 255, 255, 0.25f));
        }
        if (frame == 5) canvas.Fill(RoundRectShape(1, 1, 31, 21, 3), kSteelSoft);
        frames.push_back(canvas.Flatten(Solid(kMenu), true));
    }
    return {"menuitem.bmp", JoinFrames(frames)};
}

ArtFile MenuBackground() {
    Canvas canvas(24, 24);
    canvas.FillRect(0, 0, 24, 24, Rgb(140, 152, 166));
    canvas.FillRect(1, 1, 23, 23, kMenu);
    return {"menuback.bmp", canvas.Flatten(Solid(kMenu), false)};
}

} // namespace

std::vector<ArtFile> DrawControlArt() {
    return {PushButtons(), CheckStrip(),  RadioStrip(),     GroupBoxEdge(), GroupBoxLabel(), ToolBar(),
            Tabs(),        TabBorder(),   StatusBarEdges(), SunkEdge(),     ComboButton(),   ExtraImages(),
            HeaderBar(),   ProgressBar(), ProgressChunk(),  MenuItem(),     MenuBackground()};
}

} // namespace skinart
