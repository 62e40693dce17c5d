/*
 * Feeds argument lists to parseOptions and checks whether Options or an OptionsError comes back.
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
    // 2^64 - 1 is the largest seed that fits; one more, in the list below, must be refused, not
    // wrapped to 0.
    auto largest = parseOptions({"--seed", "18446744073709551615"});
    ASSERT_TRUE(std::holds_alternative<Options>(largest));
    EXPECT_EQ(*std::get<Options>(largest).seed, UINT64_MAX);

    // A script and headless mode need each other: either alone is refused, and an empty script
    // name does not count.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},    {"--script", "s"},
        {"--docs"},        {"--seed", "-1"},
        {"--seed", "12x"}, {"--seed", "18446744073709551616"},
        {"--fly"},         {"--headless", "--script", ""},
    };
    for (const auto& args : bad) EXPECT_TRUE(std::holds_alternative<OptionsError>(parseOptions(args))) << args[0];
}

TEST(Options, HelpNeedsNothingElse) {
    // With --headless alone refused above, the third list shows that --help lifts the need for a
    // script.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help"}}) {
        auto parsed = parseOptions(args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << args[0];
        EXPECT_TRUE(std::get<Options>(parsed).help);
    }
}

}  // namespace
}  // namespace app
