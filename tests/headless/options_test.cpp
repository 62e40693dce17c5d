/*
 * Checks how command line arguments become either Options or an OptionsError. A full headless
 * command line is accepted, incomplete or malformed ones are refused, and asking for help lifts
 * the other demands.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Options, HeadlessNeedsAScriptAndEveryValueIsChecked) {
    auto ok = parseOptions({"--headless", "--docs", "d", "--script", "s.txt", "--seed", "42"});
    ASSERT_TRUE(std::holds_alternative<Options>(ok));
    EXPECT_TRUE(std::get<Options>(ok).headless);
    EXPECT_EQ(*std::get<Options>(ok).seed, 42u);

    // Each entry breaks one rule: a script and headless need each other, a seed must be a whole
    // non-negative number to its last character, and an empty script name counts as none.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},
        {"--script", "s"},
        {"--docs"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--fly"},
        {"--headless", "--script", ""},
    };
    for (const auto& args : bad) EXPECT_TRUE(std::holds_alternative<OptionsError>(parseOptions(args))) << args[0];
}

TEST(Options, HelpNeedsNothingElse) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help"}}) {
        auto parsed = parseOptions(args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << args[0];
        EXPECT_TRUE(std::get<Options>(parsed).help);
    }
}

}  // namespace
}  // namespace app
