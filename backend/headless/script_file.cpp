/*
 * Hands out a file's lines from a buffer filled block by block, and can do so twice while checking
 * that the contents stayed the same. The first reading records the size and hash of each block;
 * after a rewind, each block must match its record before lines are taken from it. The first
 * reading must therefore reach the end, as a block without a record counts as changed. An error
 * stays set, and both nextLine and rewind then refuse to go on.
 */
#include "backend/headless/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/file_kind.h"
#include "engine/quoted.h"

namespace vx::headless {

ScriptFile::ScriptFile(const std::string& path) : path_(printable(path)) {
    // Without O_NONBLOCK, opening a FIFO nobody writes to would wait for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    // Asks the open descriptor, not the path, so the kind and size belong to the very file that
    // will be read.
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        error_ = "cannot read script " + path_ + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error_ = "script " + path_ + " is " + fileKind(info.st_mode) + ", not a file";
    } else if (info.st_size > kMaxBytes) {
        error_ = "script " + path_ + " is larger than the runner takes (1 GiB)";
    }
}

ScriptFile::~ScriptFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Fills the whole buffer unless the file ends first, so that both readings cut the file into the same blocks.
bool ScriptFile::fill() {
    std::size_t got = 0;
    while (got < buffer_.size()) {
        const ssize_t n = ::read(fd_, buffer_.data() + got, buffer_.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = "cannot read script " + path_ + ": " + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytesRead_ += static_cast<std::int64_t>(got);
    // Counted again while reading, because the file may have grown since its size was taken on
    // opening.
    if (bytesRead_ > kMaxBytes) {
        error_ = "script " + path_ + " is larger than the runner takes (1 GiB)";
        return false;
    }
    pos_ = 0;
    end_ = got;
    const std::size_t block = blocksRead_++;
    // The empty block at the end is recorded too. A file that exactly fills the buffer gives two
    // records, the second of 0 bytes, so text added later shows up as a mismatch there.
    if (!rereading_) {
        blocks_.push_back({got, std::hash<std::string_view>{}({buffer_.data(), got})});
    } else if (!sameAsFirstReading(block)) {
        error_ = "script " + path_ + " changed while it ran; stopped before line " + std::to_string(lineNumber_ + 1);
        return false;
    }
    return got > 0;
}

bool ScriptFile::sameAsFirstReading(std::size_t block) {
    // The first test also keeps the index in range when the file now has more blocks than before.
    // `end_` must already hold the new block's size.
    return block < blocks_.size() && blocks_[block].bytes == end_ &&
           blocks_[block].hash == std::hash<std::string_view>{}({buffer_.data(), end_});
}

bool ScriptFile::nextLine(std::string& line) {
    line.clear();
    if (!error_.empty()) return false;
    for (;;) {
        if (pos_ == end_ && !fill()) {
            if (!error_.empty() || line.empty()) return false;
            ++lineNumber_;  // the last line, with no '\n' after it
            return true;
        }
        const char* start = buffer_.data() + pos_;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : end_ - pos_;
        // Tested before appending, so a line spread over several blocks cannot grow past the limit
        // in memory.
        if (line.size() + length > kMaxLineBytes) {
            error_ =
                "line " + std::to_string(lineNumber_ + 1) + ": longer than " + std::to_string(kMaxLineBytes) + " bytes";
            return false;
        }
        line.append(start, length);
        pos_ += length + (newline ? 1 : 0);
        if (newline) {
            ++lineNumber_;
            return true;
        }
    }
}

bool ScriptFile::rewind() {
    if (!error_.empty()) return false;
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        error_ = "cannot read script " + path_ + " again: " + std::strerror(errno);
        return false;
    }
    // Equal positions mark the buffer as empty, which forces the next nextLine through `fill` and
    // its comparison. `blocks_` is kept, since it is what the new reading is compared with.
    pos_ = end_ = 0;
    bytesRead_ = 0;
    lineNumber_ = 0;
    rereading_ = true;
    blocksRead_ = 0;
    return true;
}

}  // namespace vx::headless
