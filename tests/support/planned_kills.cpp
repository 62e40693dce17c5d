/*
 * Wraps a real storage backend and cuts chosen saves short. Everything but writing goes straight
 * to the wrapped backend; each write first consults the shared PlannedKills, which counts saves
 * and decides whether this one gets through. Since the plan is held by reference, one countdown
 * covers every backend it hands out.
 */
#include "tests/support/planned_kills.h"

#include <fstream>
#include <utility>

namespace testsupport {
namespace {

class KilledBackend final : public vx::StorageBackend {
public:
    KilledBackend(std::unique_ptr<vx::StorageBackend> inner, PlannedKills& plan, bool leavesTempFile)
        : inner_(std::move(inner)), plan_(plan), leavesTempFile_(leavesTempFile) {}

    Opened open(const std::filesystem::path& dir) override {
        // Kept because write() puts the leftover temp file here itself, so a disk backend must be
        // opened before a save is cut.
        dir_ = dir;
        return inner_->open(dir);
    }
    Read read(const std::string& fileName, std::size_t maxBytes) const override {
        return inner_->read(fileName, maxBytes);
    }
    bool exists(const std::string& fileName) const override { return inner_->exists(fileName); }
    std::string fingerprint(const std::string& fileName) const override { return inner_->fingerprint(fileName); }
    std::vector<std::string> names() const override { return inner_->names(); }
    bool waitsForDevice() const override { return false; }

    bool write(const std::string& fileName, const std::string& text, std::string& problem) override {
        // Checked before takeSave(), since the dying save itself is what makes died() true.
        if (plan_.died()) return false;  // a dead app writes nothing
        if (!plan_.takeSave()) return inner_->write(fileName, text, problem);
        if (leavesTempFile_) std::ofstream(dir_ / vx::unfinishedSaveName(fileName), std::ios::binary) << text;
        return false;
    }

private:
    std::unique_ptr<vx::StorageBackend> inner_;
    PlannedKills& plan_;
    const bool leavesTempFile_;
    std::filesystem::path dir_;
};

}  // namespace

std::unique_ptr<vx::StorageBackend> PlannedKills::disk() {
    return std::make_unique<KilledBackend>(vx::diskStorage(), *this, true);
}

std::unique_ptr<vx::StorageBackend> PlannedKills::memory() {
    return std::make_unique<KilledBackend>(vx::memoryStorage(), *this, false);
}

bool PlannedKills::takeSave() {
    // After dieDuringSave(2), the first save takes the count to 1 and passes; the second reaches 0
    // and is cut. At 0 or -1 the countdown stays put.
    if (savesBeforeDeath_ > 0 && --savesBeforeDeath_ == 0) return true;
    return std::exchange(interruptNext_, false);
}

}  // namespace testsupport
