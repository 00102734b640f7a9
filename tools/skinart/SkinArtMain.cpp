// skinart OUTDIR INI: draws the pictures of Gravimo's skin into OUTDIR as
// 24-bit BMP files and copies the skin's ini text beside them, ready for
// skinpack. Earlier .bmp and .ini files in OUTDIR are removed first, so the
// folder always holds exactly one skin.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/gdi/BmpFile.h"
#include "tools/skinart/SkinArt.h"

namespace fs = std::filesystem;

namespace {

void ClearFolder(const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        std::string extension = item.path().extension().string();
        if (item.is_regular_file() && (extension == ".bmp" || extension == ".ini")) fs::remove(item.path());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinart OUTDIR INI\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path ini = argv[2];
    try {
        ClearFolder(folder);
        for (const skinart::ArtFile& file : skinart::DrawAllArt()) {
            win::Result<void> written = win::gdi::WriteBmpFile(file.picture, (folder / file.name).string());
            if (!written) {
                std::fprintf(stderr, "skinart: %s: %s\n", file.name.c_str(), written.ErrorMessage().c_str());
                return 1;
            }
        }
        fs::copy_file(ini, folder / ini.filename(), fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "skinart: %s\n", e.what());
        return 1;
    }
    return 0;
}
