#pragma once
// Golden pictures: a test's picture compared pixel for pixel (colour bits
// only) with a PNG kept in the source tree. With GRAVIMO_UPDATE_GOLDEN=1 in
// the environment the golden file is written instead, which is how pictures
// are re-baselined. A mismatch writes the actual, expected and difference
// pictures to <temp>/gravimo-golden/ and names the first differing pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PngFile.h"

namespace win::test {

// folder is relative to the source tree, e.g. "tests/platform/controls/golden".
inline ::testing::AssertionResult MatchesGoldenPicture(const gdi::Bitmap& actual, const std::string& folder,
                                                       const std::string& name) {
    namespace fs = std::filesystem;
    const char* root = std::getenv("GRAVIMO_SOURCE_DIR");
    fs::path dir = fs::path(root ? root : ".") / folder;
    std::string path = (dir / (name + ".png")).string();
    if (std::getenv("GRAVIMO_UPDATE_GOLDEN")) {
        fs::create_directories(dir);
        if (!gdi::WritePngFile(actual, path)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    auto expected = gdi::ReadPngFile(path);
    fs::path out = fs::temp_directory_path() / "gravimo-golden";
    auto fail = [&](const std::string& why) {
        fs::create_directories(out);
        (void)gdi::WritePngFile(actual, (out / (name + ".actual.png")).string());
        if (expected) {
            (void)gdi::WritePngFile(*expected, (out / (name + ".expected.png")).string());
            if (expected->Width() == actual.Width() && expected->Height() == actual.Height()) {
                gdi::Bitmap diff = actual;
                for (int y = 0; y < diff.Height(); ++y)
                    for (int x = 0; x < diff.Width(); ++x)
                        diff.Set(x, y, ((expected->At(x, y) ^ actual.At(x, y)) & 0xFFFFFF) ? 0xFF0000 : 0xFFFFFF);
                (void)gdi::WritePngFile(diff, (out / (name + ".diff.png")).string());
            }
        }
        return ::testing::AssertionFailure() << name << ": " << why << "; pictures in " << out.string();
    };
    if (!expected) return fail("no golden picture at " + path + " (GRAVIMO_UPDATE_GOLDEN=1 writes it)");
    if (expected->Width() != actual.Width() || expected->Height() != actual.Height()) return fail("size differs");
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if ((expected->At(x, y) & 0xFFFFFF) != (actual.At(x, y) & 0xFFFFFF))
                return fail("pixel " + std::to_string(x) + "," + std::to_string(y) + " differs");
    return ::testing::AssertionSuccess();
}

} // namespace win::test
