// The one place every message goes: one line per event, each with a category
// ("storage", "scenes", "audio", ...). Diagnostics go to stderr, the debug
// console's lines (category kConsole) to stdout, unless a capture is in place,
// as in the tests, which fail on a diagnostic they did not expect. Safe to
// call from any thread (the sound device's included).
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vx {

// What the game tells its debug console: not a diagnostic.
inline constexpr std::string_view kConsole = "console";

struct LogLine {
    std::string category;
    std::string text;
};

// Writes one line (`text` without its newline).
void log(std::string_view category, std::string_view text);
// printf-style, for the many messages that format numbers.
void logf(const char* category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Stream-style: `LogStream("storage") << "cannot read " << path;` writes when it ends.
class LogStream {
public:
    explicit LogStream(std::string_view category) : category_(category) {}
    ~LogStream() { log(category_, text_.str()); }
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;

    template <class T>
    LogStream& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

private:
    std::string category_;
    std::ostringstream text_;
};

// While it lives, lines go to `sink` instead of stderr; the one before comes back after.
class LogCapture {
public:
    explicit LogCapture(std::function<void(const LogLine&)> sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    std::function<void(const LogLine&)> previous_;
};

}  // namespace vx

// A programming error (a module used before it is started, an API misused):
// stops a debug or test build at once, and in a player's build is logged once
// per place and then ignored, so the caller's harmless fallback runs.
#if defined(NDEBUG) && !defined(VX_CHECKS)
#define VX_ASSERT(condition, message)                                                              \
    do {                                                                                           \
        if (!(condition)) ::vx::detail::assertFailedOnce(__FILE__, __LINE__, message);             \
    } while (0)
#else
#define VX_ASSERT(condition, message)                                                              \
    do {                                                                                           \
        if (!(condition)) ::vx::detail::assertFailed(__FILE__, __LINE__, message);                 \
    } while (0)
#endif

namespace vx::detail {
[[noreturn]] void assertFailed(const char* file, int line, const char* message);
void assertFailedOnce(const char* file, int line, const char* message);
}  // namespace vx::detail
