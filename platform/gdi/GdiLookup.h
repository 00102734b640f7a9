#pragma once
// Handle look-up for the public GDI calls: the object, or null with the last
// error set to ERROR_INVALID_HANDLE when the handle is stale, of another
// kind, or null.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObject.h"

namespace win::gdi {

template <typename T> T* Lookup(const void* handle) {
    T* object = ObjectTable::Instance().Get<T>(const_cast<void*>(handle));
    if (!object) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

inline DeviceContext* LookupDc(HDC hdc) {
    return Lookup<DeviceContext>(hdc);
}

} // namespace win::gdi
