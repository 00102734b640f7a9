// A whole load of Gravimo's own skin: the packed file in memory decompressed,
// its ini parsed and every element record filled with its pictures.
#include <benchmark/benchmark.h>

#include "skin/data/WinSkinData.h"

namespace {

void SkinLoad(benchmark::State& state) {
#ifdef GRAVIMO_SHIPPED_SKIN
    toolkit::TMemoryStream file;
    file.LoadFromFile(GRAVIMO_SHIPPED_SKIN);
    skin::TSkinData data;
    for (auto _ : state) {
        bool loaded = data.LoadSkinFrom(file);
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.Size());
#else
    state.SkipWithError("the build did not pack the skin");
#endif
}
BENCHMARK(SkinLoad)->Unit(benchmark::kMillisecond);

} // namespace
