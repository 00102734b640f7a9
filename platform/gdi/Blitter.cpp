/*
 * Carries out a BlitJob. RunBlit drops jobs that cannot change anything, copies the source area
 * first when it overlaps the destination within one bitmap, and hands the job to BlitRunner. The
 * runner maps each destination column and row inside the target to the source pixel under its
 * centre once, then walks the clip rectangles row by row. Each row is made by a plain copy, by the
 * operation's row function, by a mask choosing between two operations, or by a pattern whose gaps
 * leave pixels alone. SourceConversion turns pixels between colour and mono when the two bitmaps
 * differ.
 */
#include "platform/gdi/Blitter.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/PixelConvert.h"

namespace win::gdi {
namespace {

// Ternary-operation indices of plain source copy and of the operation that leaves the destination
// unchanged; both get shortcuts below.
constexpr uint8_t kSrcCopyIndex = 0xCC;
constexpr uint8_t kDestinationIndex = 0xAA;

// Source index for each destination column or row (-1 outside the source).
std::vector<int32_t> MapAxis(int32_t destinationStart, int32_t destinationSize, int32_t from, int32_t to,
                             int32_t sourceStart, int32_t sourceSize, bool mirror, int32_t sourceLimit) {
    // Covers only the destination span from..to inside the target, each entry being the sampled
    // source index, mirrored within the source rectangle. Example: destinationStart 0, size 4,
    // sourceStart 5, sourceSize 2 give 5, 5, 6, 6, or 6, 6, 5, 5 when mirrored.
    std::vector<int32_t> map(static_cast<size_t>(std::max(to - from, 0)));
    for (int32_t d = from; d < to; ++d) {
        int32_t i = NearestSourceIndex(d - destinationStart, sourceSize, destinationSize);
        int32_t s = sourceStart + (mirror ? sourceSize - 1 - i : i);
        map[static_cast<size_t>(d - from)] = s >= 0 && s < sourceLimit ? s : -1;
    }
    return map;
}

// Reusable row buffers for one blit.
struct RowBuffers {
    explicit RowBuffers(int32_t width)
        : source(static_cast<size_t>(width)), pattern(static_cast<size_t>(width)),
          foreground(static_cast<size_t>(width)), background(static_cast<size_t>(width)),
          covered(static_cast<size_t>(width)) {}
    std::vector<uint32_t> source, pattern, foreground, background;
    std::vector<uint8_t> covered;
};

class BlitRunner {
  public:
    explicit BlitRunner(const BlitJob& job)
        : job_(job), buffers_(job.destination.Intersect(job.target->Bounds()).Width()) {
        const Rect& d = job.destination;
        Rect span = d.Intersect(job.target->Bounds());
        spanLeft_ = span.left;
        spanTop_ = span.top;
        if (job.source) {
            const Rect& s = job.sourceRect;
            xMap_ = MapAxis(d.left, d.Width(), span.left, span.right, s.left, s.Width(), job.mirrorX,
                            job.source->Width());
            yMap_ = MapAxis(d.top, d.Height(), span.top, span.bottom, s.top, s.Height(), job.mirrorY,
                            job.source->Height());
            // With equal widths and no mirroring the column map is consecutive, since floor((2k +
            // 1) / 2) is k, so a source row can be read in place when no conversion is needed.
            direct_ =
                s.Width() == d.Width() && !job.mirrorX && job.conversion.kind == SourceConversion::Kind::None;
        }
    }

    // Each clip rectangle is limited to the destination before its rows are run.
    void Run() {
        for (const Rect& clip : job_.clip) {
            Rect area = clip.Intersect(job_.destination);
            for (int32_t y = area.top; y < area.bottom; ++y)
                RunRow(y, area.left, area.right);
        }
    }

