/*
 * Keeps the log of the running test and turns each line nobody accounted for into a test failure.
 * The listener creates a log as a test starts, the capture fills it from whichever thread logs,
 * and the test declares fragments or takes lines meanwhile. When the test ends, the listener
 * reports what is left and destroys the log. The mutex guards all the lists, and
 * `checkEveryTestsLog` must run before the tests do.
 */
#include "tests/support/expected_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testsupport {
namespace {

// Null between tests, which is how `expectedLog` knows it was called outside one.
std::unique_ptr<ExpectedLog>& current() {
    static std::unique_ptr<ExpectedLog> log;
    return log;
}

// Gives each test a fresh log and fails it, once it has ended, on every line it did not declare.
class LogChecker : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { current() = std::make_unique<ExpectedLog>(); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const vx::LogLine& line : current()->undeclared())
            ADD_FAILURE() << "unexpected log line (" << line.category << "): " << line.text;
        current().reset();
    }
};

}  // namespace

ExpectedLog::ExpectedLog()
    : capture_([this](const vx::LogLine& line) {
          {
              // The two lists grow under one lock so that an index means the same line in both.
              // Printing waits until the lock is released.
              std::lock_guard lock(mutex_);
              lines_.push_back(line);
              taken_.push_back(false);
          }
          std::fprintf(line.category == vx::kConsole.name ? stdout : stderr, "%s\n", line.text.c_str());
      }) {}

void ExpectedLog::expectLine(std::string fragment) {
    std::lock_guard lock(mutex_);
    fragments_.push_back(std::move(fragment));
}

void ExpectedLog::checkedByTheTest() {
    std::lock_guard lock(mutex_);
    checkedByTheTest_ = true;
}

std::size_t ExpectedLog::lineCount() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

std::vector<vx::LogLine> ExpectedLog::takeLines(std::size_t from) {
    std::lock_guard lock(mutex_);
    std::vector<vx::LogLine> taken;
    for (std::size_t i = from; i < lines_.size(); ++i) {
        taken.push_back(lines_[i]);
        // Taken lines are only marked, never removed, so positions from `lineCount` stay valid.
        taken_[i] = true;
    }
    return taken;
}

std::vector<vx::LogLine> ExpectedLog::undeclared() const {
    std::lock_guard lock(mutex_);
    std::vector<vx::LogLine> found;
    if (checkedByTheTest_) return found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const vx::LogLine& line = lines_[i];
        // Console lines are ordinary output and need no declaring. For the rest, one fragment
        // covers every line containing it.
        if (taken_[i] || line.category == vx::kConsole.name) continue;
        bool declared = false;
        for (const std::string& fragment : fragments_)
            declared = declared || line.text.find(fragment) != std::string::npos;
        if (!declared) found.push_back(line);
    }
    return found;
}

ExpectedLog& expectedLog() {
    if (!current()) {
        std::fprintf(stderr, "expectedLog() used outside a test\n");
        std::abort();
    }
    return *current();
}

// GoogleTest takes ownership of the listener and deletes it.
void checkEveryTestsLog() { testing::UnitTest::GetInstance()->listeners().Append(new LogChecker); }

}  // namespace testsupport
