#pragma once
// The pictures of Gravimo's own skin, drawn from code. Each function returns
// the finished BMP pictures of one group of elements with their entry names.
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"

namespace skinart {

struct ArtFile {
    std::string name; // entry name in the skin file, e.g. "frametop.bmp"
    win::gdi::Bitmap picture;
};

// Window frame sides, title text background, title buttons, MDI buttons, menu bar.
std::vector<ArtFile> DrawFrameArt();
// Push buttons, check and radio strips, group box, tabs, combo box, header,
// status bar, tool bar, progress bar, menus.
std::vector<ArtFile> DrawControlArt();
// Scroll bar arrows, tracks and thumbs, track bar thumbs, up-down buttons.
std::vector<ArtFile> DrawScrollArt();

std::vector<ArtFile> DrawAllArt();

} // namespace skinart
