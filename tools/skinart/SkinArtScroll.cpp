// Scroll bar arrows, tracks and thumbs; track bar thumbs; up-down buttons.
#include "tools/skinart/SkinArt.h"
#include "tools/skinart/SkinGlyphs.h"
#include "tools/skinart/SkinPalette.h"

namespace skinart {
namespace {

using namespace palette;
using win::gdi::Bitmap;

// Arrow frames of the scroll bar picture: for left, right, up and down in
// turn, normal, pressed, hot and disabled; then the size box; the last six
// frames are plain track.
ArtFile ScrollArrows() {
    std::vector<Bitmap> frames;
    // The frame index is direction position * 4 + state - 1, which gives 16 arrow frames in the
    // order left, right, up, down.
    for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        for (int state = 1; state <= 4; ++state) {
            Canvas canvas(16, 16);
            Colour glyph = kGlyph;
            // Pressed fills a rounded steel square and uses a white chevron, while hot uses softer
            // steel with a dark chevron. Normal and disabled draw no face, so keying leaves only
            // the chevron.
            if (state == 2) {
                canvas.Fill(RoundRectShape(1, 1, 15, 15, 3), kSteel);
                glyph = kWhite;
            } else if (state == 3) {
                canvas.Fill(RoundRectShape(1, 1, 15, 15, 3), kSteelSoft);
                glyph = kSteelDark;
            } else if (state == 4) {
                glyph = kDisabledGlyph;
            }
            Chevron(canvas, 8, 8, 7, direction, 1.6f, glyph);
            frames.push_back(canvas.Flatten(Solid(kTrack), true));
        }
    }
    // Frame 17, the size box, is plain face and is not keyed.
    Canvas sizeBox(16, 16);
    sizeBox.FillRect(0, 0, 16, 16, kFace);
    frames.push_back(sizeBox.Flatten(Solid(kFace), false));
    // At this point the 16 arrows plus the size box make 17 frames, so the loop adds exactly six
    // plain track frames to reach 23.
    while (frames.size() < 23) {
        Canvas plain(16, 16);
        plain.FillRect(0, 0, 16, 16, kTrack);
        frames.push_back(plain.Flatten(Solid(kTrack), false));
    }
    return {"scrollbar.bmp", JoinFrames(frames)};
}

// Four frames of the track: normal, pressed, hot, disabled.
ArtFile ScrollTrack(const char* name, bool vertical) {
    std::vector<Bitmap> frames;
    // One fill per state, in the order normal, pressed, hot, disabled.
    for (Colour fill : {kTrack, Rgb(212, 218, 226), Rgb(220, 225, 232), Rgb(236, 238, 241)}) {
        Canvas canvas(16, 16);
        canvas.FillRect(0, 0, 16, 16, fill);
        // A one-pixel line along the track's long edge: the left column for a vertical bar, the
        // top row for a horizontal one.
        if (vertical) {
            canvas.FillRect(0, 0, 1, 16, Rgb(214, 219, 226));
        } else {
            canvas.FillRect(0, 0, 16, 1, Rgb(214, 219, 226));
        }
        // Not keyed, because the fill covers every pixel.
        frames.push_back(canvas.Flatten(Solid(fill), false));
    }
    return {name, JoinFrames(frames)};
}

// Three frames: normal, dragged, hot. A rounded bar in the middle of the track.
ArtFile ScrollThumb(const char* name, bool vertical) {
    std::vector<Bitmap> frames;
    const int32_t w = vertical ? 16 : 24, h = vertical ? 24 : 16;
    for (Colour fill : {Rgb(174, 184, 197), kSteel, Rgb(140, 160, 182)}) {
        Canvas canvas(w, h);
        if (vertical) {
            // The bar is 9 pixels wide (3.5 to 12.5), centred in 16, and runs from 1 to 23. Its
            // radius of 4.5 is half that width, so each end is a full half circle.
            canvas.Fill(RoundRectShape(3.5f, 1, 12.5f, 23, 4.5f), fill);
        } else {
            canvas.Fill(RoundRectShape(1, 3.5f, 23, 12.5f, 4.5f), fill);
        }
        // Keyed over the track colour, so the pixels outside the rounded ends become the key
        // colour.
        frames.push_back(canvas.Flatten(Solid(kTrack), true));
    }
    return {name, JoinFrames(frames)};
}

enum class ThumbShape { Block, Left, Right, Up, Down };

// A track bar thumb inside w x h: a block, or a block with a point.
Shape ThumbOutline(ThumbShape shape, float w, float h, float inset) {
    // inset moves every edge in by the same amount. TrackbarThumb fills the shape at inset 0 in
    // the border colour and at 1.2 with the gradient, so the visible border is the band between
    // the two.
    const float l = inset, t = inset, r = w - inset, b = h - inset;
    switch (shape) {
    // The radius shrinks by half the inset: 2.5 at inset 0 and 1.9 at inset 1.2.
    case ThumbShape::Block: return RoundRectShape(l, t, r, b, 2.5f - inset * 0.5f);
    case ThumbShape::Down:
        // The point is half the body width tall, so its slopes run at 45 degrees. For 11 x 20, the
        // sides end at row 20 - 11 / 2 = 14.5 at inset 0 and at 18.8 - 8.6 / 2 = 14.5 at inset
        // 1.2, which keeps the inner slopes parallel to the outer ones.
        return PolygonShape({{l, t}, {r, t}, {r, b - (r - l) / 2}, {w / 2, b}, {l, b - (r - l) / 2}});
    case ThumbShape::Up:
        return PolygonShape({{w / 2, t}, {r, t + (r - l) / 2}, {r, b}, {l, b}, {l, t + (r - l) / 2}});
    case ThumbShape::Right:
        // Right and Left work the same way along x, using half the body height, with the tip at h
        // / 2.
        return PolygonShape({{l, t}, {r - (b - t) / 2, t}, {r, h / 2}, {r - (b - t) / 2, b}, {l, b}});
    case ThumbShape::Left:
        return PolygonShape({{l + (b - t) / 2, t}, {r, t}, {r, b}, {l + (b - t) / 2, b}, {l, h / 2}});
    }
    return RoundRectShape(l, t, r, b, 2);
}

// Five frames: normal, normal (the frame the track bar draws), hot, pressed, disabled.
ArtFile TrackbarThumb(const char* name, ThumbShape shape, int32_t w, int32_t h) {
    std::vector<Bitmap> frames;
    struct Look {
        Colour top, bottom, border;
    };
    // The first two looks are identical, so frames 1 and 2 match.
    const Look looks[] = {{kWhite, Rgb(222, 229, 237), kBorder},
                          {kWhite, Rgb(222, 229, 237), kBorder},
                          {kSteelPale, Rgb(214, 230, 246), kSteel},
                          {kSteelSoft, Rgb(200, 218, 236), kSteelDark},
                          {kDisabledFill, kDisabledFill, kBorderLight}};
    for (const Look& look : looks) {
        Canvas canvas(w, h);
        canvas.Fill(ThumbOutline(shape, float(w), float(h), 0), look.border);
        canvas.Fill(ThumbOutline(shape, float(w), float(h), 1.2f),
                    VerticalGradient(0, float(h), look.top, look.bottom));
        frames.push_back(canvas.Flatten(Solid(kFace), true));
    }
    return {name, JoinFrames(frames)};
}

// Eight frames: the first button (up or left) normal, pressed, disabled, hot;
// then the second button (down or right) the same.
ArtFile UpDownButtons(const char* name, bool horizontal) {
    const int32_t w = horizontal ? 10 : 16, h = horizontal ? 16 : 10;
    struct Look {
        Colour top, bottom, border;
    };
    const Look looks[] = {{kWhite, Rgb(229, 233, 238), kBorder},
                          {Rgb(200, 217, 235), Rgb(216, 229, 243), kSteelDark},
                          {kDisabledFill, kDisabledFill, kBorderLight},
                          {Rgb(247, 251, 255), Rgb(220, 234, 248), kSteel}};
    std::vector<Bitmap> frames;
    for (int button = 0; button < 2; ++button) {
        // Corner bits are 1 top-left, 2 top-right, 4 bottom-right and 8 bottom-left. Each button
        // rounds only its outer end: 1 | 8 and 2 | 4 when horizontal, 1 | 2 and 4 | 8 when
        // vertical. The facing ends stay square.
        unsigned corners = horizontal ? (button == 0 ? 1 | 8 : 2 | 4) : (button == 0 ? 1 | 2 : 4 | 8);
        // Looks are in frame order: normal, pressed, disabled, hot.
        for (const Look& look : looks) {
            Canvas canvas(w, h);
            canvas.Fill(RoundRectShape(0, 0, float(w), float(h), 3, corners), look.border);
            canvas.Fill(RoundRectShape(1, 1, float(w) - 1, float(h) - 1, 2, corners),
                        VerticalGradient(0, float(h), look.top, look.bottom));
            frames.push_back(canvas.Flatten(Solid(kFace), true));
        }
    }
    return {name, JoinFrames(frames)};
}

// The arrows drawn on the up-down buttons, in the same frame order.
ArtFile UpDownGlyphs(const char* name, bool horizontal) {
    const int32_t w = horizontal ? 5 : 7, h = horizontal ? 7 : 5;
    std::vector<Bitmap> frames;
    // The first button's arrow comes before the second's, as in UpDownButtons: up then down when
    // vertical, left then right when horizontal.
    for (Direction direction : horizontal ? std::vector{Direction::Left, Direction::Right}
                                          : std::vector{Direction::Up, Direction::Down}) {
        for (Colour glyph : {kGlyph, kSteelDark, kDisabledGlyph, kSteelDark}) {
            Canvas canvas(w, h);
            // Each arrow is centred in its small canvas, and a down arrow is raised half a pixel.
            Triangle(canvas, w / 2.0f, h / 2.0f - (direction == Direction::Down ? 0.5f : 0.0f), 7, direction,
                     glyph);
            // Keyed, so only the triangle remains and the rest becomes the key colour.
            frames.push_back(canvas.Flatten(Solid(Rgb(236, 239, 243)), true));
        }
    }
    return {name, JoinFrames(frames)};
}

} // namespace

