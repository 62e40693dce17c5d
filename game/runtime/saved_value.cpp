/*
 * Loads, adjusts and saves optional whole numbers, each held to the range of its SavedFile.
 * Loading passes the file's JSON through the range check before it reaches the global, and
 * changedWithin clamps a new count to the same range, so what is saved from it can be loaded
 * again.
 */
#include "game/runtime/saved_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "engine/quoted.h"

namespace game {

namespace {

bool isEmptyTable(const nlohmann::json& v) { return (v.is_array() || v.is_object()) && v.empty(); }

std::optional<int> wholeNumberIn(const nlohmann::json& v, const SavedFile& file) {
    // Goes through double so that 3.0 is accepted as 3 while 3.5 is refused; checking the range
    // before the cast keeps oversized numbers out of the int conversion.
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (d != std::floor(d) || d < file.min || d > file.max) return std::nullopt;
    return static_cast<int>(d);
}

std::string expected(const SavedFile& file) {
    if (file.min == file.max) return "exactly " + std::to_string(file.min);
    return "a whole number from " + std::to_string(file.min) + " to " + std::to_string(file.max);
}

}  // namespace

void loadSavedValue(const vx::Storage& storage, const SavedFile& file, std::optional<int>& global) {
    // A file not there yet is the usual first launch, not worth a line; the
    // storage reports any other file it cannot read or decode.
    std::optional<nlohmann::json> v = storage.load(file.name, vx::Storage::IfMissing::Quiet);
    if (!v) return;
    if (isEmptyTable(*v)) {
        global.reset();
        return;
    }
    // A refused value also overwrites the global with not set, unlike an unreadable file, which
    // returned above.
    global = wholeNumberIn(*v, file);
    if (!global)
        storage.reportBadFile(file.name, vx::unprefixed("savedValue"),
                              std::string(file.name) + ": holds " +
                                  vx::quotedPrefix(v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
                                  ", not " + expected(file) + "; treated as not set");
}

int changedWithin(const SavedFile& file, const std::optional<int>& count, int change) {
    // Added in 64 bits so the sum cannot overflow before it is clamped. With a range of 0 to 9, 9
    // plus 1 stays 9, and not set minus 1 gives 0.
    const std::int64_t sum = std::int64_t(count.value_or(0)) + change;
    return int(std::clamp<std::int64_t>(sum, file.min, file.max));
}

bool saveSavedValue(vx::Storage& storage, const SavedFile& file, std::optional<int> value) {
    return storage.save(file.name, value ? nlohmann::json(*value) : nlohmann::json::array());  // reports a failure
}

}  // namespace game
