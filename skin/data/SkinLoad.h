#pragma once
// Building the element model of TSkinData from a skin's ini text and its
// pictures. Run by TSkinData's skin load; exposed for the load itself only.
#include "skin/data/SkinRead.h"
#include "skin/data/WinSkinData.h"
#include "skin/data/WinSkinIni.h"

namespace skin {

// Fills every record and colour of data from ini and the entries of reader,
// in the fixed load order (frame sides, colours, title buttons, buttons,
// title, ... frame counts). Never fails: what the skin lacks gets defaults.
void BuildElementModel(TSkinData& data, const TQuickIni& ini, TSkinReader& reader);

} // namespace skin
