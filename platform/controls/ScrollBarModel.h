#pragma once
// The numbers behind one scroll bar, shared by the "scrollbar" control and a
// window's own bars: range, page and position with Win32's clamping rules,
// and where the arrows, page areas and thumb lie along a bar of a given size.
#include "platform/controls/ScrollBarApi.h"

namespace win::controls {

struct ScrollValues {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
};

// The highest position the thumb can reach: max for a bar without a page,
// max - page + 1 with one (the last page ends at max).
int MaxScrollPos(const ScrollValues& v);
// A bar scrolls when its range holds more than one page (more than one
// position without a page); otherwise a window hides it.
bool IsScrollable(const ScrollValues& v);
// Applies the fields that info->fMask names, then clamps page and position.
void ApplyScrollInfo(ScrollValues& v, const SCROLLINFO& info);
// Fills the fields that info->fMask names; trackPos is the thumb's position
// while it is dragged.
void ReadScrollInfo(const ScrollValues& v, int trackPos, SCROLLINFO& info);

// The parts of a bar, in order from its top (left) end.
enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Offsets along the bar, from its top (left) edge.
struct ScrollGeometry {
    int length = 0;      // the whole bar
    int arrow = 0;       // each arrow button
    int thumbStart = 0;  // thumb top, arrow included; 0 when there is no thumb
    int thumbLength = 0; // 0 when there is no thumb
    int TrackLength() const { return length - 2 * arrow; }
    bool HasThumb() const { return thumbLength > 0; }
};

// The classic minimum thumb length in pixels.
constexpr int kMinThumb = 8;

// Geometry of a bar `length` long and `thickness` wide, its thumb at
// `thumbPos` (the position, or the tracked position while dragging). A bar
// that does not scroll, or whose track is too short for a thumb, has none.
ScrollGeometry LayOutScrollBar(int length, int thickness, const ScrollValues& v, int thumbPos, bool enabled);
// The part at offset `along` from the bar's top (left) edge.
ScrollPart HitScrollPart(const ScrollGeometry& g, int along);
// The position for a thumb whose top lies at `thumbStart` (arrow included),
// rounded to the nearest position and clamped to the range.
int PositionFromThumb(const ScrollGeometry& g, const ScrollValues& v, int thumbStart);
// The span [first, last) of a part along the bar.
struct Span {
    int first = 0;
    int last = 0;
};
Span PartSpan(const ScrollGeometry& g, ScrollPart part);
// A part's rectangle within a bar rectangle.
Rect PartRect(const Rect& bar, bool vertical, const ScrollGeometry& g, ScrollPart part);

} // namespace win::controls
