#pragma once
// The process's fonts: the FreeType library, the faces opened so far and the
// realised fonts with their glyph caches. Faces and fonts live as long as
// the process, so a Font& handed out stays valid; every HFONT with the same
// role, size and style shares one Font and its cache.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/text/FaceMap.h"
#include "platform/text/Font.h"
#include "platform/text/Text.h"

struct FT_LibraryRec_;

namespace win::text {

class FontLibrary {
  public:
    static FontLibrary& Instance();

    Font& FontFor(const LOGFONT& logFont);
    Font& FontFor(FaceRole role, int32_t ppem, bool bold, bool italic);
    // The face serving a role in a style, with what must be synthesised;
    // face is null when none of the role's families is installed.
    FaceSlot SlotFor(FaceRole role, bool bold, bool italic);

    // The character height a LOGFONT asks for, in pixels.
    int32_t PpemFor(const LOGFONT& logFont);

  private:
    FontLibrary();
    ~FontLibrary();
    FreeTypeFace* OpenFace(const FaceFile& file, int monoUpToPpem);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FreeTypeFace>> faces_;
    std::map<std::tuple<FaceRole, bool, bool>, FaceSlot> slots_;
    std::map<std::tuple<FaceRole, int32_t, bool, bool>, std::unique_ptr<Font>> fonts_;
};

} // namespace win::text
