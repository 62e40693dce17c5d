/*
 * Moves one optional whole number between memory and its JSON file, where an empty table stands
 * for not set. Loading ends early for a missing or unreadable file and keeps the number in memory;
 * otherwise the file's content decides. Saving writes the same two forms back.
 */
#include "game/runtime/savedValue.h"

#include <cmath>
#include <filesystem>
#include <iostream>

namespace game {

namespace {

bool isEmptyTable(const nlohmann::json& v) { return (v.is_array() || v.is_object()) && v.empty(); }

std::optional<int> wholeNumberIn(const nlohmann::json& v, const SavedFile& file) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // The range is checked before the cast, so a number too large for int is refused rather than
    // converted. 3.0 passes as 3, 3.5 does not.
    if (d != std::floor(d) || d < file.min || d > file.max) return std::nullopt;
    return static_cast<int>(d);
}

std::string expected(const SavedFile& file) {
    if (file.min == file.max) return "exactly " + std::to_string(file.min);
    // A lower limit at the very bottom of int counts as no limit and is left out of the message.
    if (file.min == std::numeric_limits<int>::min()) return "a whole number";
    return "a whole number from " + std::to_string(file.min) + " to " + std::to_string(file.max);
}

}  // namespace

void loadSavedValue(const vx::Storage& storage, const SavedFile& file, std::optional<int>& global) {
    // A file not there yet is the usual first launch, not worth a line.
    if (!std::filesystem::exists(storage.documentsDir() / file.name)) return;
    std::optional<nlohmann::json> v = storage.load(file.name);  // reports what it cannot read
    if (!v) return;
    if (isEmptyTable(*v)) {
        global.reset();
        return;
    }
    global = wholeNumberIn(*v, file);
    if (!global)
        std::cerr << file.name << ": holds " << v->dump() << ", not " << expected(file) << "; treated as not set\n";
}

bool saveSavedValue(vx::Storage& storage, const SavedFile& file, std::optional<int> value) {
    return storage.save(file.name, value ? nlohmann::json(*value) : nlohmann::json::array());  // reports a failure
}

}  // namespace game
