// Platform services: name and version, system-UI and status-bar requests,
// opening web addresses, the advertising service and the one random source.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vx {

struct AdEvent {
    std::string phase;  // "init", "failed", "displayed", "closed", ...
    std::string type;
    bool isError = false;
    std::string response;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void init(const std::string& appKey, bool testMode, bool userConsent,
                      std::function<void(const AdEvent&)> listener) = 0;
    virtual void showInterstitial() = 0;
};

// The desktop stand-in: shows nothing, reports "init" at once, counts requests.
class LocalAdService : public AdService {
public:
    void init(const std::string& appKey, bool testMode, bool userConsent,
              std::function<void(const AdEvent&)> listener) override;
    void showInterstitial() override { ++interstitials; }

    int initCalls = 0;
    bool initTestMode = false, initUserConsent = false;
    bool initHadKey = false;  // the key itself is never kept or shown
    int interstitials = 0;
};

class Platform {
public:
    Platform();

    std::string name = "Desktop";  // "Android", "iOS", ...
    std::string version = "1.0";

    void setSystemUiVisibility(const std::string& mode) { systemUiRequests.push_back(mode); }
    std::vector<std::string> systemUiRequests;
    void hideStatusBar() { statusBarHidden = true; }
    bool statusBarHidden = false;

    // Opens through the backend's browser call; recorded for tests either way.
    void openUrl(const std::string& url);
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;

    AdService& ads() { return *ads_; }
    void setAdService(std::unique_ptr<AdService> service) { ads_ = std::move(service); }

    void seed(std::uint64_t seed) { rng_.seed(seed); }
    int random(int low, int high);  // inclusive

private:
    std::unique_ptr<AdService> ads_;
    std::mt19937_64 rng_{20261227};
};

}  // namespace vx
