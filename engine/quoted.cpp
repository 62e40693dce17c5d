/*
 * Renders caller text for log lines in two ways: the quoted forms lean on nlohmann's JSON string
 * escaping, while printable walks the bytes itself and adds no quotes.
 */
#include "engine/quoted.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace vx {

std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string quotedPrefix(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return quoted(text);
    // The cut counts bytes and may split a UTF-8 character; quoted then replaces the broken tail
    // instead of throwing.
    return quoted(text.substr(0, maxBytes)) + "...";
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](unsigned char byte) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02x", byte);
        out += code;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C2 85 comes out as \xc2\x85, while C2 A9 passes as text.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (c1) {
            escape(byte);
            escape(static_cast<unsigned char>(text[++i]));
        } else if (byte < 0x20 || byte == 0x7F) {
            escape(byte);
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace vx
