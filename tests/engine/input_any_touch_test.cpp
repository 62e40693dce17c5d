/*
 * Checks that an observer added with onAnyTouch hears of touches wherever they land, even when an
 * object's listener claims them, and hears nothing more once removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"

namespace vx {
namespace {

struct AnyTouch : ::testing::Test {
    Display display;
    Input input{display};
    std::vector<std::string> seen;

    // Queues and dispatches in one go, so what the observer saw can be checked right after the
    // call.
    void touch(TouchPhase phase, int id, float x, float y) {
        input.queueTouch(phase, id, x, y);
        input.dispatchQueued();
    }
    ListenerId observe() {
        return input.onAnyTouch([this](const TouchEvent& e) {
            seen.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(e.id));
        });
    }
};

TEST_F(AnyTouch, SeesEveryPhaseWhereverItLandsEvenWhenClaimed) {
    ObjectId zone = display.newRect({}, 50, 50, 20, 20);
    display.get(zone)->hitTestable = true;
    input.onTouch(zone, [](const TouchEvent&) { return true; });
    input.setMultitouch(true);
    observe();
    touch(TouchPhase::Began, 1, 50, 50);
    touch(TouchPhase::Moved, 1, 300, 300);
    touch(TouchPhase::Ended, 1, 300, 300);
    touch(TouchPhase::Began, 2, 200, 200);
    // Touch 1 has already ended here and touch 2 is still down, so the cancel yields one
    // "cancelled" line, for touch 2, with no touch event queued by hand.
    input.queueCancelAll();
    input.dispatchQueued();
    EXPECT_EQ(seen, (std::vector<std::string>{"began 1", "moved 1", "ended 1", "began 2", "cancelled 2"}));
}

TEST_F(AnyTouch, RemovedObserverSeesNothingMore) {
    ListenerId id = observe();
    touch(TouchPhase::Began, 1, 10, 10);
    input.remove(id);
    touch(TouchPhase::Ended, 1, 10, 10);
    EXPECT_EQ(seen, std::vector<std::string>{"began 1"});
}

}  // namespace
}  // namespace vx
