// Small builders the front-end scenes share: named shapes and texts in the
// root content group, the invisible twins that take the taps on the display
// stage, and the white sheets that open and close the front-end scenes.
#pragma once
#include <optional>
#include <string>

#include "engine/engine.h"

namespace game {

class Game;

// A scene's leave guard: 1 once its module has loaded, 2 once an exit has
// claimed the scene change, cleared when the scene is destroyed. Only the
// first exit to claim it changes the scene.
class LeaveGuard {
public:
    LeaveGuard() : value_(1) {}
    bool claim() {
        if (value_ != 1) return false;
        value_ = 2;
        return true;
    }
    void clear() { value_.reset(); }
    std::optional<int> value() const { return value_; }

private:
    std::optional<int> value_;
};

inline constexpr vx::Color kGrey{0.3f, 0.3f, 0.3f, 1};
inline constexpr const char* kMenuFont = "vornelfont.ttf";

// A rectangle on top of the root content group; no fill leaves the display's white.
vx::ObjectId contentRect(Game& game, const char* name, float x, float y, float w, float h,
                         std::optional<vx::Color> fill = std::nullopt);
// A text in the game font on top of the root content group.
vx::ObjectId contentText(Game& game, const char* name, const std::string& text, float x, float y, float size,
                         vx::Color fill = kGrey);

// The tap-taking twin of a text: the same text on the display stage, hidden and
// hit-testable. Texts are measured only where they are drawn, so the twin
// carries a box of its own: about 0.6 of the size per character, one size per line.
vx::ObjectId twinText(Game& game, const char* name, const std::string& text, float x, float y, float size);
// The tap-taking twin of an icon: a rectangle over it on the display stage,
// fill alpha 0 and hidden, so that its hit-testability alone decides whether
// it takes a tap.
vx::ObjectId twinRect(Game& game, const char* name, float x, float y, float w, float h, vx::Color fill);

// Setters that skip an object already removed.
void setVisible(vx::Display& display, vx::ObjectId id, bool visible);
void setHitTestable(vx::Display& display, vx::ObjectId id, bool hitTestable);
void setAlpha(vx::Display& display, vx::ObjectId id, float alpha);

// A white sheet over everything in the root content group that collapses
// about its centre line in `ms` and then removes itself.
void whiteReveal(Game& game, float centreY, double ms = 1000);
// A white 1000 x 10 strip at (160, 450) that grows over the screen; the caller removes it.
vx::ObjectId exitWipe(Game& game);
// The same strip grown over the screen at once; the caller removes it.
vx::ObjectId whiteStripCover(Game& game);
// A white 1000 x 1000 sheet centred at (160, 160); the caller removes it.
vx::ObjectId whiteCover(Game& game);

}  // namespace game
