// Drawing a ten-character Chinese label into a memory DC with the glyph
// cache warm, as a skinned button repaints its caption.
#include <benchmark/benchmark.h>

#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"

namespace {

using namespace win;

// The length 30 passed to TextOut and GetTextExtentPoint32 is the label's byte count, three bytes
// for each of the ten characters; DrawText gets -1 and finds the end itself.
constexpr const char* kLabel = "钢管重量计算结果显示";
constexpr int kLabelChars = 10;

class LabelDc {
  public:
    explicit LabelDc(const char* face) {
        dc_ = CreateCompatibleDC(nullptr);
        // 200 x 24 matches the rectangle the label is centred in.
        bitmap_ = CreateBitmap(200, 24, 1, 32, nullptr);
        oldBitmap_ = SelectObject(dc_, bitmap_);
        // A negative height asks for a 12-pixel character height; GB2312_CHARSET asks for the
        // Chinese character set.
        font_ = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, face);
        oldFont_ = SelectObject(dc_, font_);
        SetBkMode(dc_, TRANSPARENT);
    }
    ~LabelDc() {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldBitmap_);
        DeleteObject(font_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HFONT font_;
    HGDIOBJ oldBitmap_;
    HGDIOBJ oldFont_;
};

void DrawTextLabel(benchmark::State& state, const char* face) {
    LabelDc label(face);
    RECT rect{0, 0, 200, 24};
    DrawText(label.dc(), kLabel, -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER); // warms the cache
    for (auto _ : state) {
        // A fresh copy on each pass, so every call starts from the same rectangle.
        RECT r = rect;
        benchmark::DoNotOptimize(
            DrawText(label.dc(), kLabel, -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER));
    }
    // Items are characters, so the rate reads as characters per second.
    state.SetItemsProcessed(state.iterations() * kLabelChars);
}

void TextOutLabel(benchmark::State& state) {
    LabelDc label("宋体");
    // One call before the loop, so the glyphs are already cached as in DrawTextLabel.
    TextOut(label.dc(), 0, 0, kLabel, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextOut(label.dc(), 0, 0, kLabel, 30));
    state.SetItemsProcessed(state.iterations() * kLabelChars);
}

void MeasureLabel(benchmark::State& state) {
    LabelDc label("宋体");
    SIZE size;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTextExtentPoint32(label.dc(), kLabel, 30, &size));
    state.SetItemsProcessed(state.iterations() * kLabelChars);
}

} // namespace

BENCHMARK_CAPTURE(DrawTextLabel, Song, "宋体");
BENCHMARK_CAPTURE(DrawTextLabel, SansWithFallback, "MS Sans Serif");
BENCHMARK(TextOutLabel);
BENCHMARK(MeasureLabel);
