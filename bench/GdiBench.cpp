// Raster operation speed on a 480 x 309 32-bit picture, the size of the
// program's main window. BitBlt SRCCOPY is compared with a plain memcpy of
// the same bytes in the same run: the counter speed_vs_memcpy is memcpy's
// time divided by BitBlt's (1.0 = as fast as memcpy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"

namespace {

using namespace win;

constexpr int kWidth = 480;
constexpr int kHeight = 309;

// Owns a memory DC with a new bitmap of the given size and depth selected into it; the destructor
// puts the previous object back before deleting, so the bitmap is out of the DC when it goes.
class MemoryDc {
  public:
    MemoryDc(int width, int height, int bits = 32) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, static_cast<UINT>(bits), nullptr);
        old_ = SelectObject(dc_, bitmap_);
        // Pixels are written through the bitmap object behind the handle rather than by drawing
        // calls, all before any timed loop.
        gdi::Bitmap& b = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap_)->bitmap;
        // A 1-bit picture gets stripes three columns wide that shift each row, so (0,0) is 0 and
        // (3,0) is kMonoWhite; a 32-bit one gets x*31 + y*17, so (2,1) holds 79.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                b.Set(x, y,
                      bits == 1 ? ((x / 3 + y) % 2 ? gdi::kMonoWhite : 0)
                                : static_cast<uint32_t>(x * 31 + y * 17));
    }
    ~MemoryDc() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// 480 x 309 pixels at four bytes is 593,280 bytes; every benchmark reports this per iteration, the
// mono and stretch cases too, as the size of the 32-bit destination.
constexpr size_t kBytes = size_t{kWidth} * kHeight * 4;

// The fastest of several batches, so that other work on the machine weighs
// the same on both sides of the comparison.
template <typename F> double BestSecondsPerCall(F call) {
    // Fifteen batches of forty calls; the result is the per-call time of the quickest batch.
    constexpr int batches = 15, calls = 40;
    double best = 1e9;
    for (int b = 0; b < batches; ++b) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            call();
            benchmark::ClobberMemory();
        }
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls);
    }
    return best;
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<uint8_t> from(kBytes, 1), to(kBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_Memcpy);

void BM_BitBltSrcCopy(benchmark::State& state) {
    MemoryDc source(kWidth, kHeight), destination(kWidth, kHeight);
    // One lambda serves both the reported loop and the ratio below, so the counter compares the
    // very blit that was timed.
    auto blit = [&] { BitBlt(destination.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, SRCCOPY); };
    for (auto _ : state)
        blit();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
    // Runs after the state loop, outside the time the library reports; 40 µs for memcpy against 80
    // µs for the blit gives speed_vs_memcpy 0.5.
    std::vector<uint8_t> from(kBytes, 1), to(kBytes);
    double memcpySeconds = BestSecondsPerCall([&] {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
    });
    state.counters["speed_vs_memcpy"] = memcpySeconds / BestSecondsPerCall(blit);
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_BitBltRop(benchmark::State& state) {
    MemoryDc source(kWidth, kHeight), destination(kWidth, kHeight);
    // The brush is the pattern used by PATCOPY, PATINVERT and the last ROP in the list.
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    SelectObject(destination.dc(), brush);
    auto rop = static_cast<DWORD>(state.range(0));
    for (auto _ : state)
        BitBlt(destination.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, rop);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
    // The stock brush goes in first so the created brush is out of the DC when it is deleted.
    SelectObject(destination.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}
BENCHMARK(BM_BitBltRop)
    ->Arg(SRCAND)
    ->Arg(SRCPAINT)
    ->Arg(SRCINVERT)
    ->Arg(NOTSRCCOPY)
    ->Arg(PATCOPY)
    ->Arg(PATINVERT)
    ->Arg(0x00B8074A); // PSDPxax: pattern where the source is white

void BM_BitBltMonoToColour(benchmark::State& state) {
    // A 1-bit source into a 32-bit destination, so each blit also converts monochrome pixels to
    // colour.
    MemoryDc source(kWidth, kHeight, 1), destination(kWidth, kHeight);
    for (auto _ : state)
        BitBlt(destination.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, SRCAND);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_BitBltMonoToColour);

void BM_StretchBltDouble(benchmark::State& state) {
    // The source is 240 x 154 because 309 / 2 truncates, so the vertical stretch is a little more
    // than double.
    MemoryDc source(kWidth / 2, kHeight / 2), destination(kWidth, kHeight);
    SetStretchBltMode(destination.dc(), COLORONCOLOR);
    for (auto _ : state)
        StretchBlt(destination.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, kWidth / 2, kHeight / 2,
                   SRCCOPY);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_StretchBltDouble);

void BM_MaskBltTransparent(benchmark::State& state) {
    // The 1-bit mask is striped, and MAKEROP4 pairs one ROP for set mask bits with one for clear
    // bits, so both run across the picture.
    MemoryDc source(kWidth, kHeight), destination(kWidth, kHeight), mask(kWidth, kHeight, 1);
    for (auto _ : state)
        MaskBlt(destination.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, mask.bitmap(), 0, 0,
                MAKEROP4(0x00AA0029, SRCCOPY));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_MaskBltTransparent);

} // namespace
