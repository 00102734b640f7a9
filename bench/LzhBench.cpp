// Decoding speed of a skin-sized LZH stream: a skin file of 34 generated
// pictures (gradients, frames, rounded corners in the key colour, small
// glyphs, a little noise) and an ini text, about 550 KB uncompressed.
//
// Instructions per output byte:
//   valgrind --tool=callgrind --toggle-collect='skin::LzhDecompress*'
//            build/release/bench/LzhBench --benchmark_filter=LzhDecodeSkinOnce
// then divide the reported instruction count by the OutputBytes counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "skin/data/Lzh.h"
#include "skin/data/SkinWrite.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutWord(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 24-bit bottom-up BMP of frames side by side, each frame a rounded box
// with a vertical gradient, a border, a glyph and a few specks.
Bytes SkinPicture(int frameWidth, int height, int frames, uint32_t seed) {
    const int width = frameWidth * frames;
    const int stride = (width * 3 + 3) & ~3;
    Bytes out = {'B', 'M'};
    PutWord(out, static_cast<uint32_t>(54 + stride * height), 4);
    PutWord(out, 0, 4);
    PutWord(out, 54, 4);
    PutWord(out, 40, 4);
    PutWord(out, static_cast<uint32_t>(width), 4);
    PutWord(out, static_cast<uint32_t>(height), 4);
    PutWord(out, 1, 2);
    PutWord(out, 24, 2);
    for (int i = 0; i < 6; ++i)
        PutWord(out, 0, 4);
    std::mt19937 random(seed);
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const int frame = x / frameWidth;
            const int fx = x % frameWidth;
            const int edgeX = std::min(fx, frameWidth - 1 - fx);
            const int edgeY = std::min(y, height - 1 - y);
            uint8_t blue = static_cast<uint8_t>(200 - y * 60 / height + frame * 12);
            uint8_t green = static_cast<uint8_t>(blue - 30);
            uint8_t red = static_cast<uint8_t>(blue - 90);
            if (edgeX + edgeY < 2) {
                blue = 0xFF, green = 0, red = 0xFF; // key colour in the corners
            } else if (edgeX == 0 || edgeY == 0) {
                blue = 90, green = 60, red = 30;
            } else if (std::abs(fx - frameWidth / 2) == std::abs(y - height / 2) && edgeX > 3 && edgeY > 3) {
                blue = green = red = 250; // a cross as glyph
            } else if (random() % 40 == 0) {
                blue = static_cast<uint8_t>(blue + random() % 5);
            }
            out.insert(out.end(), {blue, green, red});
        }
        out.resize(out.size() + static_cast<size_t>(stride - width * 3), 0);
    }
    return out;
}

Bytes IniText() {
    std::string text = "[Personality]\r\nSkinName=Bench\r\nAuthor=Gravimo\r\n\r\n";
    const char* const sections[] = {"Button", "CheckBox", "Radio", "Tab", "ScrollBar", "MenuItem", "Header"};
    for (int i = 0; text.size() < 14000; ++i) {
        text += "[" + std::string(sections[i % 7]) + std::to_string(i) + "]\r\n";
        text += "Image=" + std::string(sections[i % 7]) +
                ".bmp\r\nFrameCount=4\r\nTile=" + std::to_string(i % 2) +
                "\r\nLeftWidth=" + std::to_string(3 + i % 5) +
                "\r\nNormalColour=" + std::to_string(i * 7919 % 255) + " 97 131\r\n\r\n";
    }
    return Bytes(text.begin(), text.end());
}

Bytes SkinStream() {
    std::vector<skin::SkinEntry> entries = {{"bench.ini", IniText()}};
    const struct {
        int frameWidth, height, frames;
    } shapes[] = {{300, 30, 1}, {75, 25, 5}, {13, 13, 8}, {60, 22, 4},
                  {17, 17, 4},  {8, 120, 1}, {150, 40, 2}};
    for (uint32_t i = 0; i < 34; ++i) {
        const auto& s = shapes[i % 7];
        entries.push_back(
            {"picture" + std::to_string(i) + ".bmp", SkinPicture(s.frameWidth, s.height, s.frames, i)});
    }
    return skin::BuildSkinFile(entries);
}

void Decode(benchmark::State& state, const Bytes& packed) {
    toolkit::TMemoryStream source;
    source.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    toolkit::TMemoryStream dest;
    for (auto _ : state) {
        dest.Clear();
        skin::LzhDecompress(source, dest);
        benchmark::DoNotOptimize(dest.Memory());
    }
    state.counters["OutputBytes"] = static_cast<double>(dest.Size());
    state.counters["CompressedBytes"] = static_cast<double>(packed.size());
    state.counters["OutputMB/s"] =
        benchmark::Counter(static_cast<double>(dest.Size()) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

void LzhDecodeSkin(benchmark::State& state) {
    Decode(state, SkinStream());
}
// One decode, for instruction counts under callgrind.
void LzhDecodeSkinOnce(benchmark::State& state) {
    Decode(state, SkinStream());
}

#ifdef GRAVIMO_SHIPPED_SKIN
// The skin Gravimo carries, as the build packs it.
Bytes ShippedSkin() {
    std::ifstream in(GRAVIMO_SHIPPED_SKIN, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void LzhDecodeShippedSkin(benchmark::State& state) {
    Decode(state, ShippedSkin());
}
void LzhDecodeShippedSkinOnce(benchmark::State& state) {
    Decode(state, ShippedSkin());
}
BENCHMARK(LzhDecodeShippedSkin)->Unit(benchmark::kMillisecond);
BENCHMARK(LzhDecodeShippedSkinOnce)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK(LzhDecodeSkin)->Unit(benchmark::kMillisecond);
BENCHMARK(LzhDecodeSkinOnce)->Iterations(1)->Unit(benchmark::kMillisecond);
