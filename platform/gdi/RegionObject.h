#pragma once
// The GDI object behind HRGN.
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

namespace win::gdi {

class RegionObject : public GdiObject {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Region;
    explicit RegionObject(Region value = {}) : GdiObject(kKind), region(std::move(value)) {}

    Region region;
};

} // namespace win::gdi