  private:
    void RunRow(int32_t y, int32_t left, int32_t right) {
        const uint32_t* source = nullptr;
        if (job_.source) {
            int32_t sy = yMap_[static_cast<size_t>(y - spanTop_)];
            // A destination row whose sampled source row lies outside the source bitmap is left
            // untouched.
            if (sy < 0) return;
            // Only columns whose source pixel exists are drawn; they are one run.
            while (left < right && xMap_[static_cast<size_t>(left - spanLeft_)] < 0)
                ++left;
            while (right > left && xMap_[static_cast<size_t>(right - 1 - spanLeft_)] < 0)
                --right;
            if (left >= right) return;
            // left has been moved past skipped columns, so the pattern and mask below line up with
            // the first drawn pixel.
            source = SourceRow(sy, left, right - left);
        }
        int32_t count = right - left;
        uint32_t* destination = job_.target->Row(y) + left;
        const uint32_t* pattern = nullptr;
        if (job_.pattern) {
            job_.pattern->Row(left, y, count, buffers_.pattern.data());
            pattern = buffers_.pattern.data();
        }
        // A mask takes precedence over a gapped pattern; only a plain source copy with a direct
        // source row becomes a memmove.
        if (job_.mask) {
            RunMasked(destination, source, pattern, left, y, count);
        } else if (job_.pattern && job_.pattern->HasGaps()) {
            RunWithGaps(destination, source, pattern, left, y, count);
        } else if (direct_ && job_.rop->index == kSrcCopyIndex) {
            std::memmove(destination, source, static_cast<size_t>(count) * sizeof(uint32_t));
        } else {
            job_.rop->row(destination, source, pattern, count);
        }
    }

    const uint32_t* SourceRow(int32_t sy, int32_t left, int32_t count) {
        const uint32_t* row = job_.source->Row(sy);
        const int32_t* xs = xMap_.data() + (left - spanLeft_);
        // Direct case: a pointer into the source bitmap's own row at the first sampled column,
        // with no copy.
        if (direct_) return row + xs[0];
        uint32_t* out = buffers_.source.data();
        for (int32_t i = 0; i < count; ++i)
            out[i] = job_.conversion.Apply(row[xs[i]]);
        return out;
    }

    void RunMasked(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, int32_t x,
                   int32_t y, int32_t count) {
        // Both results are computed from the unchanged destination row before any pixel of it is
        // written.
        uint32_t* fore = Combine(*job_.rop, buffers_.foreground, destination, source, pattern, count);
        uint32_t* back = Combine(*job_.background, buffers_.background, destination, source, pattern, count);
        const Bitmap& mask = *job_.mask;
        // Mask coordinates are relative to the destination rectangle's corner plus maskOrigin;
        // e.g. destination.left 10, maskOrigin.x 3 and x 12 give mask column 5.
        int32_t my = y - job_.destination.top + job_.maskOrigin.y;
        int32_t mx = x - job_.destination.left + job_.maskOrigin.x;
        const uint32_t* maskRow = my >= 0 && my < mask.Height() ? mask.Row(my) : nullptr;
        for (int32_t i = 0; i < count; ++i, ++mx) {
            // Only the low bit of a mask pixel counts; positions beyond the mask bitmap select the
            // background result.
            bool on = maskRow && mx >= 0 && mx < mask.Width() && (maskRow[mx] & 1);
            destination[i] = on ? fore[i] : back[i];
        }
    }

    // One operation's result for a masked blit; the destination itself when
    // the operation leaves it alone.
    static uint32_t* Combine(const Rop3& rop, std::vector<uint32_t>& buffer, uint32_t* destination,
                             const uint32_t* source, const uint32_t* pattern, int32_t count) {
        if (rop.index == kDestinationIndex) return destination;
        if (rop.index == kSrcCopyIndex && source) return const_cast<uint32_t*>(source);
        // The operation runs on a copy so the destination row keeps its old pixels until the
        // caller picks what to write.
        std::copy_n(destination, count, buffer.data());
        rop.row(buffer.data(), source, pattern, count);
        return buffer.data();
    }

