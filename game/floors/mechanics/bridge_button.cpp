/*
 * Turns a bridge button's positions into two tween lists for one push button. The press sinks the
 * button and opens the bridge; the return, run on death, closes the bridge and raises the button
 * at its own pace.
 */
#include "game/floors/mechanics/bridge_button.h"

#include "game/floors/mechanics/push_button.h"

namespace game {
namespace {

constexpr double kButtonSinkMs = 200;
constexpr double kBridgeSlideMs = 1000;  // both ways

}  // namespace

MechanicFactory bridgeButton(const BridgeButton& p) {
    ButtonTweens press{{p.button, Axis::Y, p.buttonDownY, kButtonSinkMs}};
    ButtonTweens slideBack = tweensOf(p.bridge, Axis::X, p.closedX, kBridgeSlideMs);
    for (const ButtonTween& slide : tweensOf(p.bridge, Axis::X, p.openX, kBridgeSlideMs)) press.push_back(slide);
    slideBack.push_back({p.button, Axis::Y, p.buttonUpY, p.buttonReturnMs});
    return pushButton({p.button, press, ButtonReturn::onDeath(slideBack), true});
}

}  // namespace game
