/*
 * Reads a script through a file descriptor and one fixed buffer. Bytes from `pos_` up to `end_`
 * are read but not yet handed out; `nextLine` calls `fill` when none are left and joins the pieces
 * of a line that crosses a refill. Failures are kept in `error_`, and once it is set `nextLine`
 * and `rewind` refuse to go on.
 */
#include "backend/headless/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx::headless {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

ScriptFile::ScriptFile(const std::string& path) : path_(path) {
    // Without O_NONBLOCK, opening a FIFO nobody writes to would wait for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    // fstat looks at the opened file rather than the path, so the kind and size checked belong to
    // the file that is read.
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        error_ = "cannot read script " + path + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error_ = "script " + path + " is " + kindOf(info.st_mode) + ", not a file";
    } else if (info.st_size > kMaxBytes) {
        error_ = "script " + path + " is larger than the runner takes (1 GiB)";
    }
}

ScriptFile::~ScriptFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ScriptFile::fill() {
    ssize_t got = 0;
    // A signal can interrupt a read before any byte arrives; that is no failure, so it is tried
    // again.
    do {
        got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = "cannot read script " + path_ + ": " + std::strerror(errno);
        return false;
    }
    bytesRead_ += got;
    // The size seen at opening is not enough, since the file may grow while it is read.
    if (bytesRead_ > kMaxBytes) {
        error_ = "script " + path_ + " is larger than the runner takes (1 GiB)";
        return false;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    // At the end this is false with `error_` still empty, which is how `nextLine` tells the end
    // from a failure.
    return got > 0;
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
        // Checked before appending, so `line` stays within the limit even when no '\n' ever comes.
        if (line.size() + length > kMaxLineBytes) {
            error_ =
                "line " + std::to_string(lineNumber_ + 1) + ": longer than " + std::to_string(kMaxLineBytes) + " bytes";
            return false;
        }
        line.append(start, length);
        // Steps over the '\n' as well: in "ab\ncd" the length is 2 and `pos_` becomes 3.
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
    // Emptying the buffer forces a fresh read from the start. The byte count must restart too, or
    // a second pass would add to the first and could break the size limit.
    pos_ = end_ = 0;
    bytesRead_ = 0;
    lineNumber_ = 0;
    return true;
}

}  // namespace vx::headless
