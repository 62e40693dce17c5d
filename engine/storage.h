// The documents directory and the values saved in it: one JSON value per file,
// written whole or not at all and read with validation. A missing, unreadable
// or invalid file reads as nothing and is named on stderr once while it stays
// as it is, however often it is read. The files are kept by a backend: on the
// disk, each save made durable (temp file, flush, rename), unless whoever
// makes the engine asks for memory alone.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bad_file_names.h"
#include "engine/storage_backend.h"

namespace vx {

class Storage {
public:
    explicit Storage(std::unique_ptr<StorageBackend> backend = diskStorage());
    ~Storage();  // waits for the saves still being written
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // The game's values are bare numbers and small tables: a file bigger than
    // this, or nested deeper, was not written by the game and is refused
    // before it can cost time, memory or stack.
    static constexpr std::size_t kMaxFileBytes = 8192;
    static constexpr int kMaxNesting = 4;

    // The storage's start-up: makes the directory, removes the temp files of
    // saves that a kill cut short, and checks that the game may list, read and
    // write it. A directory it cannot use is reported once; from then on the
    // game keeps its values in memory only, and loads and saves do nothing.
    // One it can read but not write is reported once too and left untouched:
    // loads read its files, and saves are kept in memory for the session,
    // where loads see them.
    void setDocumentsDir(const std::filesystem::path& dir);
    const std::filesystem::path& documentsDir() const { return dir_; }
    bool inMemoryOnly() const { return inMemoryOnly_; }

    // Whether a file that is not there is worth a stderr line to the caller.
    enum class IfMissing { Report, Quiet };

    std::optional<nlohmann::json> load(const std::string& fileName, IfMissing = IfMissing::Report) const;
    // False, with a stderr line, when the value cannot be saved. Once writing
    // behind, true means the value was taken: its file is written in order
    // behind the caller, and a write that then fails prints its line there.
    bool save(const std::string& fileName, const nlohmann::json& value);

    // From now on saves to the disk are made durable on a thread of their own,
    // so a slow disk never holds up a frame. Loads and files() see every value saved,
    // written yet or not, and the destructor waits for the last write.
    void writeBehind();
    // Waits until every save taken so far is written.
    void flush();
    // Raw, for snapshots; the same limits as load.
    std::optional<std::string> readText(const std::string& fileName, IfMissing = IfMissing::Report) const;
    std::vector<std::string> files() const;  // sorted names of the directory's files
    // Whether the directory holds an entry of this name, readable or not (a
    // save not yet written counts): false only when there surely is none.
    bool contains(const std::string& fileName) const;

    // Names a file the game cannot use, once however many places read it (see
    // BadFileNames). Every line about a bad saved file goes through here.
    void reportBadFile(const std::string& fileName, LogCategory category, std::string_view line) const;

private:
    class Writer;
    void startWriter();  // when asked to write behind, and there is a device to wait for
    // The backend that holds the file now: the session's memory once a save
    // of it went there, else the folder's.
    const StorageBackend& holder(const std::string& fileName) const;

    std::unique_ptr<StorageBackend> backend_;
    std::unique_ptr<StorageBackend> sessionOnly_;  // the saves of a folder that cannot be written
    mutable BadFileNames badFiles_;                // before the writer, which names files until it ends
    std::unique_ptr<Writer> writer_;               // after the backend it writes to
    std::filesystem::path dir_ = ".";
    bool inMemoryOnly_ = false;
    bool writesBehind_ = false;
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
