/*
 * Refuses, with a log line, addresses that are not web pages before they reach the backend's
 * opener, answers ad start-up locally and draws random integers from one shared generator, so each
 * draw shifts the ones after it.
 */
#include "engine/platform.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/log.h"
#include "engine/quoted.h"

namespace vx {
namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char c) {
               return p == std::tolower(static_cast<unsigned char>(c));
           });
}

// Only web pages are handed to the browser: other schemes could start apps or open local files.
bool isWebAddress(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

}  // namespace

void LocalAdService::init(const std::string& appKey, bool testMode, bool userConsent,
                          std::function<void(const AdEvent&)> listener) {
    ++initCalls;
    initTestMode = testMode;
    initUserConsent = userConsent;
    initHadKey = !appKey.empty();
    // Runs before init returns, so the caller must be ready for it by then.
    if (listener) listener(AdEvent{.phase = "init", .type = "", .isError = false, .response = ""});
}

Platform::Platform() : ads_(std::make_unique<LocalAdService>()) {}

void Platform::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        LogStream("platform") << "not opening " << quoted(url) << ": only http and https addresses are opened";
        return;
    }
    openedUrls.push_back(url);
    if (urlOpener) urlOpener(url);
}

int Platform::random(int low, int high) {
    // std::uniform_int_distribution needs low <= high; random(6, 1) draws from 1 to 6.
    if (low > high) {
        LogStream("platform") << "random(" << low << ", " << high << ") has its bounds reversed; swapping them";
        std::swap(low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

}  // namespace vx
