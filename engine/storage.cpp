#include "engine/storage.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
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

bool checkName(const std::string& fileName) {
    if (isPlainFileName(fileName)) return true;
    LogStream("storage") << "refusing file name " << quoted(fileName) << ": not a plain file name";
    return false;
}

// JSON has no encoding for these; the encoder would silently write null.
bool allFinite(const json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (!value.is_structured()) return true;
    return std::all_of(value.begin(), value.end(), [](const json& v) { return allFinite(v); });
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

// Puts the value in place through the backend. A failure names the file (once
// while it stays as it is) and leaves the old value whole; a success makes a
// file named bad before good again.
bool writeAndName(StorageBackend& backend, BadFileNames& badFiles, const fs::path& dir, const std::string& fileName,
                  const std::string& text) {
    std::string problem;
    const bool inPlace = backend.write(fileName, text, problem);
    if (inPlace)
        badFiles.saved(dir, fileName);
    else if (!problem.empty())
        badFiles.name(dir / fileName, backend.fingerprint(fileName), "storage", saveFailure(dir / fileName, problem));
    return inPlace;
}

}  // namespace

// Writes the saves it is given in the order given, on its own thread, and
// remembers the newest text of every file not yet written for the loads.
class Storage::Writer {
public:
    Writer(StorageBackend& backend, BadFileNames& badFiles, fs::path dir)
        : backend_(backend), badFiles_(badFiles), dir_(std::move(dir)), thread_([this] { run(); }) {}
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
            writeAndName(backend_, badFiles_, dir_, save.fileName, save.text);
            lock.lock();
            // Written or failed, the file now holds what loads should see
            // unless a newer save of it is still waiting.
            if (const auto it = newest_.find(save.fileName); it != newest_.end() && it->second.number == save.number)
                newest_.erase(it);
            written_ = save.number;
            done_.notify_all();
        }
    }

    StorageBackend& backend_;
    BadFileNames& badFiles_;
    const fs::path dir_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Save> queue_;
    std::map<std::string, Pending> newest_;
    std::uint64_t taken_ = 0, written_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is made
};

Storage::Storage(std::unique_ptr<StorageBackend> backend) : backend_(std::move(backend)) {}
Storage::~Storage() = default;

void Storage::writeBehind() {
    writesBehind_ = true;
    startWriter();
}

void Storage::startWriter() {
    if (writesBehind_ && !writer_ && !sessionOnly_ && backend_->waitsForDevice())
        writer_ = std::make_unique<Writer>(*backend_, badFiles_, dir_);
}

void Storage::flush() {
    if (writer_) writer_->flush();
}

void Storage::setDocumentsDir(const std::filesystem::path& dir) {
    writer_.reset();  // every save so far lands in the old directory
    sessionOnly_.reset();
    dir_ = dir.empty() ? fs::path(".") : dir;
    const StorageBackend::Opened opened = backend_->open(dir_);
    inMemoryOnly_ = opened.access == StorageBackend::Access::None;
    if (inMemoryOnly_)
        LogStream("storage") << "cannot use documents directory " << dir_ << ": " << opened.problem
                             << "; values are kept in memory only";
    if (opened.access == StorageBackend::Access::ReadOnly) {
        sessionOnly_ = memoryStorage();
        sessionOnly_->open(dir_);
        LogStream("storage") << "cannot save into documents directory " << dir_ << ": " << opened.problem
                             << "; its saved values are loaded, but nothing can be saved this session";
    }
    startWriter();
}

const StorageBackend& Storage::holder(const std::string& fileName) const {
    return sessionOnly_ && sessionOnly_->exists(fileName) ? *sessionOnly_ : *backend_;
}

std::optional<std::string> Storage::readText(const std::string& fileName, IfMissing ifMissing) const {
    if (inMemoryOnly_ || !checkName(fileName)) return std::nullopt;
    if (writer_)
        if (std::optional<std::string> unwritten = writer_->newestUnwritten(fileName)) return unwritten;
    StorageBackend::Read read = holder(fileName).read(fileName, kMaxFileBytes);
    if (!read.text && (!read.missing || ifMissing == IfMissing::Report))
        reportBadFile(fileName, "storage", joined("cannot read ", dir_ / fileName, ": ", read.problem));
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
    if (inMemoryOnly_ || !checkName(fileName)) return false;
    // A value that cannot be written is the caller's fault, not the file's: named every time.
    if (!allFinite(value)) {
        log("storage", saveFailure(dir_ / fileName, "the value holds a number that is not finite"));
        return false;
    }
    std::string text;
    try {
        text = value.dump();
    } catch (const json::exception& e) {
        log("storage", saveFailure(dir_ / fileName, e.what()));
        return false;
    }
    if (writer_) {
        writer_->take(fileName, std::move(text));
        return true;
    }
    return writeAndName(sessionOnly_ ? *sessionOnly_ : *backend_, badFiles_, dir_, fileName, text);
}

std::vector<std::string> Storage::files() const {
    if (inMemoryOnly_) return {};
    std::vector<std::string> names = backend_->names();
    if (writer_)
        for (std::string& name : writer_->unwrittenNames()) names.push_back(std::move(name));
    if (sessionOnly_)
        for (std::string& name : sessionOnly_->names()) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Storage::contains(const std::string& fileName) const {
    if (inMemoryOnly_ || !isPlainFileName(fileName)) return false;
    return (writer_ && writer_->newestUnwritten(fileName)) || holder(fileName).exists(fileName);
}

void Storage::reportBadFile(const std::string& fileName, LogCategory category, std::string_view line) const {
    badFiles_.name(dir_ / fileName, holder(fileName).fingerprint(fileName), category, line);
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
