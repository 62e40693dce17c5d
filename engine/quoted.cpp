#include "engine/quoted.h"

#include <nlohmann/json.hpp>

namespace vx {

std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vx
