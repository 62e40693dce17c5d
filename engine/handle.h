// Generation-checked handles: a handle to something that has since been removed
// simply stops resolving, so stale handles are safe no-ops everywhere.
#pragma once
#include <cstdint>
#include <functional>

namespace vx {

template <class Tag>
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = empty handle

    explicit operator bool() const { return generation != 0; }
    bool operator==(const Handle&) const = default;
};

struct ObjectTag;
struct TimerTag;
struct TweenTag;
struct ListenerTag;

using ObjectId = Handle<ObjectTag>;
using TimerId = Handle<TimerTag>;
using TweenId = Handle<TweenTag>;
using ListenerId = Handle<ListenerTag>;

}  // namespace vx

template <class Tag>
struct std::hash<vx::Handle<Tag>> {
    std::size_t operator()(const vx::Handle<Tag>& h) const noexcept {
        return (std::size_t(h.generation) << 32) ^ h.index;
    }
};
