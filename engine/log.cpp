/*
 * Sends each message through one process-wide channel, to the installed sink or else to stdout or
 * stderr. logf() formats its text and passes it to log(), which takes the channel's mutex;
 * captures swap the sink under the same mutex. That mutex is not recursive, so nothing that holds
 * it may log.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace vx {
namespace {

// The process's diagnostics channel, like stderr itself: the one shared thing here.
struct Channel {
    std::mutex mutex;
    std::function<void(const LogLine&)> sink;
    // Places already reported, by file and line.
    std::set<std::pair<std::string, int>> assertsSeen;
};

Channel& channel() {
    static Channel instance;
    return instance;
}

}  // namespace

void log(LogCategory category, std::string_view message) {
    LogLine line{std::string(category.name), {}};
    if (category.prefixed) line.text.append(category.name).append(": ");
    line.text.append(message);
    Channel& c = channel();
    std::lock_guard lock(c.mutex);
    if (c.sink) {
        // Runs with the mutex held: lines reach the sink one at a time, and a sink must not log.
        c.sink(line);
        return;
    }
    std::fprintf(line.category == kConsole.name ? stdout : stderr, "%s\n", line.text.c_str());
}

void logf(LogCategory category, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves `args` for the real
    // formatting.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One more for the terminating zero: "abc" measures 3 and needs 4. A formatting error measures
    // negative and yields an empty line.
    std::vector<char> text(std::size_t(std::max(size, 0)) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    std::string_view line(text.data(), std::size_t(std::max(size, 0)));
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    log(category, line);
}

LogCapture::LogCapture(std::function<void(const LogLine&)> sink) {
    Channel& c = channel();
    std::lock_guard lock(c.mutex);
    // Nested captures must end in reverse order, as each puts back the sink it found.
    previous_ = std::exchange(c.sink, std::move(sink));
}

LogCapture::~LogCapture() {
    Channel& c = channel();
    std::lock_guard lock(c.mutex);
    c.sink = std::move(previous_);
}

namespace detail {

void assertFailed(const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s:%d: programming error: %s\n", file, line, message);
    std::abort();
}

void assertFailedOnce(const char* file, int line, const char* message) {
    {
        Channel& c = channel();
        std::lock_guard lock(c.mutex);
        // The block ends before logf(), which locks the same mutex.
        if (!c.assertsSeen.insert({file, line}).second) return;
    }
    logf(unprefixed("assert"), "%s:%d: programming error: %s", file, line, message);
}

}  // namespace detail
}  // namespace vx
