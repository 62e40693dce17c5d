// The one place every message goes: one line per event, each with a category
// ("storage", "scenes", "audio", ...) that the log prints before it
// ("timers: a timer needs a function; none started"). Diagnostics go to
// stderr, the debug console's lines (category kConsole) to stdout, unless a
// capture is in place, as in the tests, which fail on a diagnostic they did not
// expect. Safe to call from any thread (the sound device's included).
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vx {

// A line's category. Its name comes first on the printed line, unless the
// category is `unprefixed`: for a message that begins with its own subject
// (a file, a floor, a function) or must read exactly as a tool prints it.
struct LogCategory {
    constexpr LogCategory(const char* name_) : name(name_) {}
    constexpr LogCategory(std::string_view name_, bool prefixed_ = true) : name(name_), prefixed(prefixed_) {}
    std::string_view name;
    bool prefixed = true;
};
constexpr LogCategory unprefixed(std::string_view name) { return LogCategory(name, false); }

// What the game tells its debug console: not a diagnostic, printed as it is.
inline constexpr LogCategory kConsole = unprefixed("console");

struct LogLine {
    std::string category;
    std::string text;  // as printed, its category first if it has one
};

// Writes one line (`message` without its newline).
void log(LogCategory category, std::string_view message);
// printf-style, for the many messages that format numbers.
void logf(LogCategory category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Stream-style: `LogStream("storage") << "cannot read " << path;` writes when it ends.
class LogStream {
public:
    explicit LogStream(LogCategory category) : name_(category.name), prefixed_(category.prefixed) {}
    ~LogStream() { log(LogCategory(name_, prefixed_), text_.str()); }
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;

    template <class T>
    LogStream& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

private:
    std::string name_;
    bool prefixed_;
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

// A programming error (the game's: a runtime module used before it is
// started): stops a debug or test build at once, and in a player's build is
// logged once per place and then ignored, so the caller's harmless fallback
// runs. A call into the engine that is misused (a timer with no function, an
// insert into a non-group, ...) is not one: in every build it logs its line
// and does the safe thing, and a test declares that line.
// kAssertsStop says which of the two this build does (tests of either skip in the other).
#if defined(NDEBUG) && !defined(VX_CHECKS)
namespace vx {
inline constexpr bool kAssertsStop = false;
}
#define VX_ASSERT(condition, message)                                                  \
    do {                                                                               \
        if (!(condition)) ::vx::detail::assertFailedOnce(__FILE__, __LINE__, message); \
    } while (0)
#else
namespace vx {
inline constexpr bool kAssertsStop = true;
}
#define VX_ASSERT(condition, message)                                              \
    do {                                                                           \
        if (!(condition)) ::vx::detail::assertFailed(__FILE__, __LINE__, message); \
    } while (0)
#endif

namespace vx::detail {
[[noreturn]] void assertFailed(const char* file, int line, const char* message);
void assertFailedOnce(const char* file, int line, const char* message);
}  // namespace vx::detail
