// Keeps Android's system bars hidden: "immersiveSticky" from version 4.4 on,
// "lowProfile" before it. Re-applied every second, since bars reappear.
#pragma once
#include <string>

#include "engine/platform.h"

namespace game {

// The version's leading major.minor numbers decide ("4.4.2" is 4.4, "10" is
// 10.0); a version that starts with no number is taken as a recent one.
std::string immersiveModeFor(const std::string& version);

// Applies the mode on Android; does nothing elsewhere.
void fullscreenNUN(vx::Platform& platform);

}  // namespace game
