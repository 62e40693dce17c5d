// Where the saved files are kept, behind Storage: a folder on the disk, every
// save made durable, or memory alone, for runs whose saves need outlive
// nothing (the solver's attempts, the benchmarks). Whoever makes the engine
// chooses; Storage checks names, sizes and values before a backend sees them.
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class StorageBackend {
public:
    virtual ~StorageBackend() = default;

    // Keeps files in `dir` from now on, making it if need be; empty when it
    // can, else why not.
    virtual std::string open(const std::filesystem::path& dir) = 0;

    struct Read {
        std::optional<std::string> text;
        bool missing = false;  // no such file, as opposed to one that cannot be read
        std::string problem;
    };
    // Never more than `maxBytes`: a bigger file is a problem to name.
    virtual Read read(const std::string& fileName, std::size_t maxBytes) const = 0;
    // An entry of that name, readable or not: false only when there surely is none.
    virtual bool exists(const std::string& fileName) const = 0;
    // Puts `text` in place of the file's old value, whole or not at all.
    // `stopBeforeReplacing`, the test hooks' way in, may end it just before
    // the old value is replaced, as a kill would. Returns whether the new value
    // is in place; a failure says why in `problem` (left empty when the hook
    // stopped it) and leaves the old value whole.
    virtual bool write(const std::string& fileName, const std::string& text,
                       const std::function<bool()>& stopBeforeReplacing, std::string& problem) = 0;
    // The plain names of the files kept, in no particular order.
    virtual std::vector<std::string> names() const = 0;
    // Whether a write waits for a device, so that writing on a thread of its own pays.
    virtual bool waitsForDevice() const = 0;
};

std::unique_ptr<StorageBackend> diskStorage();
// Every folder opened starts empty and is forgotten when another is opened.
std::unique_ptr<StorageBackend> memoryStorage();

// Saved files sit directly in their folder under plain names: no separators,
// not starting with '.'.
bool isPlainFileName(const std::string& name);

}  // namespace vx
