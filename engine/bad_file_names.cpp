/*
 * Keeps the last fingerprint logged per path, so a repeat is dropped until the fingerprint changes
 * or a save erases the entry.
 */
#include "engine/bad_file_names.h"

#include <utility>

#include "engine/log.h"

namespace vx {

void BadFileNames::name(const std::filesystem::path& file, std::string fingerprint, LogCategory category,
                        std::string_view line) {
    {
        std::lock_guard lock(mutex_);
        const auto [it, isNew] = named_.try_emplace(file.string(), fingerprint);
        if (!isNew && it->second == fingerprint) return;
        it->second = std::move(fingerprint);
    }
    // Outside the lock, so slow output never blocks other threads here.
    log(category, line);
}

void BadFileNames::saved(const std::filesystem::path& dir, const std::string& fileName) {
    std::lock_guard lock(mutex_);
    // Keys compare as text: `dir` must be spelled as in name().
    if (!named_.empty()) named_.erase((dir / fileName).string());
}

}  // namespace vx
