/*
 * Implements Region's normal form with sweeps over y. FromRects takes every rectangle's top and
 * bottom as cut lines, walks the intervals between them while keeping the rectangles that cover
 * the interval, and merges their x extents into spans. Combine splits both operands into bands,
 * cuts at every band edge of either, and evaluates the operation per interval by an edge sweep
 * over the two span lists. Both feed BandBuilder, which emits one rectangle per span and merges a
 * band into the previous one when it continues it with identical spans. The remaining members work
 * directly on the sorted rectangle list.
 */
#include "platform/gdi/Region.h"

#include <algorithm>

namespace win::gdi {
namespace {

// A horizontal run [left, right).
struct Span {
    int32_t left;
    int32_t right;
    // Defaulted equality lets BandBuilder compare whole span vectors with ==.
    friend bool operator==(const Span&, const Span&) = default;
};

// Builds the normal form band by band, from the top down. Bands must come in
// increasing y; a band that continues the previous one with the same spans
// is merged into it.
class BandBuilder {
  public:
    void Add(int32_t top, int32_t bottom, const std::vector<Span>& spans) {
        // A skipped band leaves lastBottom_ unchanged, so a band after a gap never merges across
        // it.
        if (spans.empty() || bottom <= top) return;
        // Merging stretches the previous band's rectangles downward: bands [0,2) and [2,5), each
        // with span [0,10), become the single rectangle (0,0,10,5).
        if (lastBottom_ == top && spans == lastSpans_) {
            for (size_t i = lastStart_; i < rects_.size(); ++i)
                rects_[i].bottom = bottom;
        } else {
            lastStart_ = rects_.size();
            lastSpans_ = spans;
            for (const Span& s : spans)
                rects_.push_back({s.left, top, s.right, bottom});
        }
        lastBottom_ = bottom;
    }
    std::vector<Rect> Take() { return std::move(rects_); }

