/*
 * Keeps saved files as strings in a map, so they last only as long as the backend object and
 * nothing touches the disk. Opening starts with no files, whatever the path.
 */
#include <map>

#include "engine/storage_backend.h"

namespace vx {
namespace {

class MemoryStorage final : public StorageBackend {
public:
    std::string open(const std::filesystem::path&) override {
        files_.clear();
        return {};
    }

    Read read(const std::string& fileName, std::size_t maxBytes) const override {
        const auto it = files_.find(fileName);
        // The flag is true only here, which tells a missing file from one refused for its size.
        if (it == files_.end()) return {std::nullopt, true, "no such file"};
        // The limit itself is allowed: with 10, a text of 10 bytes is returned and one of 11
        // refused.
        if (it->second.size() > maxBytes)
            return {std::nullopt, false, "larger than " + std::to_string(maxBytes) + " bytes"};
        return {it->second, false, {}};
    }

    bool exists(const std::string& fileName) const override { return files_.contains(fileName); }

    bool write(const std::string& fileName, const std::string& text, const std::function<bool()>& stopBeforeReplacing,
               std::string&) override {
        // Asked before the map changes, so a stopped write leaves the earlier text in place.
        if (stopBeforeReplacing && stopBeforeReplacing()) return false;
        files_[fileName] = text;
        return true;
    }

    std::vector<std::string> names() const override {
        std::vector<std::string> names;
        // The map's order makes the names come out sorted.
        for (const auto& [name, text] : files_) names.push_back(name);
        return names;
    }

    bool waitsForDevice() const override { return false; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

std::unique_ptr<StorageBackend> memoryStorage() { return std::make_unique<MemoryStorage>(); }

}  // namespace vx
