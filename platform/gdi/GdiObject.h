#pragma once
// The one table of GDI objects (bitmaps, brushes, pens, regions, fonts, device
// contexts). Every public GDI call looks its handles up here; a stale handle or
// one of the wrong kind makes the call fail as Win32 does.
#include <memory>

#include "platform/base/HandleTable.h"
#include "platform/base/WinTypes.h"

namespace win::gdi {

enum class ObjectKind { Bitmap, Brush, Pen, Region, Font, DC };

class GdiObject {
  public:
    explicit GdiObject(ObjectKind kind) : kind_(kind) {}
    virtual ~GdiObject() = default;
    ObjectKind Kind() const { return kind_; }
    // Stock objects are never deleted; DeleteObject on them succeeds and does nothing.
    bool IsStock() const { return stock_; }
    void MarkStock() { stock_ = true; }
    // How many device contexts have this object selected; a selected object
    // cannot be deleted (DeleteObject fails, as on Win32).
    int selectCount = 0;
    // Set when DeleteObject met a selected brush, pen or font: the object goes
    // when the last DC lets go of it.
    bool deletePending = false;

    // GetObject for kinds whose structure lives in another layer (fonts):
    // fills buffer with up to size bytes and returns the bytes written, or
    // with a null buffer the size needed. 0 when the kind has none.
    virtual int GetObjectInfo(int size, void* buffer) const {
        (void)size;
        (void)buffer;
        return 0;
    }

  private:
    ObjectKind kind_;
    bool stock_ = false;
};

class ObjectTable {
  public:
    static ObjectTable& Instance();

    HGDIOBJ Add(std::unique_ptr<GdiObject> object);
    GdiObject* Find(HGDIOBJ handle) const;
    std::unique_ptr<GdiObject> Remove(HGDIOBJ handle);
    size_t LiveCount() const { return table_.LiveCount(); }

    // Typed look-up: null when the handle is stale or of another kind.
    template <typename T> T* Get(HGDIOBJ handle) const {
        GdiObject* object = Find(handle);
        return object && object->Kind() == T::kKind ? static_cast<T*>(object) : nullptr;
    }

  private:
    ObjectTable() : table_(0x21) {}
    HandleTable<GdiObject> table_;
};

} // namespace win::gdi
