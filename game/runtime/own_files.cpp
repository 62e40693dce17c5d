/*
 * Builds the snapshot from a fixed list of names rather than a directory scan. Save files go in as
 * plain strings; the settings text is first parsed and masked, and becomes null when it is not a
 * JSON object.
 */
#include "game/runtime/own_files.h"

#include "game/runtime/saved_value.h"
#include "game/runtime/settings.h"

namespace game {
namespace {

nlohmann::json maskedSettings(const std::string& text) {
    nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object()) return nullptr;
    // Replaced only where present, since plain assignment would add the key and show one the file
    // does not have.
    if (settings.contains("adAppKey")) settings["adAppKey"] = kMaskedAdAppKey;
    return settings.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nlohmann::json describeOwnFiles(const vx::Storage& storage) {
    nlohmann::json files = nlohmann::json::object();
    auto add = [&](const char* name, auto shown) {
        if (!storage.contains(name)) return;
        std::optional<std::string> text = storage.readText(name);
        files[name] = text ? shown(*text) : nlohmann::json(nullptr);
    };
    for (const SavedFile& file : savedFiles::all)
        add(file.name, [](const std::string& text) { return nlohmann::json(text); });
    add(kSettingsFile, maskedSettings);
    return files;
}

}  // namespace game
