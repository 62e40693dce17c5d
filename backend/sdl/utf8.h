// UTF-8 to code points and back; malformed bytes become U+FFFD.
#pragma once
#include <string>
#include <string_view>

namespace vx::sdl {

std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace vx::sdl
