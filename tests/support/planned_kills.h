// Saves cut short as a kill of the app cuts them, for tests: a storage backend
// over the disk's or the memory's that dies at the save it is told to. A save
// it stops leaves what a kill there leaves (on the disk, the finished temp
// file beside the old value, which stays whole) and says nothing, as a dead
// app cannot. Its saves are written at once, never on a writer thread.
#pragma once
#include <memory>

#include "engine/storage_backend.h"

namespace testsupport {

class PlannedKills {
public:
    // A backend whose saves die as planned here; the plan must outlive it.
    std::unique_ptr<vx::StorageBackend> disk();
    std::unique_ptr<vx::StorageBackend> memory();

    // The next save stops after writing its temp file, as if the app died.
    void interruptNextSaveBeforeRename() { interruptNext_ = true; }
    // The app dies during the n-th save from now (1: the next one): that save
    // stops after writing its temp file and no later save writes anything.
    // A number below 1 calls the death off.
    void dieDuringSave(int n) { savesBeforeDeath_ = n > 0 ? n : -1; }
    bool died() const { return savesBeforeDeath_ == 0; }

    // Whether the save now being written is the one that dies; counts it.
    bool takeSave();

private:
    bool interruptNext_ = false;
    int savesBeforeDeath_ = -1;  // -1: no death planned
};

}  // namespace testsupport
