#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/log.h"
#include "engine/quoted.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Saved files sit directly in the documents directory under plain names. Names
// starting with '.' (and so "." and "..") are not plain: the temp files of
// unfinished saves use them, which keeps those out of files() and loads.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool isTempName(const std::string& name) {
    const std::string suffix = ".saving";
    return name.size() > 1 + suffix.size() && name.front() == '.' && name.ends_with(suffix) &&
           isPlainName(name.substr(1, name.size() - 1 - suffix.size()));
}

bool checkName(const std::string& fileName) {
    if (isPlainName(fileName)) return true;
    LogStream("storage") << "refusing file name " << quoted(fileName) << ": not a plain file name";
    return false;
}

// JSON has no encoding for these; the encoder would silently write null.
bool allFinite(const json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (!value.is_structured()) return true;
    return std::all_of(value.begin(), value.end(), [](const json& v) { return allFinite(v); });
}

// Writes, flushes to the device and closes; returns 0 or the errno of the failure.
int writeDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    for (std::size_t done = 0; done < text.size() && !error;) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n >= 0) done += std::size_t(n);
        else if (errno != EINTR) error = errno;
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

struct FileRead {
    std::optional<std::string> text;
    bool missing = false;  // no such file, as opposed to one that cannot be read
    std::string problem;
};

// Reads the file once, through one descriptor, and never more than the limit
// allows: a special file, a huge file or a path the system refuses is a
// problem to name, never an exception. O_NONBLOCK keeps a FIFO from stalling
// the open; it changes nothing for a regular file.
FileRead readWhole(const fs::path& path, std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {std::nullopt, true, "no such file"};
        return {std::nullopt, false, std::strerror(errno)};
    }
    FileRead result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
    } else if (std::uintmax_t(info.st_size) > maxBytes) {
        result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string text;
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.problem = std::strerror(errno);
                break;
            }
            if (n == 0) {
                result.text = std::move(text);
                break;
            }
            text.append(buffer, std::size_t(n));
            if (text.size() > maxBytes) {  // it grew while being read
                result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

// Empty when the game may list, read and write the directory (making it if
// need be); else why not. Effective ids decide, as for every later open.
std::string unusableBecause(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return ec ? ec.message() : "not a directory";
    if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
    return {};
}

// A save that a kill cut short leaves its temp file; the old value beside it
// is whole, so the temp file is only litter.
void removeUnfinishedSaves(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (isTempName(it->path().filename().string()) && !it->is_directory(ignored)) fs::remove(it->path(), ignored);
    }
}

// Makes the rename itself durable. Best effort: some file systems refuse to
// sync a directory, and the new value is already in place either way.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// One line of text from streamable parts, paths quoted as the log shows them.
template <class... Parts>
std::string joined(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

std::string saveFailure(const fs::path& target, const std::string& why) {
    return joined("cannot save ", target, ": ", why);
}

// The temp file made durable, then renamed over the old value, and the rename
// made durable. `stopBeforeRename`, the test hooks' way in, may end it after the
// temp file, as a kill would. Returns whether the new value is in place; a
// failure names the file (once while it stays as it is) and leaves the old
// value whole.
bool writeAtomically(const fs::path& dir, const std::string& fileName, const std::string& text, BadFileNames& badFiles,
                     const std::function<bool()>& stopBeforeRename = {}) {
    const fs::path target = dir / fileName, temp = dir / ("." + fileName + ".saving");
    std::error_code ec;
    if (int error = writeDurably(temp, text)) {
        fs::remove(temp, ec);
        badFiles.name(target, "storage", saveFailure(target, std::strerror(error)));
        return false;
    }
    if (stopBeforeRename && stopBeforeRename()) return false;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        badFiles.name(target, "storage", saveFailure(target, ec.message()));
        return false;
    }
    syncDirectory(dir);
    badFiles.saved(target);
    return true;
}

}  // namespace

// Writes the saves it is given in the order given, on its own thread, and
// remembers the newest text of every file not yet written for the loads.
class Storage::Writer {
public:
    Writer(fs::path dir, BadFileNames& badFiles)
        : dir_(std::move(dir)), badFiles_(badFiles), thread_([this] { run(); }) {}
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();  // after the last write: the queue is drained first
    }

    void take(const std::string& fileName, std::string text) {
        {
            std::lock_guard lock(mutex_);
            Pending& newest = newest_[fileName];
            newest.text = text;
            newest.number = ++taken_;
            queue_.push_back({fileName, std::move(text), taken_});
        }
        wake_.notify_all();
    }

    std::optional<std::string> newestUnwritten(const std::string& fileName) const {
        std::lock_guard lock(mutex_);
        const auto it = newest_.find(fileName);
        if (it == newest_.end()) return std::nullopt;
        return it->second.text;
    }

    std::vector<std::string> unwrittenNames() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        for (const auto& [name, pending] : newest_) names.push_back(name);
        return names;
    }

    void flush() {
        std::unique_lock lock(mutex_);
        const std::uint64_t upTo = taken_;
        done_.wait(lock, [&] { return written_ >= upTo; });
    }

private:
    struct Pending {
        std::string text;
        std::uint64_t number = 0;
    };
    struct Save {
        std::string fileName, text;
        std::uint64_t number;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything written
            const Save save = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            writeAtomically(dir_, save.fileName, save.text, badFiles_);
            lock.lock();
            // Written or failed, the file now holds what loads should see
            // unless a newer save of it is still waiting.
            if (const auto it = newest_.find(save.fileName); it != newest_.end() && it->second.number == save.number)
                newest_.erase(it);
            written_ = save.number;
            done_.notify_all();
        }
    }

    const fs::path dir_;
    BadFileNames& badFiles_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Save> queue_;
    std::map<std::string, Pending> newest_;
    std::uint64_t taken_ = 0, written_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is made
};

