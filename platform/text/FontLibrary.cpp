/*
 * Owns the FreeType library and three caches that build on one another: opened faces keyed by file
 * and index, face slots keyed by role and style, and realised fonts keyed by role, size and style.
 * FontFor(LOGFONT) turns the face name into a role and the height into a pixel size. FontFor then
 * chains the role's slot with its fallback roles' slots. Slots are cached even when no face was
 * found, so a missing role is searched and logged once per style.
 */
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"

namespace win::text {
namespace {
// lfHeight 0 asks for "a reasonable default": the program's usual size.
constexpr int32_t kDefaultPpem = 12;
constexpr int32_t kLargestPpem = 1000;

// FW_SEMIBOLD and heavier count as bold; FW_MEDIUM stays regular.
bool IsBold(LONG weight) {
    return weight >= FW_SEMIBOLD;
}
} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) log::Write(log::Channel::Text, "FreeType failed to start");
    library_ = library;
}

// Fonts and faces go before FT_Done_FreeType because faces hold FreeType handles that must be
// released while the library still exists.
FontLibrary::~FontLibrary() {
    fonts_.clear();
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

// Faces are shared by path and index, so the first caller's monoUpToPpem wins. A failed open is
// logged but not cached, so a later call tries again.
FreeTypeFace* FontLibrary::OpenFace(const FaceFile& file, int monoUpToPpem) {
    auto key = std::make_pair(file.path, file.index);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second.get();
    auto opened = FreeTypeFace::Open(library_, file, monoUpToPpem);
    if (!opened) {
        log::Write(log::Channel::Text, opened.ErrorMessage());
        return nullptr;
    }
    return faces_.emplace(key, std::move(opened.Value())).first->second.get();
}

FaceSlot FontLibrary::SlotFor(FaceRole role, bool bold, bool italic) {
    auto key = std::make_tuple(role, bold, italic);
    auto found = slots_.find(key);
    if (found != slots_.end()) return found->second;
    FaceSlot slot;
    if (library_) {
        // The role's families are tried in order, and the first that is installed and opens wins.
        // Synthesis flags come from what the opened file reports: asking bold of a family with
        // only a regular file sets synthesiseBold.
        for (const FamilyChoice& choice : FamiliesFor(role)) {
            auto file = FindFaceFile(choice.family, bold, italic);
            if (!file) continue;
            slot.face = OpenFace(*file, choice.monoUpToPpem);
            if (!slot.face) continue;
            slot.synthesiseBold = bold && !slot.face->IsBold();
            slot.synthesiseItalic = italic && !slot.face->IsItalic();
            break;
        }
    }
    if (!slot.face)
        log::Write(log::Channel::Text, std::string("no installed face for role ") + RoleName(role));
    slots_.emplace(key, slot);
    return slot;
}

Font& FontLibrary::FontFor(FaceRole role, int32_t ppem, bool bold, bool italic) {
    ppem = std::clamp(ppem, 1, kLargestPpem);
    auto key = std::make_tuple(role, ppem, bold, italic);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return *found->second;
    std::vector<FaceSlot> chain;
    auto add = [&](FaceRole r) {
        FaceSlot slot = SlotFor(r, bold, italic);
        // A fallback that resolves to a face already in the chain is skipped, and null slots are
        // dropped, so the chain may be empty.
        bool present =
            std::any_of(chain.begin(), chain.end(), [&](const FaceSlot& s) { return s.face == slot.face; });
        if (slot.face && !present) chain.push_back(slot);
    };
    add(role);
    for (FaceRole fallback : FallbacksFor(role))
        add(fallback);
    auto font = std::make_unique<Font>(std::move(chain), ppem);
    return *fonts_.emplace(key, std::move(font)).first->second;
}

int32_t FontLibrary::PpemFor(const LOGFONT& logFont) {
    // A negative height is the character height itself, so -11 gives 11. Widening to int64 keeps
    // negating the lowest LONG from overflowing.
    if (logFont.lfHeight < 0) return std::min(-static_cast<int64_t>(logFont.lfHeight), int64_t{kLargestPpem});
    if (logFont.lfHeight == 0) return kDefaultPpem;
    FaceRole role =
        RoleForFaceName(std::string_view(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE)));
    FaceSlot slot = SlotFor(role, IsBold(logFont.lfWeight), logFont.lfItalic != 0);
    // A positive height is a cell height (ascent plus descent), which the face converts. With no
    // face, the height is used as is.
    if (!slot.face) return std::min(logFont.lfHeight, kLargestPpem);
    return slot.face->PpemForCellHeight(std::min(logFont.lfHeight, kLargestPpem));
}

Font& FontLibrary::FontFor(const LOGFONT& logFont) {
    FaceRole role =
        RoleForFaceName(std::string_view(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE)));
    return FontFor(role, PpemFor(logFont), IsBold(logFont.lfWeight), logFont.lfItalic != 0);
}

} // namespace win::text
