// The documents directory and the values saved in it: one JSON value per file,
// written atomically (temp file, flush, rename) and read with validation. A
// missing, unreadable or invalid file reads as nothing and prints one stderr line.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vx {

class Storage {
public:
    void setDocumentsDir(const std::filesystem::path& dir);
    const std::filesystem::path& documentsDir() const { return dir_; }

    std::optional<nlohmann::json> load(const std::string& fileName) const;
    bool save(const std::string& fileName, const nlohmann::json& value);
    std::optional<std::string> readText(const std::string& fileName) const;  // raw, for snapshots
    std::vector<std::string> files() const;  // sorted names of the directory's files

    // Test hook: the next save stops after writing the temp file, as if the app died.
    void interruptNextSaveBeforeRename() { interruptNext_ = true; }

private:
    std::filesystem::path dir_ = ".";
    bool interruptNext_ = false;
};

// The game's saved-value convention: a bare number while set, a table while not
// set (the game writes []; any array or object reads as not set). Any other
// value is invalid. Missing: no file, or one that does not read as JSON.
struct SavedNumber {
    enum class Status { Missing, NotSet, Number, Invalid } status = Status::Missing;
    double value = 0;
};
SavedNumber readSavedNumber(const Storage& storage, const std::string& fileName);
bool writeSavedNumber(Storage& storage, const std::string& fileName, std::optional<double> value);

}  // namespace vx
