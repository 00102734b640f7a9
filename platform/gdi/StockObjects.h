#pragma once
// The stock objects: the GetStockObject brushes and pens, the 1 x 1
// monochrome bitmap every new memory DC starts with, and the stock fonts,
// which the text layer supplies through a provider it registers.
#include "platform/base/WinTypes.h"

namespace win::gdi {

// Answers GetStockObject for the font indices (SYSTEM_FONT, DEFAULT_GUI_FONT,
// ANSI_VAR_FONT, ...); returns NULL for indices it does not know.
using StockFontProvider = HGDIOBJ (*)(int index);
void SetStockFontProvider(StockFontProvider provider);

// The stock object of a GetStockObject index, or NULL. Made on first use.
HGDIOBJ StockObject(int index);
HBITMAP DefaultBitmap();

} // namespace win::gdi
