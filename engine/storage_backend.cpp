#include "engine/storage_backend.h"

namespace vx {

// Names starting with '.' (and so "." and "..") are not plain: the disk's temp
// files of unfinished saves use them, which keeps those out of listings and loads.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace vx
