// The bridge button: a push button lying on a bridge (a platform with its
// underside strip) that closes the floor from wall to wall. The first touch
// of a life sinks the button and slides the bridge sideways, opening a way
// down at its far end; every death slides it back and arms the button again.
#pragma once
#include <string>
#include <vector>

#include "game/floors/level_record.h"

namespace game {

struct BridgeButton {
    std::string button;
    std::vector<std::string> bridge;  // the platform and its strip, moved together
    float closedX, openX;             // the bridge's centre
    float buttonUpY, buttonDownY;     // the button's centre, resting and pressed
    double buttonReturnMs;            // how long the button takes to rise after a death
};

MechanicFactory bridgeButton(const BridgeButton& parameters);

}  // namespace game
