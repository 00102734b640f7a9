/*
 * Maps a requested face name to a role by normalising it (trimming spaces, lowering ASCII letters)
 * and comparing it with a fixed table, with Sans as the default. Each role then has a constant,
 * ordered family list, which gives for each family the size up to which outlines are drawn
 * monochrome. Each role also has a constant list of fallback roles. Both lookups return spans over
 * constexpr arrays, so the spans stay valid for the whole program. RoleName gives a printable name
 * for each role.
 */
#include "platform/text/FaceMap.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace win::text {
namespace {

struct NamedRole {
    std::string_view name;
    FaceRole role;
};

// Names compared without regard to ASCII case; anything not listed is Sans.
constexpr std::array kNamedRoles = {
    NamedRole{"宋体", FaceRole::Song},
    NamedRole{"simsun", FaceRole::Song},
    NamedRole{"新宋体", FaceRole::Song},
    NamedRole{"nsimsun", FaceRole::Song},
    NamedRole{"细明体", FaceRole::Song},
    NamedRole{"新细明体", FaceRole::Song},
    NamedRole{"mingliu", FaceRole::Song},
    NamedRole{"pmingliu", FaceRole::Song},
    NamedRole{"黑体", FaceRole::Hei},
    NamedRole{"simhei", FaceRole::Hei},
    NamedRole{"微软雅黑", FaceRole::Hei},
    NamedRole{"microsoft yahei", FaceRole::Hei},
    NamedRole{"courier new", FaceRole::Mono},
    NamedRole{"courier", FaceRole::Mono},
    NamedRole{"fixedsys", FaceRole::Mono},
    NamedRole{"terminal", FaceRole::Mono},
    NamedRole{"lucida console", FaceRole::Mono},
};

// AR PL UMing and WenQuanYi Zen Hei Sharp carry hand-tuned bitmaps for the
// small sizes (11 to 16 and 12 to 16 pixels); their outlines are only used
// outside those sizes, with grey levels. DejaVu's hinting makes clean
// one-bit glyphs at small sizes.
constexpr std::array kSong = {FamilyChoice{"AR PL UMing CN", 0}, FamilyChoice{"AR PL UMing TW", 0}};
// 16 lets DejaVu's hinted outlines draw as one-bit glyphs up to 16 pixels per em; larger sizes are
// drawn with grey levels.
constexpr std::array kSans = {FamilyChoice{"DejaVu Sans", 16}};
constexpr std::array kHei = {FamilyChoice{"WenQuanYi Zen Hei Sharp", 0},
                             FamilyChoice{"WenQuanYi Zen Hei", 0}};
constexpr std::array kMono = {FamilyChoice{"DejaVu Sans Mono", 16}};

// Each role falls back to the other two CJK-capable or Latin roles; Mono falls back to Hei and
// then Song and never to Sans, and Sans tries Hei before Song.
constexpr std::array kSongFallbacks = {FaceRole::Hei, FaceRole::Sans};
constexpr std::array kSansFallbacks = {FaceRole::Hei, FaceRole::Song};
constexpr std::array kHeiFallbacks = {FaceRole::Song, FaceRole::Sans};
constexpr std::array kMonoFallbacks = {FaceRole::Hei, FaceRole::Song};

std::string Normalised(std::string_view name) {
    // Only the space character is trimmed, so tabs stay part of the name; an empty or all-space
    // name becomes empty, matches no entry and therefore maps to Sans.
    size_t first = name.find_first_not_of(' ');
    size_t last = name.find_last_not_of(' ');
    std::string out(first == std::string_view::npos ? std::string_view{}
                                                    : name.substr(first, last - first + 1));
    // In the default C locale tolower leaves bytes above 0x7F unchanged, so the UTF-8 CJK names in
    // the table must match byte for byte.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return out;
}

} // namespace

FaceRole RoleForFaceName(std::string_view faceName) {
    std::string name = Normalised(faceName);
    for (const NamedRole& entry : kNamedRoles)
        if (entry.name == name) return entry.role;
    return FaceRole::Sans;
}

std::span<const FamilyChoice> FamiliesFor(FaceRole role) {
    switch (role) {
    case FaceRole::Song: return kSong;
    case FaceRole::Hei: return kHei;
    case FaceRole::Mono: return kMono;
    // Sans and any value outside the enum fall through to the Sans list; the two functions below
    // follow the same pattern.
    case FaceRole::Sans: break;
    }
    return kSans;
}

std::span<const FaceRole> FallbacksFor(FaceRole role) {
    switch (role) {
    case FaceRole::Song: return kSongFallbacks;
    case FaceRole::Hei: return kHeiFallbacks;
    case FaceRole::Mono: return kMonoFallbacks;
    case FaceRole::Sans: break;
    }
    return kSansFallbacks;
}

const char* RoleName(FaceRole role) {
    switch (role) {
    case FaceRole::Song: return "Song";
    case FaceRole::Hei: return "Hei";
    case FaceRole::Mono: return "Mono";
    case FaceRole::Sans: break;
    }
    return "Sans";
}

} // namespace win::text
