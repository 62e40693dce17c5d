/*
 * Keeps an optional whole number in step with its JSON file, where an empty table means not set.
 * Loading reads the raw text and parses it here, so an unreadable file and broken JSON get
 * separate messages, and both keep the value in memory. Content that parses but does not fit the
 * file's range makes the value not set instead.
 */
#include "game/savedValue.h"

#include <cmath>
#include <filesystem>
#include <iostream>

namespace game {

namespace {

bool isEmptyTable(const nlohmann::json& v) { return (v.is_array() || v.is_object()) && v.empty(); }

std::optional<int> wholeNumberIn(const nlohmann::json& v, const SavedFile& file) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // Checked as a double before the cast, so 3.5 and numbers beyond int are refused while 3.0
    // becomes 3.
    if (d != std::floor(d) || d < file.min || d > file.max) return std::nullopt;
    return static_cast<int>(d);
}

std::string expected(const SavedFile& file) {
    if (file.min == file.max) return "exactly " + std::to_string(file.min);
    if (file.min == std::numeric_limits<int>::min()) return "a whole number";
    return "a whole number from " + std::to_string(file.min) + " to " + std::to_string(file.max);
}

}  // namespace

void loadSavedValue(const vx::Storage& storage, const SavedFile& file, std::optional<int>& global) {
    // A missing file returns silently and leaves the global as it was.
    if (!std::filesystem::exists(storage.documentsDir() / file.name)) return;
    std::optional<std::string> text = storage.readText(file.name);
    if (!text) {
        std::cerr << file.name << ": cannot be read; keeping the value in memory\n";
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json v = nlohmann::json::parse(*text, nullptr, false);
    if (v.is_discarded()) {
        std::cerr << file.name << ": not valid JSON; keeping the value in memory\n";
        return;
    }
    if (isEmptyTable(v)) {
        global.reset();
        return;
    }
    global = wholeNumberIn(v, file);
    if (!global)
        std::cerr << file.name << ": holds " << v.dump() << ", not " << expected(file)
                  << "; treated as not set\n";
}

bool saveSavedValue(vx::Storage& storage, const SavedFile& file, std::optional<int> value) {
    bool saved = storage.save(file.name, value ? nlohmann::json(*value) : nlohmann::json::array());
    if (!saved) std::cerr << file.name << ": could not be saved; the value holds only until the app ends\n";
    return saved;
}

}  // namespace game
