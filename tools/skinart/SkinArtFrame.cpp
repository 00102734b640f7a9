// The window frame, the title bar's pieces and the menu bar.
#include "tools/skinart/SkinArt.h"
#include "tools/skinart/SkinGlyphs.h"
#include "tools/skinart/SkinPalette.h"

namespace skinart {
namespace {

using namespace palette;
using win::gdi::Bitmap;

// A whole small window is drawn once per state and cut into the four sides,
// so the pieces always meet without seams.
constexpr int32_t kWindowWidth = 72;
// Size of the sample window that FrameSides cuts the four border pieces from. It must stay wider
// than 2 * kBorderWidth and taller than kTitleHeight plus kBorderWidth, or the middle and bottom
// cuts come out empty or overlap the title.
constexpr int32_t kWindowHeight = 38;
constexpr int32_t kTitleButtonWidth = 22;
constexpr int32_t kTitleButtonHeight = 18;
// Rows from the top of the title bar to the top of a centred title button; integer division drops
// a half row when the difference is odd. TitleButton passes this as the row offset so its matte
// matches the bar behind the button.
constexpr int32_t kTitleButtonTop = (kTitleHeight - kTitleButtonHeight) / 2;

// The gradient spans rows 1 to kTitleHeight - 1, inside the one-pixel outline. rowOffset shifts
// every sample down, so a picture that sits rowOffset rows below the top of the bar samples its
// own row 0 at bar row rowOffset and gets the same colours as the bar there.
Paint TitleGradient(const FrameColours& colours, float rowOffset = 0) {
    Paint gradient = VerticalGradient(1, kTitleHeight - 1, colours.titleTop, colours.titleBottom);
    // The gradient is captured by value, so the returned Paint does not depend on this call's
    // locals.
    return [gradient, rowOffset](float x, float y) { return gradient(x, y + rowOffset); };
}

Bitmap DrawWindow(const FrameColours& c) {
    const float w = kWindowWidth, h = kWindowHeight, r = kCornerRadius;
    Canvas canvas(kWindowWidth, kWindowHeight);
    // The outline goes down first, rounded only at corners 1 | 2 (top-left, top-right) so the
    // bottom stays square. Everything after it is painted one pixel in, leaving it as a one-pixel
    // edge.
    canvas.Fill(RoundRectShape(0, 0, w, h, r, 1 | 2), c.outline);
    Shape inside = RoundRectShape(1, 1, w - 1, h - 1, r - 1, 1 | 2);
    Paint title = TitleGradient(c);
    // Above kTitleHeight this takes the title gradient. Below it the border keeps titleBottom, so
    // the sides continue the bar's last colour. The lambda holds title and c by reference and is
    // used only within this Fill call.
    canvas.Fill(inside, [&](float x, float y) { return y < kTitleHeight ? title(x, y) : c.titleBottom; });
    // A light line along the top edge gives the title bar some depth.
    canvas.Fill(Minus(inside, RoundRectShape(1, 2, w - 1, h - 1, r - 1, 1 | 2)),
                WithAlpha(c.highlight, 0.9f));
    // in is the innermost border column and row. The inner line runs down both sides and along the
    // bottom from kTitleHeight, and then the face fills everything inside kBorderWidth, so that
    // line stays just outside the face.
    const int32_t in = kBorderWidth - 1;
    canvas.FillRect(in, kTitleHeight, in + 1, kWindowHeight - in, c.inner);
    canvas.FillRect(kWindowWidth - in - 1, kTitleHeight, kWindowWidth - in, kWindowHeight - in, c.inner);
    canvas.FillRect(in, kWindowHeight - in - 1, kWindowWidth - in, kWindowHeight - in, c.inner);
    canvas.FillRect(kBorderWidth, kTitleHeight, kWindowWidth - kBorderWidth, kWindowHeight - kBorderWidth,
                    kFace);
    // Keyed over the outline colour: pixels beyond the rounded top corners are covered less than
    // half and become the key colour. This makes the corners transparent in every piece cut from
    // this picture.
    return canvas.Flatten(Solid(c.outline), true);
}

std::vector<ArtFile> FrameSides() {
    Bitmap active = DrawWindow(kActive), inactive = DrawWindow(kInactive);
    // Each side piece takes b columns at full height. Top and bottom take only the middle columns
    // between them, so the four pieces neither overlap nor leave a gap across the width.
    const int32_t b = kBorderWidth, middle = kWindowWidth - 2 * b;
    // Each cut crops the same rectangle from both states and joins them with active first: side by
    // side for left and right, stacked for top and bottom.
    auto cut = [&](int32_t x, int32_t y, int32_t width, int32_t height, bool vertical) {
        return JoinFrames({Crop(active, x, y, width, height), Crop(inactive, x, y, width, height)}, vertical);
    };
    return {{"frameleft.bmp", cut(0, 0, b, kWindowHeight, false)},
            {"frameright.bmp", cut(kWindowWidth - b, 0, b, kWindowHeight, false)},
            {"frametop.bmp", cut(b, 0, middle, kTitleHeight, true)},
            {"framebottom.bmp", cut(b, kWindowHeight - b, middle, b, true)}};
}

// A soft band behind the caption; the title bar shows through its ends.
ArtFile TextBack() {
    std::vector<Bitmap> frames;
    for (const FrameColours* c : {&kActive, &kInactive}) {
        // The canvas is as tall as the title bar, so its rows line up with the TitleGradient rows
        // used as matte below.
        Canvas canvas(32, kTitleHeight);
        canvas.Fill(RoundRectShape(0.5f, 4.5f, 31.5f, kTitleHeight - 4.5f, 8.5f),
                    Rgb(20, 40, 70, c == &kActive ? 0.11f : 0.06f));
        // Band pixels count as covered whatever their faint alpha, so they are kept and blended
        // over the gradient. The rounded ends and the space beyond them become the key colour and
        // let the bar show through.
        frames.push_back(canvas.Flatten(TitleGradient(*c), true));
    }
    return {"textback.bmp", JoinFrames(frames, true)};
}

enum class TitleSymbol { Close, Maximize, Restore, Minimize };

void DrawSymbol(Canvas& canvas, TitleSymbol symbol, Colour colour) {
    // The division is done in integers before the conversion to float: x = (22 - 9) / 2 = 6 and y
    // = (18 - 9) / 2 = 4. The 9-pixel symbol box therefore sits half a pixel left of and above the
    // true centre.
    const float size = 9, x = (kTitleButtonWidth - 9) / 2, y = (kTitleButtonHeight - 9) / 2;
    switch (symbol) {
    // The close cross starts half a pixel in and is one pixel smaller, so its box (6.5 to 14.5)
    // keeps the same centre as the other symbols.
    case TitleSymbol::Close: CloseGlyph(canvas, x + 0.5f, y + 0.5f, size - 1, 1.6f, colour); break;
    case TitleSymbol::Maximize: MaximizeGlyph(canvas, x, y, size, 1.0f, colour); break;
    case TitleSymbol::Restore: RestoreGlyph(canvas, x, y, size, 1.0f, colour); break;
    case TitleSymbol::Minimize: MinimizeGlyph(canvas, x, y, size, 1.1f, colour); break;
    }
}

// Six frames: normal, pressed, hot, inactive, inactive hot, disabled.
ArtFile TitleButton(const char* name, TitleSymbol symbol) {
    const bool close = symbol == TitleSymbol::Close;
    const Shape face = RoundRectShape(0.5f, 0.5f, kTitleButtonWidth - 0.5f, kTitleButtonHeight - 0.5f, 3.5f);
    std::vector<Bitmap> frames;
    for (int frame = 1; frame <= 6; ++frame) {
        bool inactive = frame == 4 || frame == 5;
        Canvas canvas(kTitleButtonWidth, kTitleButtonHeight);
        Colour glyph = kWhite;
        // Frames 1, 4 and 6 draw no face, so only the glyph is covered and the rest is keyed away.
        // Pressed and hot use solid red on the close button and a translucent tint on the others.
        if (frame == 2) canvas.Fill(face, close ? kCloseRedDark : Rgb(16, 36, 64, 0.30f));
        if (frame == 3) canvas.Fill(face, close ? kCloseRed : Rgb(255, 255, 255, 0.24f));
        if (frame == 5) canvas.Fill(face, Rgb(255, 255, 255, 0.26f));
        // Inactive glyphs are slightly translucent, and the disabled glyph is fainter still.
        if (inactive) glyph = Rgb(246, 248, 251, 0.95f);
        if (frame == 6) glyph = Rgb(255, 255, 255, 0.45f);
        DrawSymbol(canvas, symbol, glyph);
        frames.push_back(
            canvas.Flatten(TitleGradient(inactive ? kInactive : kActive, kTitleButtonTop), true));
    }
    return {name, JoinFrames(frames)};
}

// Twelve frames: minimise, restore and close of a maximised MDI child, each
// normal, pressed, disabled and hot; drawn on the menu bar.
ArtFile MdiControls() {
    std::vector<Bitmap> frames;
    for (TitleSymbol symbol : {TitleSymbol::Minimize, TitleSymbol::Restore, TitleSymbol::Close}) {
        // States follow the comment above: 1 normal, 2 pressed, 3 disabled, 4 hot. The frame index
        // is symbol position * 4 + state - 1.
        for (int state = 1; state <= 4; ++state) {
            Canvas canvas(16, 14);
            Shape face = RoundRectShape(0.5f, 0.5f, 15.5f, 13.5f, 2.5f);
            Colour glyph = kGlyph;
            if (state == 2) {
                canvas.Fill(face, kSteelSoft);
                canvas.Fill(RingShape(0.5f, 0.5f, 15.5f, 13.5f, 2.5f, 1), kSteel);
                glyph = kSteelDark;
            } else if (state == 4) {
                canvas.Fill(face, kSteelPale);
                canvas.Fill(RingShape(0.5f, 0.5f, 15.5f, 13.5f, 2.5f, 1), Rgb(150, 186, 218));
                glyph = kSteelDark;
            } else if (state == 3) {
                glyph = kDisabledGlyph;
            }
            // An 8-pixel box at (4, 3) centres the symbol in the 16 x 14 canvas: 4 + 8 + 4 across
            // and 3 + 8 + 3 down.
            const float size = 8, x = 4, y = 3;
            switch (symbol) {
            case TitleSymbol::Close: CloseGlyph(canvas, x, y, size - 0.5f, 1.4f, glyph); break;
            case TitleSymbol::Restore: RestoreGlyph(canvas, x, y, size, 1.0f, glyph); break;
            default: MinimizeGlyph(canvas, x, y, size, 1.0f, glyph); break;
            }
            // Keyed over the face colour, so the normal and disabled frames keep only their glyph.
            frames.push_back(canvas.Flatten(Solid(kFace), true));
        }
    }
    return {"mdicontrols.bmp", JoinFrames(frames)};
}

// Two frames stacked (active, inactive): the face with a hairline below.
ArtFile MenuBar() {
    std::vector<Bitmap> frames;
    for (Colour line : {kBorderLight, Rgb(216, 220, 225)}) {
        Canvas canvas(32, 20);
        canvas.FillRect(0, 0, 32, 20, kFace);
        canvas.FillRect(0, 19, 32, 20, line);
        // Not keyed, because the face and hairline cover every pixel.
        frames.push_back(canvas.Flatten(Solid(kFace), false));
    }
    return {"menubar.bmp", JoinFrames(frames, true)};
}

} // namespace

std::vector<ArtFile> DrawFrameArt() {
    // The four frame sides come first, followed by the title pieces, the MDI buttons and the menu
    // bar.
    std::vector<ArtFile> art = FrameSides();
    art.push_back(TextBack());
    art.push_back(TitleButton("titleclose.bmp", TitleSymbol::Close));
    art.push_back(TitleButton("titlemax.bmp", TitleSymbol::Maximize));
    art.push_back(TitleButton("titlerestore.bmp", TitleSymbol::Restore));
    art.push_back(TitleButton("titlemin.bmp", TitleSymbol::Minimize));
    art.push_back(MdiControls());
    art.push_back(MenuBar());
    return art;
}

} // namespace skinart
