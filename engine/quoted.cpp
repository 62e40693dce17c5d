/*
 * Borrows JSON string escaping for log text; the replace handler keeps invalid UTF-8 from
 * throwing.
 */
#include "engine/quoted.h"

#include <nlohmann/json.hpp>

namespace vx {

std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string quotedPrefix(const std::string& text, std::size_t maxBytes) {
    // Counts bytes, so a cut may split a character, which quoted() then replaces.
    if (text.size() <= maxBytes) return quoted(text);
    return quoted(text.substr(0, maxBytes)) + "...";
}

}  // namespace vx
