#include "engine/bad_file_names.h"

#include <sys/stat.h>

#include <cerrno>

#include "engine/log.h"

namespace vx {
namespace {

// The file as it stands, of the link itself where it is one; a file the
// system cannot look at has the state of that error.
std::string stateOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return "error " + std::to_string(errno);
    return std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ' ' + std::to_string(info.st_mode) + ' ' +
           std::to_string(info.st_size) + ' ' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec) + ' ' + std::to_string(info.st_ctim.tv_sec) + '.' +
           std::to_string(info.st_ctim.tv_nsec);
}

}  // namespace

void BadFileNames::name(const std::filesystem::path& file, LogCategory category, std::string_view line) {
    std::string state = stateOf(file);
    {
        std::lock_guard lock(mutex_);
        std::string& named = named_[file.string()];
        if (named == state) return;
        named = std::move(state);
    }
    log(category, line);
}

void BadFileNames::saved(const std::filesystem::path& dir, const std::string& fileName) {
    std::lock_guard lock(mutex_);
    if (!named_.empty()) named_.erase((dir / fileName).string());
}

}  // namespace vx