Storage::Storage() = default;
Storage::~Storage() = default;

void Storage::writeBehind() {
    if (!writer_) writer_ = std::make_unique<Writer>(dir_, badFiles_);
}

void Storage::flush() {
    if (writer_) writer_->flush();
}

void Storage::setDocumentsDir(const std::filesystem::path& dir) {
    // A write past the file-size limit then fails like any other, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool behind = writer_ != nullptr;
    writer_.reset();  // every save so far lands in the old directory
    dir_ = dir.empty() ? fs::path(".") : dir;
    if (behind) writeBehind();
    const std::string problem = unusableBecause(dir_);
    inMemoryOnly_ = !problem.empty();
    if (inMemoryOnly_) {
        LogStream("storage") << "cannot use documents directory " << dir_ << ": " << problem
                  << "; values are kept in memory only";
        return;
    }
    removeUnfinishedSaves(dir_);
}

std::optional<std::string> Storage::readText(const std::string& fileName, IfMissing ifMissing) const {
    if (inMemoryOnly_ || !checkName(fileName)) return std::nullopt;
    if (writer_)
        if (std::optional<std::string> unwritten = writer_->newestUnwritten(fileName)) return unwritten;
    const fs::path path = dir_ / fileName;
    FileRead read = readWhole(path, kMaxFileBytes);
    if (!read.text && (!read.missing || ifMissing == IfMissing::Report))
        reportBadFile(fileName, "storage", joined("cannot read ", path, ": ", read.problem));
    return read.text;
}

std::optional<nlohmann::json> Storage::load(const std::string& fileName, IfMissing ifMissing) const {
    std::optional<std::string> text = readText(fileName, ifMissing);
    if (!text) return std::nullopt;
    auto ignore = [&](const std::string& why) -> std::optional<nlohmann::json> {
        reportBadFile(fileName, "storage", joined("ignoring ", dir_ / fileName, ": ", why));
        return std::nullopt;
    };
    // The parser takes a NUL byte for the end of its input, which would hide
    // whatever follows it; no JSON text holds one.
    if (text->find('\0') != std::string::npos) return ignore("holds a NUL byte");
    bool tooDeep = false;
    json value = json::parse(
        *text,
        [&](int depth, json::parse_event_t event, json&) {
            const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            if (opens && depth >= kMaxNesting) tooDeep = true;
            return !tooDeep;  // nothing more is built once the value is refused
        },
        false);
    if (tooDeep) return ignore("nested deeper than " + std::to_string(kMaxNesting) + " tables");
    if (value.is_discarded()) return ignore("not valid JSON");
    return value;
}

bool Storage::save(const std::string& fileName, const nlohmann::json& value) {
    if (inMemoryOnly_ || died() || !checkName(fileName)) return false;
    const fs::path target = dir_ / fileName;
    // A value that cannot be written is the caller's fault, not the file's: named every time.
    if (!allFinite(value)) {
        log("storage", saveFailure(target, "the value holds a number that is not finite"));
        return false;
    }
    std::string text;
    try {
        text = value.dump();
    } catch (const json::exception& e) {
        log("storage", saveFailure(target, e.what()));
        return false;
    }
    if (writer_) {
        writer_->take(fileName, std::move(text));
        return true;
    }
    return writeNow(fileName, text);
}

bool Storage::writeNow(const std::string& fileName, const std::string& text) {
    return writeAtomically(dir_, fileName, text, badFiles_, [&] {
        if (savesBeforeDeath_ > 0 && --savesBeforeDeath_ == 0) return true;
        return std::exchange(interruptNext_, false);
    });
}

std::vector<std::string> Storage::files() const {
    std::vector<std::string> names;
    if (inMemoryOnly_) return names;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (isPlainName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    if (ec) LogStream("storage") << "cannot list " << dir_ << ": " << ec.message();
    if (writer_)
        for (std::string& name : writer_->unwrittenNames()) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Storage::holds(const std::string& fileName) const {
    if (inMemoryOnly_ || !isPlainName(fileName)) return false;
    if (writer_ && writer_->newestUnwritten(fileName)) return true;
    struct stat info {};
    if (::lstat((dir_ / fileName).c_str(), &info) == 0) return true;
    return errno != ENOENT && errno != ENOTDIR;
}

void Storage::reportBadFile(const std::string& fileName, LogCategory category, std::string_view line) const {
    badFiles_.name(dir_ / fileName, category, line);
}

SavedNumber readSavedNumber(const Storage& storage, const std::string& fileName) {
    std::optional<json> value = storage.load(fileName);
    if (!value) return {};
    if (value->is_number()) return {SavedNumber::Status::Number, value->get<double>()};
    if (value->is_structured()) return {SavedNumber::Status::NotSet, 0};
    storage.reportBadFile(fileName, "storage",
                          joined("ignoring ", storage.documentsDir() / fileName, ": holds ", value->type_name(),
                                 ", not a number or a table"));
    return {SavedNumber::Status::Invalid, 0};
}

bool writeSavedNumber(Storage& storage, const std::string& fileName, std::optional<double> value) {
    if (!value) return storage.save(fileName, json::array());
    // Whole numbers are written as integers ("3", not "3.0").
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    double v = *value;
    if (std::trunc(v) == v && std::fabs(v) < kExactIntegers) return storage.save(fileName, std::int64_t(v));
    return storage.save(fileName, v);
}

}  // namespace vx
