// The main of every test binary: GoogleTest, with each test's log checked.
#include <gtest/gtest.h>

#include "tests/support/expected_log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testsupport::checkEveryTestsLog();
    return RUN_ALL_TESTS();
}
