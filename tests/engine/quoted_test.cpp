/*
 * Checks printable against a table of inputs and expected results: control characters come out as
 * \x escapes, other bytes unchanged.
 */
#include "engine/quoted.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Printable, ShowsEveryControlByteEscapedAndKeepsTheRest) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and what follows it in the string.
    const struct {
        std::string text, shown;
    } cases[] = {
        {"plain/path.json", "plain/path.json"},
        {"a\0b"s, "a\\x00b"},
        {"tab\there\nline\x7f", "tab\\x09here\\x0aline\\x7f"},
        {"\x1b[2J", "\\x1b[2J"},
        {"csi \xc2\x9b and \xc2\xa0 no-break space", "csi \\xc2\\x9b and \xc2\xa0 no-break space"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown);
}

}  // namespace
}  // namespace vx
