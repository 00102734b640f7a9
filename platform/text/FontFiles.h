#pragma once
// Finding font files by family name through fontconfig. Only an installed
// family of exactly that name counts: fontconfig's own substitutes (which
// differ from machine to machine) are refused.
#include <optional>
#include <string>
#include <string_view>

namespace win::text {

struct FaceFile {
    std::string path;
    int index = 0; // face index inside a collection (.ttc)
    friend bool operator==(const FaceFile&, const FaceFile&) = default;
};

// The file of the family in the wanted style, or its regular file when the
// family has no such style (the caller then synthesises the style; see
// FreeTypeFace::IsBold and IsItalic for what a file really is).
std::optional<FaceFile> FindFaceFile(std::string_view family, bool bold, bool italic);

} // namespace win::text
