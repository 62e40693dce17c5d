#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/log.h"
#include "engine/storage_backend.h"
#include "engine/write_all.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempSuffix = ".saving";

bool isTempName(const std::string& name) {
    return name.size() > 1 + kTempSuffix.size() && name.front() == '.' && name.ends_with(kTempSuffix) &&
           isPlainFileName(name.substr(1, name.size() - 1 - kTempSuffix.size()));
}

// Writes, flushes to the device and closes; returns 0 or the errno of the failure.
int writeDurably(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    return writeAllAndClose(fd, text, Flush::ToTheDevice);
}

// Reads the file once, through one descriptor, and never more than the limit
// allows: a special file, a huge file or a path the system refuses is a
// problem to name, never an exception. O_NONBLOCK keeps a FIFO from stalling
// the open; it changes nothing for a regular file.
StorageBackend::Read readWhole(const fs::path& path, std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {std::nullopt, true, "no such file"};
        return {std::nullopt, false, std::strerror(errno)};
    }
    StorageBackend::Read result;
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

// Whether the game may list and read the directory (making it if need be),
// and write it too. Effective ids decide, as for every later open.
StorageBackend::Opened accessTo(const fs::path& dir) {
    using Access = StorageBackend::Access;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return {Access::None, ec.message()};
    if (!fs::is_directory(dir, ec)) return {Access::None, ec ? ec.message() : "not a directory"};
    if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | X_OK, AT_EACCESS) != 0) return {Access::None, std::strerror(errno)};
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) != 0) return {Access::ReadOnly, std::strerror(errno)};
    return {};
}

std::string describe(const struct stat& info) {
    return std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ' ' + std::to_string(info.st_mode) + ' ' +
           std::to_string(info.st_size) + ' ' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec) + ' ' + std::to_string(info.st_ctim.tv_sec) + '.' +
           std::to_string(info.st_ctim.tv_nsec);
}

// The file a read opens: through a link, the file it leads to. A link that
// leads nowhere is the error met, and the link itself, so that pointing it
// elsewhere is a change too.
std::string fingerprintOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) return describe(info);
    std::string error = "error " + std::to_string(errno);
    if (::lstat(file.c_str(), &info) == 0) error += " at " + describe(info);
    return error;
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

// The temp file made durable, then renamed over the old value, and the rename
// made durable. Returns whether the new value is in place; a failure says why
// in `problem` and leaves the old value whole.
bool writeAtomically(const fs::path& dir, const std::string& fileName, const std::string& text, std::string& problem) {
    const fs::path target = dir / fileName, temp = dir / unfinishedSaveName(fileName);
    std::error_code ec;
    if (int error = writeDurably(temp, text)) {
        fs::remove(temp, ec);
        problem = std::strerror(error);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        problem = ec.message();
        return false;
    }
    syncDirectory(dir);
    return true;
}

// The documents directory on the disk. Writes may come from a writer thread
// while loads read: neither changes anything but the files.
class DiskStorage final : public StorageBackend {
public:
    Opened open(const fs::path& dir) override {
        // A write past the file-size limit then fails like any other, instead
        // of ending the game.
        std::signal(SIGXFSZ, SIG_IGN);
        dir_ = dir;
        Opened opened = accessTo(dir_);
        if (opened.access == Access::ReadWrite) removeUnfinishedSaves(dir_);
        return opened;
    }

    Read read(const std::string& fileName, std::size_t maxBytes) const override {
        return readWhole(dir_ / fileName, maxBytes);
    }

    bool exists(const std::string& fileName) const override {
        // lstat: a link that loops or points nowhere is still an entry to show.
        struct stat info {};
        if (::lstat((dir_ / fileName).c_str(), &info) == 0) return true;
        return errno != ENOENT && errno != ENOTDIR;
    }

    std::string fingerprint(const std::string& fileName) const override { return fingerprintOf(dir_ / fileName); }

    bool write(const std::string& fileName, const std::string& text, std::string& problem) override {
        return writeAtomically(dir_, fileName, text, problem);
    }

    std::vector<std::string> names() const override {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            std::error_code typeError;
            if (isPlainFileName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
        }
        if (ec) LogStream("storage") << "cannot list " << dir_ << ": " << ec.message();
        return names;
    }

    bool waitsForDevice() const override { return true; }

private:
    fs::path dir_ = ".";
};

}  // namespace

std::string unfinishedSaveName(const std::string& fileName) { return "." + fileName + std::string(kTempSuffix); }

std::unique_ptr<StorageBackend> diskStorage() { return std::make_unique<DiskStorage>(); }

}  // namespace vx
