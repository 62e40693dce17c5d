// Where the game saves: the --docs directory when given; for the headless
// runner otherwise a fresh temporary one, named in the log and removed at exit
// (and on the signals app::StopSignals catches),
// so a script never overwrites a player's progress; for the window the
// player's own folder.
#pragma once
#include <filesystem>
#include <optional>

#include "app/options.h"
#include "backend/headless/scratch_dir.h"

namespace app {

class DocumentsDir {
public:
    explicit DocumentsDir(const Options& options);
    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<vx::headless::ScratchDir> scratch_;
    std::filesystem::path path_;
};

}  // namespace app