std::vector<ArtFile> DrawScrollArt() {
    // Track bar thumb sizes: the block for a horizontal bar and the up and down pointers are 11
    // wide and 20 tall, and the rest are 20 wide and 11 tall.
    return {ScrollArrows(),
            ScrollTrack("hscroll.bmp", false),
            ScrollTrack("vscroll.bmp", true),
            ScrollThumb("hthumb.bmp", false),
            ScrollThumb("vthumb.bmp", true),
            TrackbarThumb("trackhorz.bmp", ThumbShape::Block, 11, 20),
            TrackbarThumb("trackvert.bmp", ThumbShape::Block, 20, 11),
            TrackbarThumb("trackleft.bmp", ThumbShape::Left, 20, 11),
            TrackbarThumb("trackright.bmp", ThumbShape::Right, 20, 11),
            TrackbarThumb("trackup.bmp", ThumbShape::Up, 11, 20),
            TrackbarThumb("trackdown.bmp", ThumbShape::Down, 11, 20),
            UpDownButtons("updownv.bmp", false),
            UpDownGlyphs("updownvglyph.bmp", false),
            UpDownButtons("updownh.bmp", true),
            UpDownGlyphs("updownhglyph.bmp", true)};
}

std::vector<ArtFile> DrawAllArt() {
    std::vector<ArtFile> art = DrawFrameArt();
    // Frame art comes first, then controls, then scroll art. Each group's returned vector is a
    // temporary kept alive for the whole inner loop, so its entries can be moved out.
    for (auto* group : {&DrawControlArt, &DrawScrollArt})
        for (ArtFile& file : (*group)())
            art.push_back(std::move(file));
    return art;
}

} // namespace skinart