  private:
    std::vector<Rect> rects_;
    std::vector<Span> lastSpans_;
    size_t lastStart_ = 0;
    // Starts at 0, yet a first band at top 0 does not merge, because its non-empty spans differ
    // from the empty lastSpans_.
    int32_t lastBottom_ = 0;
};

// Sorts spans by x and merges those that overlap or touch.
void NormaliseSpans(std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    size_t out = 0;
    for (const Span& s : spans) {
        // Touching spans merge as well: [0,5) and [5,8) give [0,8), while [0,5) and [6,8) stay
        // apart.
        if (out > 0 && s.left <= spans[out - 1].right) {
            // max is needed because a span can lie wholly inside the previous one, as with [0,10)
            // followed by [2,4).
            spans[out - 1].right = std::max(spans[out - 1].right, s.right);
        } else {
            spans[out++] = s;
        }
    }
    spans.resize(out);
}

bool Apply(RegionOp op, bool inA, bool inB) {
    switch (op) {
    case RegionOp::And: return inA && inB;
    case RegionOp::Or: return inA || inB;
    case RegionOp::Xor: return inA != inB;
    case RegionOp::Diff: return inA && !inB;
    case RegionOp::Copy: return inA;
    }
    return false;
}

// Combines two normalised span lists with a sweep over their edges.
void CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, RegionOp op,
                  std::vector<Span>& out) {
    out.clear();
    size_t ia = 0, ib = 0;
    bool inA = false, inB = false, inside = false;
    int32_t start = 0;
    // Each normalised list alternates left and right edges, so the next edge is the right edge
    // while inside a span and the left edge otherwise; each step goes to the smaller of the two.
    while (ia < a.size() || ib < b.size()) {
        int32_t nextA = ia < a.size() ? (inA ? a[ia].right : a[ia].left) : INT32_MAX;
        int32_t nextB = ib < b.size() ? (inB ? b[ib].right : b[ib].left) : INT32_MAX;
        int32_t x = std::min(nextA, nextB);
        // When both lists have an edge at the same x, both toggle in the same step, so for Or, A
        // ending at 5 and B starting at 5 leave no gap and no break.
        if (nextA == x) {
            if (inA) ++ia;
            inA = !inA;
        }
        if (nextB == x) {
            if (inB) ++ib;
            inB = !inB;
        }
        bool now = Apply(op, inA, inB);
        if (now && !inside) start = x;
        // Requiring x > start drops zero-width runs, and joining with a run that ends at start
        // keeps output spans from touching.
        if (!now && inside && x > start) {
            if (!out.empty() && out.back().right == start) {
                out.back().right = x;
            } else {
                out.push_back({start, x});
            }
        }
        inside = now;
    }
}

// The rectangles of a normalised region seen as bands.
struct Band {
    int32_t top;
    int32_t bottom;
    std::vector<Span> spans;
};

// Relies on normal form: the rectangles of a band are consecutive and share top and bottom, so a
// change of top starts a new band.
std::vector<Band> ToBands(const std::vector<Rect>& rects) {
    std::vector<Band> bands;
    for (const Rect& r : rects) {
        if (bands.empty() || bands.back().top != r.top) bands.push_back({r.top, r.bottom, {}});
        bands.back().spans.push_back({r.left, r.right});
    }
    return bands;
}

// Spans of a band list at row y, moving the cursor forward (y only grows).
const std::vector<Span>& SpansAt(const std::vector<Band>& bands, size_t& cursor, int32_t y) {
    // A static empty list gives a reference to return for rows outside every band.
    static const std::vector<Span> none;
    // The cursor only moves forward, so a whole sweep over increasing y walks each band list once.
    while (cursor < bands.size() && bands[cursor].bottom <= y)
        ++cursor;
    // The band found must also have started; a y in a vertical gap gets no spans.
    if (cursor < bands.size() && bands[cursor].top <= y) return bands[cursor].spans;
    return none;
}

void AddBandEdges(const std::vector<Band>& bands, std::vector<int32_t>& ys) {
    for (const Band& b : bands) {
        ys.push_back(b.top);
        ys.push_back(b.bottom);
    }
}

void SortUnique(std::vector<int32_t>& values) {
    // With duplicates removed, each interval [ys[i], ys[i+1]) has positive height.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

} // namespace

Region::Region(const Rect& rect) {
    // An empty rectangle gives an empty region, so Complexity reports 1 for it.
    if (!rect.IsEmpty()) rects_.push_back(rect);
}

Region Region::FromRects(std::span<const Rect> rects) {
    std::vector<Rect> sorted;
    std::vector<int32_t> ys;
    for (const Rect& r : rects) {
        if (r.IsEmpty()) continue;
        sorted.push_back(r);
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(sorted.begin(), sorted.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });
    SortUnique(ys);

    // Sweep downwards keeping the rectangles that cover the current band.
    BandBuilder builder;
    std::vector<const Rect*> active;
    std::vector<Span> spans;
    size_t next = 0;
    // No rectangle starts or ends strictly inside an interval, so coverage is constant over it.
    // Rectangles (0,0,10,10) and (5,5,15,15) give cuts 0, 5, 10, 15 and bands [0,5) with span
    // [0,10), [5,10) with [0,15), and [10,15) with [5,15).
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int32_t top = ys[i], bottom = ys[i + 1];
        std::erase_if(active, [top](const Rect* r) { return r->bottom <= top; });
        // Every top is among the cut lines and rectangles are sorted by top, so each rectangle
        // joins exactly at the band where it begins.
        while (next < sorted.size() && sorted[next].top <= top)
            active.push_back(&sorted[next++]);
        spans.clear();
        for (const Rect* r : active)
            spans.push_back({r->left, r->right});
        NormaliseSpans(spans);
        builder.Add(top, bottom, spans);
    }
    Region region;
    region.rects_ = builder.Take();
    return region;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op) {
    // Copy returns a without reading b.
    if (op == RegionOp::Copy) return a;
    std::vector<Band> bandsA = ToBands(a.rects_);
    std::vector<Band> bandsB = ToBands(b.rects_);
    std::vector<int32_t> ys;
    AddBandEdges(bandsA, ys);
    AddBandEdges(bandsB, ys);
    SortUnique(ys);

    BandBuilder builder;
    std::vector<Span> spans;
    size_t cursorA = 0, cursorB = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const std::vector<Span>& spansA = SpansAt(bandsA, cursorA, ys[i]);
        const std::vector<Span>& spansB = SpansAt(bandsB, cursorB, ys[i]);
        CombineSpans(spansA, spansB, op, spans);
        builder.Add(ys[i], ys[i + 1], spans);
    }
    Region region;
    region.rects_ = builder.Take();
    return region;
}

Region Region::Intersect(const Rect& rect) const {
    Region region;
    for (const Rect& r : rects_) {
        Rect clipped = r.Intersect(rect);
        if (!clipped.IsEmpty()) region.rects_.push_back(clipped);
    }
    // Clipping keeps the band order but may make neighbouring bands equal.
    if (region.rects_.size() > 1) return FromRects(region.rects_);
    return region;
}

void Region::Offset(int32_t dx, int32_t dy) {
    for (Rect& r : rects_)
        r = r.Offset(dx, dy);
}

bool Region::Contains(Point point) const {
    // Bands are sorted and do not overlap, so their bottoms grow too.
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [&](const Rect& r) { return r.bottom <= point.y; });
    // Within the band, spans are sorted by x, so the walk stops at the first span starting right
    // of x; a rectangle found whose top lies below y ends the loop at once.
    for (; it != rects_.end() && it->top <= point.y && it->left <= point.x; ++it)
        if (point.x < it->right) return true;
    return false;
}

bool Region::Intersects(const Rect& rect) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&rect](const Rect& r) { return !r.Intersect(rect).IsEmpty(); });
}

Rect Region::Bounds() const {
    if (rects_.empty()) return {};
    // Top and bottom come from the first and last rectangles because bands are sorted; left and
    // right need the scan over all rectangles.
    Rect bounds{rects_.front().left, rects_.front().top, rects_.front().right, rects_.back().bottom};
    for (const Rect& r : rects_) {
        bounds.left = std::min(bounds.left, r.left);
        bounds.right = std::max(bounds.right, r.right);
    }
    return bounds;
}

} // namespace win::gdi
