// Small builders the front end's scenes and the stage room share: named
// shapes and texts in the root content group, and the invisible twins that
// take the taps on the display stage.
#pragma once
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/runtime/feel.h"

namespace game {

class Game;

inline constexpr vx::Color kGrey = kDarkGrey;  // the menu's name for the game's grey

// A rectangle on top of the root content group; no fill leaves the display's white.
vx::ObjectId contentRect(Game& game, const char* name, float x, float y, float w, float h,
                         std::optional<vx::Color> fill = std::nullopt);
// A text in the game font on top of the root content group.
vx::ObjectId contentText(Game& game, const char* name, const std::string& text, float x, float y, float size,
                         vx::Color fill = kGrey);

// The tap-taking twin of a text: the same text on the display stage, hidden and hit-testable.
vx::ObjectId twinText(Game& game, const char* name, const std::string& text, float x, float y, float size);
// The tap-taking twin of an icon: a rectangle over it on the display stage,
// fill alpha 0 and hidden, so that its hit-testability alone decides whether
// it takes a tap.
vx::ObjectId twinRect(Game& game, const char* name, float x, float y, float w, float h, vx::Color fill);

// Setters that skip an object already removed.
void setVisible(vx::Display& display, vx::ObjectId id, bool visible);
void setHitTestable(vx::Display& display, vx::ObjectId id, bool hitTestable);
void setAlpha(vx::Display& display, vx::ObjectId id, float alpha);

}  // namespace game
