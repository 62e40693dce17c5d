#include "engine/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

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

bool checkName(const std::string& fileName) {
    if (isPlainName(fileName)) return true;
    std::cerr << "storage: refusing file name " << quoted(fileName) << ": not a plain file name\n";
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

// Makes the rename itself durable. Best effort: some file systems refuse to
// sync a directory, and the new value is already in place either way.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Storage::setDocumentsDir(const std::filesystem::path& dir) {
    dir_ = dir.empty() ? fs::path(".") : dir;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) std::cerr << "storage: cannot create documents directory " << dir_ << ": " << ec.message() << "\n";
}

std::optional<std::string> Storage::readText(const std::string& fileName) const {
    if (!checkName(fileName)) return std::nullopt;
    const fs::path path = dir_ / fileName;
    std::error_code ec;
    std::ifstream in;
    if (fs::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        std::cerr << "storage: cannot read " << path << ": " << (fs::exists(path, ec) ? "cannot open it" : "no such file") << "\n";
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, std::size_t(in.gcount()));
    if (in.bad()) {
        std::cerr << "storage: cannot read " << path << ": read error\n";
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> Storage::load(const std::string& fileName) const {
    std::optional<std::string> text = readText(fileName);
    if (!text) return std::nullopt;
    json value = json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        std::cerr << "storage: ignoring " << dir_ / fileName << ": not valid JSON\n";
        return std::nullopt;
    }
    return value;
}

bool Storage::save(const std::string& fileName, const nlohmann::json& value) {
    if (!checkName(fileName)) return false;
    const fs::path target = dir_ / fileName;
    auto fail = [&](const std::string& why) {
        std::cerr << "storage: cannot save " << target << ": " << why << "\n";
        return false;
    };
    if (!allFinite(value)) return fail("the value holds a number that is not finite");
    std::string text;
    try {
        text = value.dump();
    } catch (const json::exception& e) {
        return fail(e.what());
    }

    const fs::path temp = dir_ / ("." + fileName + ".saving");
    std::error_code ec;
    if (int error = writeDurably(temp, text)) {
        fs::remove(temp, ec);
        return fail(std::strerror(error));
    }
    if (interruptNext_) {
        interruptNext_ = false;
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    syncDirectory(dir_);
    return true;
}

std::vector<std::string> Storage::files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (isPlainName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    if (ec) std::cerr << "storage: cannot list " << dir_ << ": " << ec.message() << "\n";
    std::sort(names.begin(), names.end());
    return names;
}

SavedNumber readSavedNumber(const Storage& storage, const std::string& fileName) {
    std::optional<json> value = storage.load(fileName);
    if (!value) return {};
    if (value->is_number()) return {SavedNumber::Status::Number, value->get<double>()};
    if (value->is_structured()) return {SavedNumber::Status::NotSet, 0};
    std::cerr << "storage: ignoring " << storage.documentsDir() / fileName << ": holds " << value->type_name()
              << ", not a number or a table\n";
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
