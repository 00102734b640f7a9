#pragma once
// The GDI object behind HFONT: the LOGFONT it was made from, realised into
// a Font on first use.
#include "platform/gdi/GdiObject.h"
#include "platform/text/Font.h"
#include "platform/text/Text.h"

namespace win::text {

class FontObject : public gdi::GdiObject {
  public:
    static constexpr gdi::ObjectKind kKind = gdi::ObjectKind::Font;
    explicit FontObject(const LOGFONT& logFont) : GdiObject(kKind), logFont_(logFont) {}

    const LOGFONT& LogFont() const { return logFont_; }
    Font& Realised();
    // GetObject: the LOGFONT.
    int GetObjectInfo(int size, void* buffer) const override;

  private:
    LOGFONT logFont_;
    Font* font_ = nullptr;
};

// The font object of a handle; null when it is stale or not a font.
FontObject* FindFont(HGDIOBJ handle);
// What GetStockObject answers for the font indices (SYSTEM_FONT,
// DEFAULT_GUI_FONT, ANSI_VAR_FONT, ...); null for any other index. Made on
// first request, marked stock, never freed. Registered with the GDI layer's
// GetStockObject when this layer is linked in.
HGDIOBJ StockFont(int index);

} // namespace win::text
