// skinpack DIR OUT: packs the .ini text and the .bmp pictures of DIR (ini
// first, then the pictures sorted by name) into a compressed skin file.
// skinpack --list FILE: prints the entries of a skin file with their sizes.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/data/SkinRead.h"
#include "skin/data/SkinText.h"
#include "skin/data/SkinWrite.h"
#include "toolkit/core/Streams.h"

namespace fs = std::filesystem;

namespace {

// Prints both command forms to stderr. Exit code 2 marks wrong usage, while 1 marks a failed run.
int Usage() {
    std::fprintf(stderr, "usage: skinpack DIR OUT      pack DIR's .ini and .bmp files\n"
                         "       skinpack --list FILE  list the entries of a skin file\n");
    return 2;
}

// Reads the whole file as raw bytes. A file that cannot be opened throws runtime_error, which main
// reports.
std::vector<uint8_t> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only regular files directly in folder are taken, so subfolders are skipped. Extensions are
// matched after lowering their case, so ".INI" and ".Bmp" count. Entries are named by file name
// alone.
int Pack(const fs::path& folder, const std::string& outName) {
    std::vector<fs::path> inis;
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        const std::string extension = skin::LowerAscii(item.path().extension().string());
        if (extension == ".ini") inis.push_back(item.path());
        if (extension == ".bmp") pictures.push_back(item.path());
    }
    // A second ini is refused. A folder with no ini still packs, and the file then holds only
    // pictures.
    if (inis.size() > 1) {
        std::fprintf(stderr, "skinpack: %s holds more than one .ini file\n", folder.string().c_str());
        return 1;
    }
    // The order of directory_iterator is unspecified, so sorting makes the output the same for the
    // same folder.
    std::sort(pictures.begin(), pictures.end());
    // The pictures are appended to the ini list so that the ini, when there is one, is the first
    // entry.
    inis.insert(inis.end(), pictures.begin(), pictures.end());

    std::vector<skin::SkinEntry> entries;
    for (const fs::path& path : inis)
        entries.push_back({path.filename().string(), ReadWholeFile(path)});
    toolkit::TMemoryStream file;
    skin::WriteSkinFile(entries, file);
    file.SaveToFile(outName);
    return 0;
}

// The whole file is read into memory. The command returns 1 when the reader does not accept it as
// a skin file.
int List(const std::string& fileName) {
    toolkit::TMemoryStream file;
    file.LoadFromFile(fileName);
    skin::TSkinReader reader;
    if (!reader.LoadFromStream(file)) {
        std::fprintf(stderr, "skinpack: %s is not a skin file of version %u\n", fileName.c_str(),
                     skin::kSkinFileVersion);
        return 1;
    }
    // The total is kept in 64 bits so that many large entries cannot overflow it. The last line
    // prints it beside the size of the packed file.
    uint64_t total = 0;
    for (int32_t i = 0; i < reader.Count; ++i) {
        std::printf("%10u  %s\n", reader.Sizes[static_cast<size_t>(i)],
                    reader.Names[static_cast<size_t>(i)].c_str());
        total += reader.Sizes[static_cast<size_t>(i)];
    }
    std::printf("%10llu  %d entries, %lld bytes compressed\n", static_cast<unsigned long long>(total),
                reader.Count, static_cast<long long>(file.Size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    try {
        const std::string first = argv[1];
        // "--list" is recognised only as the first argument. Any other first argument is taken as
        // the folder to pack.
        return first == "--list" ? List(argv[2]) : Pack(first, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skinpack: %s\n", e.what());
        return 1;
    }
}
