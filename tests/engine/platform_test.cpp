/*
 * Checks Platform without a device behind it: ads through the local ad service, web links through
 * a replaceable opener, and random numbers from a seed. The tests build fresh Platform objects,
 * call them, and then read the counters, lists and log lines left behind. Complaints that a call
 * is meant to log are counted with testsupport::linesLoggedBy.
 */
#include "engine/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

TEST(Platform, LocalAdServiceReportsInitAtOnceAndNeverShowsTheKey) {
    Platform platform;
    const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef";
    std::vector<std::string> phases;
    // Both streams are captured around init alone, so printed holds what that call wrote and an
    // empty result shows the key was not echoed.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    platform.ads().init(key, false, false, [&](const AdEvent& e) {
        phases.push_back(e.phase);
        EXPECT_FALSE(e.isError);
    });
    std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // Nothing waits between init and this check, so the listener must have run before init
    // returned.
    EXPECT_EQ(phases, std::vector<std::string>{"init"});
    EXPECT_EQ(printed, "");

    // A cast to a reference throws if the service is of another type, so the checks below cannot
    // read a wrong object.
    auto& local = dynamic_cast<LocalAdService&>(platform.ads());
    EXPECT_EQ(local.initCalls, 1);
    EXPECT_TRUE(local.initHadKey);
    EXPECT_FALSE(local.initTestMode);
    EXPECT_FALSE(local.initUserConsent);
    local.init("", true, true, nullptr);  // no listener: nothing to call
    EXPECT_FALSE(local.initHadKey);
    EXPECT_TRUE(local.initTestMode);
    platform.ads().showInterstitial();
    EXPECT_EQ(local.interstitials, 1);
}

TEST(Platform, OpensOnlyWebAddresses) {
    Platform platform;
    std::vector<std::string> opened;
    platform.urlOpener = [&](const std::string& url) { opened.push_back(url); };
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {{"https://play.google.com/store/apps", true},
                          {"HTTP://example.org", true},
                          {"http://", false},
                          {"", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"market://details?id=x", false},
                          {" https://x.org", false}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // An opened address logs nothing and a refused one logs exactly one line.
        EXPECT_EQ(testsupport::linesLoggedBy([&] { platform.openUrl(c.url); }).size(), c.opens ? 0u : 1u);
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(platform.openedUrls, expected);

    Platform noBrowser;  // no opener set: still recorded
    noBrowser.openUrl("https://example.org");
    EXPECT_EQ(noBrowser.openedUrls, std::vector<std::string>{"https://example.org"});
}

TEST(Platform, RandomIsInclusiveAndRepeatsForASeed) {
    auto draws = [](std::uint64_t seed) {
        Platform p;
        p.seed(seed);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i) v.push_back(p.random(1, 3));
        return v;
    };
    std::vector<int> a = draws(7);
    // With 200 draws over three values, a set of exactly {1, 2, 3} shows that both ends come up
    // and nothing outside them does.
    EXPECT_EQ(std::set<int>(a.begin(), a.end()), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(draws(7), a);
    EXPECT_NE(draws(8), a);

    Platform p, q;  // unseeded platforms start alike too
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.random(0, 1000000), q.random(0, 1000000));
    EXPECT_EQ(p.random(5, 5), 5);
    int r = 0;
    // Reversed bounds cost one log line but still give a number between the two.
    EXPECT_EQ(testsupport::linesLoggedBy([&] { r = p.random(10, -10); }).size(), 1u);
    EXPECT_GE(r, -10);
    EXPECT_LE(r, 10);
}

}  // namespace
}  // namespace vx
