// Where the saved files are kept, behind Storage: a folder on the disk, every
// save made durable, or memory alone, for runs whose saves need outlive
// nothing (the solver's attempts, the benchmarks). Whoever makes the engine
// chooses; Storage checks names, sizes and values before a backend sees them.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class StorageBackend {
public:
    virtual ~StorageBackend() = default;

    // What the game may do with a folder it opened.
    enum class Access { ReadWrite, ReadOnly, None };
    struct Opened {
        Access access = Access::ReadWrite;
        std::string problem;  // why not ReadWrite; empty when it is
    };
    // Keeps files in `dir` from now on, making it if need be. A folder opened
    // ReadOnly is left exactly as it is.
    virtual Opened open(const std::filesystem::path& dir) = 0;

    struct Read {
        std::optional<std::string> text;
        bool missing = false;  // no such file, as opposed to one that cannot be read
        std::string problem;
    };
    // Never more than `maxBytes`: a bigger file is a problem to name.
    virtual Read read(const std::string& fileName, std::size_t maxBytes) const = 0;
    // An entry of that name, readable or not: false only when there surely is none.
    virtual bool exists(const std::string& fileName) const = 0;
    // What a read of the file would meet, as a short text that changes
    // whenever the file does: the same text means the same file, unchanged.
    virtual std::string fingerprint(const std::string& fileName) const = 0;
    // Puts `text` in place of the file's old value, whole or not at all.
    // Returns whether the new value is in place; a failure says why in
    // `problem` (left empty when there is nothing to tell the player) and
    // leaves the old value whole.
    virtual bool write(const std::string& fileName, const std::string& text, std::string& problem) = 0;
    // The plain names of the files kept, in no particular order.
    virtual std::vector<std::string> names() const = 0;
    // Whether a write waits for a device, so that writing on a thread of its own pays.
    virtual bool waitsForDevice() const = 0;
};

std::unique_ptr<StorageBackend> diskStorage();
// The name under which the disk writes a save before it replaces the file
// with it: a kill can leave it behind, and the next open removes it.
std::string unfinishedSaveName(const std::string& fileName);
// Every folder opened starts empty and is forgotten when another is opened.
std::unique_ptr<StorageBackend> memoryStorage();

// Saved files sit directly in their folder under plain names: no separators,
// not starting with '.'.
bool isPlainFileName(const std::string& name);

}  // namespace vx
