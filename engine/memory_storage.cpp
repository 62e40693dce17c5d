#include <cstdint>
#include <map>

#include "engine/storage_backend.h"

namespace vx {
namespace {

class MemoryStorage final : public StorageBackend {
public:
    Opened open(const std::filesystem::path&) override {
        files_.clear();
        return {};
    }

    Read read(const std::string& fileName, std::size_t maxBytes) const override {
        const auto it = files_.find(fileName);
        if (it == files_.end()) return {std::nullopt, true, "no such file"};
        if (it->second.text.size() > maxBytes)
            return {std::nullopt, false, "larger than " + std::to_string(maxBytes) + " bytes"};
        return {it->second.text, false, {}};
    }

    bool exists(const std::string& fileName) const override { return files_.contains(fileName); }

    // Which write left the file as it is; no file, none.
    std::string fingerprint(const std::string& fileName) const override {
        const auto it = files_.find(fileName);
        return it == files_.end() ? "none" : "write " + std::to_string(it->second.write);
    }

    bool write(const std::string& fileName, const std::string& text, std::string&) override {
        files_[fileName] = {text, ++writes_};
        return true;
    }

    std::vector<std::string> names() const override {
        std::vector<std::string> names;
        for (const auto& [name, file] : files_) names.push_back(name);
        return names;
    }

    bool waitsForDevice() const override { return false; }

private:
    struct File {
        std::string text;
        std::uint64_t write = 0;  // writes_ when it was written, so no two writes look alike
    };
    std::map<std::string, File> files_;
    std::uint64_t writes_ = 0;  // every write since the backend was made, in every folder
};

}  // namespace

std::unique_ptr<StorageBackend> memoryStorage() { return std::make_unique<MemoryStorage>(); }

}  // namespace vx
