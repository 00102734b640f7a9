/*
 * Checks two things: that face names from logical fonts map to a few roles, and that the
 * FontLibrary singleton turns a role plus bold and italic flags into a FaceSlot. A FaceSlot holds
 * a face pointer and flags saying which styles must be synthesised. Each test builds a table of
 * cases and reports the failing name, role or path with the expectation.
 */
#include "platform/text/FaceMap.h"

#include <gtest/gtest.h>

#include "platform/text/FontLibrary.h"

namespace win::text {
namespace {

// Surrounding spaces and letter case do not matter (" simsun " is Song). Unknown and empty names
// both expect Sans, so Sans is the fallback role.
TEST(FaceMap, NamesMapToRoles) {
    struct Case {
        const char* name;
        FaceRole role;
    } cases[] = {
        {"宋体", FaceRole::Song},          {"SimSun", FaceRole::Song}, {"新宋体", FaceRole::Song},
        {" simsun ", FaceRole::Song},      {"黑体", FaceRole::Hei},    {"SimHei", FaceRole::Hei},
        {"MS Sans Serif", FaceRole::Sans}, {"Tahoma", FaceRole::Sans}, {"Arial", FaceRole::Sans},
        {"No Such Face", FaceRole::Sans},  {"", FaceRole::Sans},       {"Courier New", FaceRole::Mono},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleForFaceName(c.name), c.role) << c.name;
}

// The pinned fonts of the setup script serve each role.
TEST(FaceMap, RolesResolveToThePinnedFiles) {
    struct Case {
        FaceRole role;
        const char* fileName;
        int index;
    } cases[] = {
        {FaceRole::Song, "uming.ttc", 0},
        {FaceRole::Sans, "DejaVuSans.ttf", 0},
        {FaceRole::Hei, "wqy-zenhei.ttc", 2}, // the "Sharp" face, which carries bitmaps
        {FaceRole::Mono, "DejaVuSansMono.ttf", 0},
    };
    for (const Case& c : cases) {
        // The regular style of each role must come from a real file. The index is the face's
        // position inside a collection file, which is why Hei expects face 2 of its .ttc.
        FaceSlot slot = FontLibrary::Instance().SlotFor(c.role, false, false);
        ASSERT_NE(slot.face, nullptr) << RoleName(c.role);
        EXPECT_TRUE(slot.face->File().path.ends_with(c.fileName)) << slot.face->File().path;
        EXPECT_EQ(slot.face->File().index, c.index) << RoleName(c.role);
        EXPECT_FALSE(slot.synthesiseBold || slot.synthesiseItalic);
    }
}

// Sans has a separate bold file, so no synthesis is asked for. Song has no styled files, so it
// reuses the regular face and sets both flags.
TEST(FaceMap, StylesUseRealFilesOrSynthesis) {
    FaceSlot sansBold = FontLibrary::Instance().SlotFor(FaceRole::Sans, true, false);
    ASSERT_NE(sansBold.face, nullptr);
    EXPECT_TRUE(sansBold.face->File().path.ends_with("DejaVuSans-Bold.ttf")) << sansBold.face->File().path;
    EXPECT_FALSE(sansBold.synthesiseBold);

    // The Song face has no bold or italic file: both are synthesised from the regular face.
    FaceSlot songBoldItalic = FontLibrary::Instance().SlotFor(FaceRole::Song, true, true);
    ASSERT_NE(songBoldItalic.face, nullptr);
    // This compares pointers, so the styled slot must reuse the very same face object as the
    // regular slot, not a copy.
    EXPECT_EQ(songBoldItalic.face, FontLibrary::Instance().SlotFor(FaceRole::Song, false, false).face);
    EXPECT_TRUE(songBoldItalic.synthesiseBold);
    EXPECT_TRUE(songBoldItalic.synthesiseItalic);
}

} // namespace
} // namespace win::text
