/*
 * Scroll bar arithmetic with no window involved. Values are clamped, SCROLLINFO is copied in and
 * out, a bar's length is laid out as arrows, track and thumb, positions are mapped to parts and
 * back, and spans are turned into rectangles. Range math is done in 64 bits so extreme int ranges
 * do not overflow. LayOutScrollBar's geometry feeds PartSpan, HitScrollPart, PositionFromThumb and
 * PartRect.
 */
#include "platform/controls/ScrollBarModel.h"

#include <algorithm>
#include <cstdint>

namespace win::controls {
namespace {

// Widened to 64 bits, so INT_MIN..INT_MAX does not overflow.
int64_t RangeSpan(const ScrollValues& v) {
    return static_cast<int64_t>(v.max) - v.min;
}

// Rounds half away from zero, and a zero divisor gives 0. For example, 7*3/2 becomes (21+1)/2 =
// 11, and -21/2 becomes (-21-1)/2 = -11.
int MulDivRounded(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    int64_t product = a * b;
    int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The page is capped at the number of positions (span + 1), then the position is kept within [min,
// MaxScrollPos].
void Clamp(ScrollValues& v) {
    int64_t span = RangeSpan(v) + 1;
    if (static_cast<int64_t>(v.page) > span) v.page = static_cast<UINT>(std::max<int64_t>(span, 0));
    v.pos = std::clamp(v.pos, v.min, std::max(v.min, MaxScrollPos(v)));
}

} // namespace

// The last position at which a full page still fits. For example, with a range of 0..99 and a page
// of 10, it is 90; it is never below min.
int MaxScrollPos(const ScrollValues& v) {
    int64_t top = static_cast<int64_t>(v.max) - std::max<int64_t>(static_cast<int64_t>(v.page) - 1, 0);
    return static_cast<int>(std::max<int64_t>(top, v.min));
}

// For example, with a range of 0..99 (span 99) and a page of 100, the bar is not scrollable.
bool IsScrollable(const ScrollValues& v) {
    return RangeSpan(v) >= std::max<int64_t>(v.page, 1);
}

void ApplyScrollInfo(ScrollValues& v, const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        v.min = info.nMin;
        // An inverted range collapses onto its minimum.
        v.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) v.page = info.nPage;
    if (info.fMask & SIF_POS) v.pos = info.nPos;
    Clamp(v);
}

void ReadScrollInfo(const ScrollValues& v, int trackPos, SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        info.nMin = v.min;
        info.nMax = v.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = v.page;
    if (info.fMask & SIF_POS) info.nPos = v.pos;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = trackPos;
}

// For example, with a 168-pixel track, range 0..99 and page 10: thumb = round(1680/100) = 17 and
// steps = 90. A position of 45 gives offset round(45*151/90) = 76. A disabled or unscrollable bar,
// or a thumb that does not fit the track, gets no thumb.
ScrollGeometry LayOutScrollBar(int length, int thickness, const ScrollValues& v, int thumbPos, bool enabled) {
    ScrollGeometry g;
    g.length = std::max(length, 0);
    // Arrows are square; a bar shorter than two of them shares its length.
    g.arrow = std::min(thickness, g.length / 2);
    int track = g.TrackLength();
    if (!enabled || !IsScrollable(v)) return g;
    int thumb = thickness;
    if (v.page > 0) thumb = std::max(kMinThumb, MulDivRounded(v.page, track, RangeSpan(v) + 1));
    if (thumb > track) return g;
    int steps = MaxScrollPos(v) - v.min;
    int offset =
        steps > 0 ? MulDivRounded(std::clamp(thumbPos, v.min, MaxScrollPos(v)) - static_cast<int64_t>(v.min),
                                  track - thumb, steps)
                  : 0;
    g.thumbLength = thumb;
    g.thumbStart = g.arrow + offset;
    return g;
}

// Spans are half-open [first, last). Without a thumb, the thumb and page parts are empty.
Span PartSpan(const ScrollGeometry& g, ScrollPart part) {
    int trackEnd = g.length - g.arrow;
    int thumbEnd = g.thumbStart + g.thumbLength;
    switch (part) {
    case ScrollPart::LineUp: return {0, g.arrow};
    case ScrollPart::LineDown: return {trackEnd, g.length};
    case ScrollPart::Thumb: return g.HasThumb() ? Span{g.thumbStart, thumbEnd} : Span{};
    case ScrollPart::PageUp: return g.HasThumb() ? Span{g.arrow, g.thumbStart} : Span{};
    case ScrollPart::PageDown: return g.HasThumb() ? Span{thumbEnd, trackEnd} : Span{};
    case ScrollPart::None: break;
    }
    return {};
}

// Parts are tested in order along the bar. A point on the track of a bar without a thumb matches
// none.
ScrollPart HitScrollPart(const ScrollGeometry& g, int along) {
    if (along < 0 || along >= g.length) return ScrollPart::None;
    for (ScrollPart part : {ScrollPart::LineUp, ScrollPart::PageUp, ScrollPart::Thumb, ScrollPart::PageDown,
                            ScrollPart::LineDown}) {
        Span s = PartSpan(g, part);
        if (along >= s.first && along < s.last) return part;
    }
    return ScrollPart::None; // the track of a bar without a thumb
}

// Inverts LayOutScrollBar's offset. For example, an offset of 76 with room 151 and steps 90 maps
// back to round(76*90/151) = 45. A track with no room, or a range with no steps, gives min.
int PositionFromThumb(const ScrollGeometry& g, const ScrollValues& v, int thumbStart) {
    int room = g.TrackLength() - g.thumbLength;
    int steps = MaxScrollPos(v) - v.min;
    if (room <= 0 || steps <= 0) return v.min;
    int offset = std::clamp(thumbStart - g.arrow, 0, room);
    return v.min + MulDivRounded(offset, steps, room);
}

// An empty span gives an empty rectangle. Otherwise the span is placed along the bar's height or
// width.
Rect PartRect(const Rect& bar, bool vertical, const ScrollGeometry& g, ScrollPart part) {
    Span s = PartSpan(g, part);
    if (s.last <= s.first) return {};
    if (vertical) return {bar.left, bar.top + s.first, bar.right, bar.top + s.last};
    return {bar.left + s.first, bar.top, bar.left + s.last, bar.bottom};
}

} // namespace win::controls
