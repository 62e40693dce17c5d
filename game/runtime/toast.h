// A toast: a rounded box with a text that slides up into the bottom margin,
// holds, slides back and removes itself. Its later steps touch only the two
// objects it made, so overlapping toasts each run their own course.
#pragma once
#include <optional>
#include <string>

#include "engine/engine.h"

namespace game {

struct ToastLook {
    const char* boxName;
    const char* textName;
    std::optional<vx::Color> boxFill;  // none: the display's default white
    std::string text;
};

struct Toast {
    vx::ObjectId box, text;
};

Toast showToast(vx::Engine& engine, vx::ObjectId group, const ToastLook& look);

}  // namespace game
