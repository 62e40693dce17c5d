/*
 * Fills a Settings from its defaults, then the settings file, then the environment, each later
 * source overwriting the earlier. Both sources pass their entries through the same two setters,
 * which check a value before storing it and log a refusal with its source. The setters differ on
 * bad input: a bad key empties the key, while a bad address leaves the current one in place.
 */
#include "game/runtime/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/log.h"
#include "engine/quoted.h"

namespace game {

namespace {

// A refused key also drops one set earlier, so a bad environment key does not fall back to the
// file's key. The message names the source but not the key, which must stay out of the log.
void setAdAppKey(Settings& settings, const std::string& key, const std::string& source) {
    if (key.empty() || isValidAdAppKey(key)) {
        settings.adAppKey = key;
        return;
    }
    vx::LogStream(vx::unprefixed("Settings"))
        << source << ": the advertising app key is not 48 lower-case hex digits; using the local stand-in";
    settings.adAppKey.clear();
}

// What is kept is the value held so far, which may come from the file rather than the default when
// the environment's entry is refused.
void setUrl(std::string& url, const std::string& value, const std::string& source, const char* what) {
    if (value.empty()) {
        vx::LogStream(vx::unprefixed("Settings")) << source << ": " << what << " is empty; keeping " << url;
        return;
    }
    if (!isWebAddress(value)) {
        vx::LogStream(vx::unprefixed("Settings")) << source << ": " << what << ' ' << vx::quotedPrefix(value)
                                                  << " is not an http or https address with a host; keeping " << url;
        return;
    }
    url = value;
}

void readFile(Settings& settings, const vx::Storage& storage) {
    // No file is the usual case; the storage reports one it cannot read or decode.
    std::optional<nlohmann::json> loaded = storage.load(kSettingsFile, vx::Storage::IfMissing::Quiet);
    if (!loaded) return;
    const nlohmann::json& v = *loaded;
    if (!v.is_object()) {
        vx::LogStream(vx::unprefixed("Settings")) << kSettingsFile << ": not a JSON object; using the default settings";
        return;
    }
    // A missing entry is silent, as each one is optional; an entry of another type gets a log line
    // and then counts as missing.
    auto stringEntry = [&](const char* key) -> std::optional<std::string> {
        auto it = v.find(key);
        if (it == v.end()) return std::nullopt;
        if (it->is_string()) return it->get<std::string>();
        vx::LogStream(vx::unprefixed("Settings")) << kSettingsFile << ": " << key << " is not a string; ignored";
        return std::nullopt;
    };
    if (auto key = stringEntry("adAppKey")) setAdAppKey(settings, *key, kSettingsFile);
    if (auto url = stringEntry("privacyUrl")) setUrl(settings.privacyUrl, *url, kSettingsFile, "privacyUrl");
    if (auto url = stringEntry("storeUrl")) setUrl(settings.storeUrl, *url, kSettingsFile, "storeUrl");
}

void readEnvironment(Settings& settings, const Settings::Environment& environment) {
    if (auto key = environment("VX_AD_APP_KEY")) setAdAppKey(settings, *key, "VX_AD_APP_KEY");
    if (auto url = environment("VX_PRIVACY_URL")) setUrl(settings.privacyUrl, *url, "VX_PRIVACY_URL", "the address");
    if (auto url = environment("VX_STORE_URL")) setUrl(settings.storeUrl, *url, "VX_STORE_URL", "the address");
}

}  // namespace

bool isValidAdAppKey(const std::string& key) {
    return key.size() == 48 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isWebAddress(const std::string& url) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if ((scheme != "http" && scheme != "https") || url.compare(colon + 1, 2, "//") != 0) return false;
    const std::size_t authorityStart = colon + 3;
    // With no slash, question mark or hash after the host, the search gives npos, and the
    // oversized length simply takes the rest of the string.
    std::string authority = url.substr(authorityStart, url.find_first_of("/?#", authorityStart) - authorityStart);
    // User info before the last @ is cut off, so the host test below looks at the host; a name and
    // @ with nothing after them leave an empty authority, which is refused.
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (authority.starts_with('[')) {  // an IPv6 literal
        // The closing bracket must come after position 1, so an empty pair of brackets is refused.
        const std::size_t close = authority.find(']');
        return close != std::string::npos && close > 1;
    }
    // A leading colon means a port without a host.
    return !authority.empty() && authority.front() != ':';
}

std::optional<std::string> Settings::processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty differ: an empty variable is still returned, so it clears the key, while for
    // an address it is logged and ignored.
    if (!value) return std::nullopt;
    return std::string(value);
}

Settings Settings::load(const vx::Storage& storage, const Environment& environment) {
    Settings settings;
    readFile(settings, storage);
    readEnvironment(settings, environment);
    return settings;
}

}  // namespace game
