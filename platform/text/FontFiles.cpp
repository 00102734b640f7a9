/*
 * Looks up a font file for a family and style through fontconfig, refusing any match whose family
 * list lacks the asked name. A lazily built configuration serves every lookup. The pattern is
 * filled, run through configuration and default substitution, and matched, and the match's file
 * path and collection index are returned.
 */
#include "platform/text/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <strings.h>

namespace win::text {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The configuration is freed at exit, which also keeps leak checkers quiet
// about blocks fontconfig allocates while parsing its files.
struct ConfigHolder {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~ConfigHolder() {
        if (config) FcConfigDestroy(config);
    }
};

// Built by the function-local static on the first call. A null configuration makes every lookup
// return nullopt.
FcConfig* Config() {
    static ConfigHolder holder;
    return holder.config;
}

// Compares case-insensitively against each family name the match lists, so "dejavu sans" accepts
// "DejaVu Sans". The size check comes first so that a mere prefix never counts as equal.
bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        std::string_view name(reinterpret_cast<const char*>(value));
        if (name.size() == family.size() && strncasecmp(name.data(), family.data(), name.size()) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<FaceFile> FindFaceFile(std::string_view family, bool bold, bool italic) {
    FcConfig* config = Config();
    if (!config) return std::nullopt;
    Pattern pattern(FcPatternCreate());
    std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only scalable (outline) files: FreeType renders them, embedded bitmaps included.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Substitution must come before matching so that the configuration's rules and defaults fill
    // the pattern FcFontMatch compares against.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch || !HasFamily(match.get(), family)) return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FaceFile face;
    face.path = reinterpret_cast<const char*>(file);
    // The index stays 0 when the match carries none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    return face;
}

} // namespace win::text
