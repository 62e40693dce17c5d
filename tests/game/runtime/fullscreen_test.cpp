/*
 * Checks how a platform version text is turned into a system UI mode, and that the request is made
 * on Android only.
 */
#include "game/runtime/fullscreen.h"

#include "tests/game/runtime/game_fixture.h"

namespace {

struct VersionCase {
    const char* version;
    const char* mode;
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace as
// VersionCase.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.version << '"'; }

class ImmersiveMode : public testing::TestWithParam<VersionCase> {};

TEST_P(ImmersiveMode, FollowsTheLeadingMajorMinor) {
    EXPECT_EQ(game::immersiveModeFor(GetParam().version), GetParam().mode) << GetParam().version;
}

// Versions from 4.4 up give immersiveSticky and lower ones lowProfile. Major and minor compare as
// whole numbers: 4.10 has minor 10 and lies above 4.4. A lone 4 counts as below 4.4, trailing text
// is ignored (4.1a reads as 4.1), and a text without a leading number, or with one too large,
// gives immersiveSticky.
INSTANTIATE_TEST_SUITE_P(Versions, ImmersiveMode,
                         testing::Values(VersionCase{"4.4.2", "immersiveSticky"}, VersionCase{"4.4", "immersiveSticky"},
                                         VersionCase{"4.3", "lowProfile"}, VersionCase{"4.3.1", "lowProfile"},
                                         VersionCase{"4", "lowProfile"}, VersionCase{"2.3.7", "lowProfile"},
                                         VersionCase{"10", "immersiveSticky"}, VersionCase{"12.1", "immersiveSticky"},
                                         VersionCase{"4.10", "immersiveSticky"},
                                         VersionCase{"5-beta", "immersiveSticky"},
                                         VersionCase{"4.4-rc1", "immersiveSticky"}, VersionCase{"4.1a", "lowProfile"},
                                         VersionCase{"R", "immersiveSticky"}, VersionCase{"", "immersiveSticky"},
                                         VersionCase{"99999999999999999999", "immersiveSticky"}),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                             // The index keeps names unique once punctuation becomes underscores:
                             // 4.4-rc1 is named 4_4_rc1_10.
                             return gametest::testName(info.param.version, info.index);
                         });

TEST(Fullscreen, DoesNothingOffAndroid) {
    vx::Platform platform;
    platform.name = "iOS";
    // The same version asks for lowProfile on Android, so the empty list is due to the platform
    // name.
    platform.version = "4.3";
    game::fullscreenNUN(platform);
    EXPECT_TRUE(platform.systemUiRequests.empty());
}

}  // namespace
