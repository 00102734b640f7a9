#pragma once
// Face mapping: the face names the program and its skins ask for ("宋体",
// "MS Sans Serif", "Tahoma" ...) become one of a few roles, and each role is
// served by a fixed, ordered list of installed families. The lists name only
// the fonts the setup script installs, so the choice never depends on what
// else a machine has.
#include <span>
#include <string_view>

namespace win::text {

enum class FaceRole {
    Song, // Song/Ming-style CJK serif: 宋体, SimSun, 新宋体, 细明体
    Sans, // Latin sans serif: MS Sans Serif, Tahoma, Arial and every unknown name
    Hei,  // CJK sans serif: 黑体, SimHei, 微软雅黑
    Mono, // fixed pitch: Courier New, Fixedsys, Lucida Console
};

struct FamilyChoice {
    const char* family;
    // Largest pixel size at which outlines are drawn monochrome with the
    // face's own hinting; 0 for faces whose outlines break up when drawn
    // without grey levels (they are anti-aliased instead). Embedded bitmaps
    // are used at their own sizes whatever this says.
    int monoUpToPpem;
};

FaceRole RoleForFaceName(std::string_view faceName);
// Families to try, first installed one wins.
std::span<const FamilyChoice> FamiliesFor(FaceRole role);
// Roles whose faces supply the glyphs the role's own face lacks, in order.
std::span<const FaceRole> FallbacksFor(FaceRole role);
const char* RoleName(FaceRole role);

} // namespace win::text
