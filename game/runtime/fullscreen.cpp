/*
 * Picks a system-bar mode from the platform's version text and applies it, parsing the text afresh
 * on each call.
 */
#include "game/runtime/fullscreen.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace game {

namespace {

// Reads the digits at `pos`, if any, and moves past them; huge numbers are capped.
std::optional<long> leadingNumber(const std::string& s, std::size_t& pos) {
    constexpr long kCap = 1000000;
    std::size_t start = pos;
    long n = 0;
    // The cap is applied at each digit, so n never passes 1000000 and the next step, at most
    // 10000009, still fits a 32-bit long.
    for (; pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])); ++pos)
        n = std::min(n * 10 + (s[pos] - '0'), kCap);
    if (pos == start) return std::nullopt;
    return n;
}

}  // namespace

std::string immersiveModeFor(const std::string& version) {
    std::size_t pos = 0;
    std::optional<long> major = leadingNumber(version, pos);
    if (!major) return "immersiveSticky";
    long minor = 0;
    if (pos < version.size() && version[pos] == '.') {
        ++pos;
        minor = leadingNumber(version, pos).value_or(0);
    }
    // "4.4.2" reads as 4 and 4 and is recent; "4" and "4." leave minor at 0 and get "lowProfile".
    bool recent = *major > 4 || (*major == 4 && minor >= 4);
    return recent ? "immersiveSticky" : "lowProfile";
}

void fullscreenNUN(vx::Platform& platform) {
    if (platform.name != "Android") return;
    platform.setSystemUiVisibility(immersiveModeFor(platform.version));
}

}  // namespace game
