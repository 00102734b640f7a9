#pragma once
// The default lines of TSkinData::Skin3rd: "ClassName=kind", one per control
// class of another vendor that is skinned like a standard control.
#include <string>
#include <vector>

namespace skin {

const std::vector<std::string>& DefaultSkin3rd();

} // namespace skin
