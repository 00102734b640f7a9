// lzh c IN OUT: compress IN into an LZH stream (4-byte size, then the bit stream).
// lzh d IN OUT: decompress an LZH stream.
#include <cstdio>
#include <exception>
#include <string>

#include "skin/data/Lzh.h"
#include "skin/data/LzhEncoder.h"
#include "toolkit/core/Streams.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: lzh c IN OUT   compress\n       lzh d IN OUT   decompress\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string mode = argv[1];
    if (mode != "c" && mode != "d") return Usage();
    try {
        toolkit::TMemoryStream input;
        input.LoadFromFile(argv[2]);
        toolkit::TMemoryStream output;
        if (mode == "c")
            skin::LzhCompress(input, output);
        else
            skin::LzhDecompress(input, output);
        output.SaveToFile(argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lzh: %s\n", e.what());
        return 1;
    }
    return 0;
}
