#include "engine/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/file_kind.h"
#include "engine/write_all.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct Target {
    fs::path path;               // where the new file goes: the file a link leads to, when it is one
    std::optional<mode_t> mode;  // the old file's, kept
    std::string problem;
};

// The new file is made beside the target, so its folder must take one.
void needWritableFolder(Target& target) {
    if (!target.problem.empty()) return;
    const fs::path dir = target.path.has_parent_path() ? target.path.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) target.problem = std::strerror(errno);
}

Target resolveFile(const std::string& path) {
    Target target;
    if (path.find('\0') != std::string::npos) {
        target.problem = "the name holds a NUL byte";
        return target;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        struct stat link {};
        if (errno != ENOENT)
            target.problem = std::strerror(errno);
        else if (::lstat(path.c_str(), &link) == 0)
            target.problem = "it is a link to nothing";
        else
            target.path = path;
        return target;
    }
    if (!S_ISREG(info.st_mode)) {
        target.problem = std::string("it is ") + fileKind(info.st_mode) + ", not a file";
        return target;
    }
    // Renaming over a file that this process may not write would replace what it could not change.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        target.problem = std::strerror(errno);
        return target;
    }
    std::error_code ec;
    target.path = fs::canonical(path, ec);
    if (ec) target.problem = ec.message();
    target.mode = info.st_mode & 07777;
    return target;
}

Target resolve(const std::string& path) {
    Target target = resolveFile(path);
    needWritableFolder(target);
    return target;
}

// A name of its own beside the target: O_EXCL never takes over a file that is there.
int openBeside(const fs::path& target, fs::path& made) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string stem(".");
    stem.append(target.filename().string(), 0, 64).append(".partial-").append(std::to_string(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = dir / (stem + "-" + std::to_string(attempt));
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string whyNotReplaceable(const std::string& path) { return resolve(path).problem; }

std::string replaceFile(const std::string& path, std::string_view bytes) {
    const Target target = resolve(path);
    if (!target.problem.empty()) return target.problem;
    fs::path made;
    const int fd = openBeside(target.path, made);
    if (fd < 0) return std::strerror(errno);
    if (target.mode) ::fchmod(fd, *target.mode);  // best effort: the content is what matters
    // No fsync: these files are read by a person or a test, not kept through a power cut.
    int error = writeAllAndClose(fd, bytes, Flush::No);
    if (!error && ::rename(made.c_str(), target.path.c_str()) != 0) error = errno;
    if (error) ::unlink(made.c_str());
    return error ? std::strerror(error) : std::string();
}

}  // namespace vx
