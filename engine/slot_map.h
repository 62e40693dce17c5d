// A vector of slots addressed by generation-checked handles. Freed slots are
// reused with a bumped generation, so an old handle never reaches a new value.
#pragma once
#include <optional>
#include <vector>

#include "engine/handle.h"

namespace vx {

template <class Tag, class T>
class SlotMap {
public:
    using Id = Handle<Tag>;

    Id insert(T&& value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.generation = nextGeneration(slot.generation);
        slot.value.emplace(std::move(value));
        slot.live = true;
        ++size_;
        return Id{index, slot.generation};
    }

    void reserve(std::size_t slots) { slots_.reserve(slots); }

    T* get(Id id) {
        if (!id || id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        if (slot.generation != id.generation || !slot.live) return nullptr;
        return &*slot.value;
    }
    const T* get(Id id) const { return const_cast<SlotMap*>(this)->get(id); }
    bool contains(Id id) const { return get(id) != nullptr; }

    bool erase(Id id) {
        if (!get(id)) return false;
        slots_[id.index].live = false;
        slots_[id.index].value.reset();
        free_.push_back(id.index);
        --size_;
        return true;
    }

    std::size_t size() const { return size_; }

    // Visits live entries in slot order; fn(Id, T&).
    template <class Fn>
    void forEach(Fn&& fn) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) fn(Id{i, slots_[i].generation}, *slots_[i].value);
    }
    template <class Fn>
    void forEach(Fn&& fn) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) fn(Id{i, slots_[i].generation}, *slots_[i].value);
    }

private:
    struct Slot {
        std::uint32_t generation = 0;
        // Whether `value` holds one, kept beside the generation: a look-up
        // then reads the slot's first cache line only, however large the value.
        bool live = false;
        std::optional<T> value;
    };
    static std::uint32_t nextGeneration(std::uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace vx
