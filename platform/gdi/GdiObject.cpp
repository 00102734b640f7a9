/*
 * Holds the single process-wide ObjectTable, created on first use, and converts between GDI
 * handles and the integer keys of its HandleTable in both directions.
 */
#include "platform/gdi/GdiObject.h"

namespace win::gdi {

ObjectTable& ObjectTable::Instance() {
    static ObjectTable table;
    return table;
}

HGDIOBJ ObjectTable::Add(std::unique_ptr<GdiObject> object) {
    return reinterpret_cast<HGDIOBJ>(table_.Add(std::move(object)));
}

GdiObject* ObjectTable::Find(HGDIOBJ handle) const {
    return table_.Find(reinterpret_cast<uintptr_t>(handle));
}

std::unique_ptr<GdiObject> ObjectTable::Remove(HGDIOBJ handle) {
    return table_.Remove(reinterpret_cast<uintptr_t>(handle));
}

} // namespace win::gdi
