// A scene's leave guard: 1 once its module has loaded, 2 once an exit has
// claimed the scene change, cleared when the scene is destroyed. Only the
// first exit to claim it changes the scene.
#pragma once
#include <optional>

namespace game {

class LeaveGuard {
public:
    LeaveGuard() : value_(1) {}
    bool claim() {
        if (value_ != 1) return false;
        value_ = 2;
        return true;
    }
    void clear() { value_.reset(); }

private:
    std::optional<int> value_;
};

}  // namespace game
