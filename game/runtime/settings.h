// The build's and the player's settings: the advertising app key and the two
// web addresses the info screen opens. Read from "settings.json" in the
// documents directory (never written), then from the environment, which wins.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/storage.h"

namespace game {

inline constexpr const char* kSettingsFile = "settings.json";

struct Settings {
    std::string adAppKey;  // 48 lower-case hex digits, or empty for the local stand-in; never printed
    std::string privacyUrl = "https://vexabit.example/privacy";
    std::string storeUrl = "https://vexabit.example/climb";

    // Looks up one environment variable; the default reads the process environment.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> processEnvironment(const char* name);

    // Each bad entry prints one stderr line and keeps its default.
    static Settings load(const vx::Storage& storage, const Environment& environment = processEnvironment);
};

bool isValidAdAppKey(const std::string& key);
// Whether the info screen may hand `url` to the system's opener: an http or
// https address with a host, and no space or control character in it; any
// other scheme (file:, a desktop's own handlers) could open anything.
bool isWebAddress(const std::string& url);

}  // namespace game