    void RunWithGaps(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, int32_t x,
                     int32_t y, int32_t count) {
        uint32_t* result = Combine(*job_.rop, buffers_.foreground, destination, source, pattern, count);
        // Pixels the pattern does not cover keep their old value.
        job_.pattern->Covers(x, y, count, buffers_.covered.data());
        for (int32_t i = 0; i < count; ++i)
            if (buffers_.covered[static_cast<size_t>(i)]) destination[i] = result[i];
    }

    const BlitJob& job_;
    RowBuffers buffers_;
    std::vector<int32_t> xMap_, yMap_;
    int32_t spanLeft_ = 0;
    int32_t spanTop_ = 0;
    bool direct_ = false;
};

// A copy of the part of the source that the blit reads, for blits within
// one bitmap whose source and destination overlap.
std::unique_ptr<Bitmap> SnapshotSource(BlitJob& job) {
    // Only the part inside the source bitmap is copied; shifting sourceRect by the area's corner
    // makes it address the same pixels in the copy, e.g. an area starting at (4, 2) moves
    // sourceRect by (-4, -2).
    Rect area = job.sourceRect.Intersect(job.source->Bounds());
    auto copy = std::make_unique<Bitmap>(area.Width(), area.Height(), job.source->BitsPerPixel());
    for (int32_t y = 0; y < area.Height(); ++y)
        std::copy_n(job.source->Row(area.top + y) + area.left, area.Width(), copy->Row(y));
    job.sourceRect = job.sourceRect.Offset(-area.left, -area.top);
    job.source = copy.get();
    return copy;
}

} // namespace

int32_t NearestSourceIndex(int32_t index, int32_t sourceSize, int32_t destinationSize) {
    // 64-bit products keep large sizes from overflowing; e.g. index 1, sourceSize 3,
    // destinationSize 2 give 9 / 4 = 2.
    return static_cast<int32_t>((2 * int64_t{index} + 1) * sourceSize / (2 * int64_t{destinationSize}));
}

SourceConversion SourceConversion::Between(const DeviceContext& sourceDc, const Bitmap& source,
                                           const DeviceContext& targetDc, const Bitmap& target) {
    SourceConversion c;
    if (source.IsMono() == target.IsMono()) return c;
    if (target.IsMono()) {
        c.kind = Kind::ToMono;
        // Colour to mono compares against the source DC's background colour; mono to colour takes
        // the target DC's text and background colours.
        c.sourceBackground = PixelForTarget(sourceDc.state.bkColor, false);
    } else {
        c.kind = Kind::ToColor;
        c.blackTo = PixelForTarget(targetDc.state.textColor, false);
        c.whiteTo = PixelForTarget(targetDc.state.bkColor, false);
    }
    return c;
}

uint32_t SourceConversion::Apply(uint32_t pixel) const {
    switch (kind) {
    case Kind::None: return pixel;
    case Kind::ToMono: return (pixel & 0x00FFFFFF) == sourceBackground ? kMonoWhite : kMonoBlack;
    case Kind::NearestMono: return NearestMono(pixel);
    case Kind::ToColor: return (pixel & 1) ? whiteTo : blackTo;
    }
    return pixel;
}

void RunBlit(BlitJob job) {
    // A job with nothing to change, or with an empty source rectangle, draws nothing.
    if (!job.target || !job.rop || job.destination.IsEmpty() || job.clip.empty()) return;
    if (job.source && job.sourceRect.IsEmpty()) return;
    std::unique_ptr<Bitmap> snapshot;
    // Reading from a bitmap while writing overlapping pixels of it would pick up pixels already
    // changed, so the read area is copied first; snapshot owns that copy until Run ends.
    if (job.source == job.target && !job.sourceRect.Intersect(job.destination).IsEmpty())
        snapshot = SnapshotSource(job);
    BlitRunner(job).Run();
}

} // namespace win::gdi
