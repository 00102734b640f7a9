#pragma once
// A table of owned objects addressed by opaque handle values. A handle packs a
// slot index and the slot's generation, so a handle to a freed object (or a
// value that never was a handle) is refused instead of reaching a wrong object.
#include <cstdint>
#include <memory>
#include <vector>

namespace win {

template <typename Object> class HandleTable {
  public:
    // Each table stamps its own tag into its handles, so that a handle of one
    // table (a window) is refused by another (the GDI objects). Index 0 is
    // never handed out, so no handle is 0.
    explicit HandleTable(uint8_t tag) : tag_(tag & 0x7F) {}

    uintptr_t Add(std::unique_ptr<Object> object) {
        uint32_t index;
        if (!freeSlots_.empty()) {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
            if (index == 0) {
                slots_.push_back({});
                index = 1;
            }
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        return Encode(index, slot.generation);
    }

    Object* Find(uintptr_t handle) const {
        uint32_t index = IndexOf(handle);
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        if (!slot.object || Encode(index, slot.generation) != handle) return nullptr;
        return slot.object.get();
    }

    // Removes the object and returns it, so the caller decides when it dies
    // (an object may still be in use further up the stack).
    std::unique_ptr<Object> Remove(uintptr_t handle) {
        if (!Find(handle)) return nullptr;
        uint32_t index = IndexOf(handle);
        Slot& slot = slots_[index];
        std::unique_ptr<Object> object = std::move(slot.object);
        slot.generation = (slot.generation + 1) & kGenerationMask;
        freeSlots_.push_back(index);
        return object;
    }

    size_t LiveCount() const { return slots_.size() - freeSlots_.size() - (slots_.empty() ? 0 : 1); }

    template <typename F> void ForEach(F&& f) const {
        for (uint32_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].object) f(Encode(i, slots_[i].generation), *slots_[i].object);
    }

  private:
    static constexpr uint32_t kGenerationBits = 12;
    static constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
    // The low two bits stay clear so that handle values look like aligned
    // pointers and cannot be mistaken for small integers like 1 or 2.
    static constexpr uint32_t kTagShift = 40;
    uintptr_t Encode(uint32_t index, uint32_t generation) const {
        return (static_cast<uintptr_t>(tag_) << kTagShift) |
               (static_cast<uintptr_t>(index) << (kGenerationBits + 2)) |
               (static_cast<uintptr_t>(generation) << 2);
    }
    uint32_t IndexOf(uintptr_t handle) const {
        if ((handle & 3) != 0 || (handle >> kTagShift) != tag_) return 0;
        uintptr_t low = handle & ((static_cast<uintptr_t>(1) << kTagShift) - 1);
        return static_cast<uint32_t>(low >> (kGenerationBits + 2));
    }

    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 0;
    };
    uint8_t tag_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
};

} // namespace win
