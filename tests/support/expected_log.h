// Holds every log line a test causes and fails the test on any line it did not
// declare with `expectLine`, so a diagnostic nobody asked for never goes by
// unseen. Lines still reach stderr, where a test can read them too.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/log.h"

namespace testsupport {

class ExpectedLog {
public:
    ExpectedLog()
        : capture_([this](const vx::LogLine& line) {
              lines_.push_back(line);
              std::fprintf(line.category == vx::kConsole.name ? stdout : stderr, "%s\n", line.text.c_str());
          }) {}
    ~ExpectedLog() {
        if (checkedByTheTest_) return;
        for (const vx::LogLine& line : lines_)
            if (line.category != vx::kConsole.name && !expected(line.text)) ADD_FAILURE() << "unexpected log line (" << line.category << "): " << line.text;
    }
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    // Lines containing `fragment` are part of what the test is about.
    void expectLine(std::string fragment) { fragments_.push_back(std::move(fragment)); }
    // The test reads stderr itself and checks every line there.
    void checkedByTheTest() { checkedByTheTest_ = true; }
    const std::vector<vx::LogLine>& lines() const { return lines_; }

private:
    bool expected(const std::string& text) const {
        for (const std::string& fragment : fragments_)
            if (text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<vx::LogLine> lines_;
    std::vector<std::string> fragments_;
    bool checkedByTheTest_ = false;
    vx::LogCapture capture_;  // last: ends first, before the lines it fills
};

}  // namespace testsupport
