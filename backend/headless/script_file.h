// A script file read a line at a time, so that a long script costs no more memory than a short one.
// Only a regular file is taken: a directory, a device or a FIFO is refused at once, never waited on.
// It is read twice, once to check it and once to run it; the second reading hands out only bytes that
// are the first one's, so a script that changes in between stops with an error instead of running
// lines nobody checked.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::headless {

class ScriptFile {
public:
    // The longest script and line the runner takes; every line number fits an int.
    static constexpr std::int64_t kMaxBytes = std::int64_t(1) << 30;
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit ScriptFile(const std::string& path);
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // Why the file cannot be run, in one line naming it; empty while all is well.
    const std::string& error() const { return error_; }
    // The next line without its '\n'; false at the end, or on an error.
    bool nextLine(std::string& line);
    // The number of the line `nextLine` gave last, from 1.
    int lineNumber() const { return lineNumber_; }
    // Back to before the first line, for the second reading.
    bool rewind();

private:
    // What one fill of the buffer read the first time.
    struct Block {
        std::size_t bytes;
        std::size_t hash;
    };

    bool fill();
    bool sameAsFirstReading(std::size_t block);

    std::string path_;  // as messages show it
    std::string error_;
    int fd_ = -1;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t pos_ = 0, end_ = 0;
    std::int64_t bytesRead_ = 0;
    int lineNumber_ = 0;
    bool rereading_ = false;
    std::vector<Block> blocks_;  // of the first reading; 16 bytes per 64 KiB
    std::size_t blocksRead_ = 0;
};

}  // namespace vx::headless
