// The log of the test now running. Every test binary's main (test_main.cpp)
// holds every log line a test causes and fails the test on any line it did not
// declare with `expectLine`, so a diagnostic nobody asked for never goes by
// unseen. Lines still reach stderr, where a test can read them too.
#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace testsupport {

class ExpectedLog {
public:
    ExpectedLog();
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    // Lines containing `fragment` are part of what the test is about.
    void expectLine(std::string fragment);
    // The test reads stderr itself and checks every line there.
    void checkedByTheTest();
    std::size_t lineCount() const;
    // The lines from the `from`th on, handed to the test to check them itself
    // (their number, their exact text): no fragment needs to declare them.
    std::vector<vx::LogLine> takeLines(std::size_t from);
    // The lines neither taken nor declared by a fragment, unless the test
    // checks them all itself.
    std::vector<vx::LogLine> undeclared() const;

private:
    mutable std::mutex mutex_;  // the sound device's thread logs too
    std::vector<vx::LogLine> lines_;
    std::vector<bool> taken_;  // one per line
    std::vector<std::string> fragments_;
    bool checkedByTheTest_ = false;
    vx::LogCapture capture_;  // last: ends first, before the lines it fills
};

// The running test's log; only valid inside a test (its fixture included).
ExpectedLog& expectedLog();

// Declares a line of the running test: see ExpectedLog::expectLine.
inline void expectLogLine(std::string fragment) { expectedLog().expectLine(std::move(fragment)); }

// The lines `fn` logs, as printed, taken: the test checks them itself.
template <class Fn>
std::vector<std::string> linesLoggedBy(Fn&& fn) {
    ExpectedLog& log = expectedLog();
    const std::size_t from = log.lineCount();
    fn();
    std::vector<std::string> texts;
    for (const vx::LogLine& line : log.takeLines(from)) texts.push_back(line.text);
    return texts;
}

// Gives every test from here on its own log, checked when the test ends.
void checkEveryTestsLog();

}  // namespace testsupport
