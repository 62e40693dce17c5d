// "Floor 5": two tall platforms leave a shaft in the middle.
#include "game/floors/Levels/Levels.h"

namespace game {

LevelRecord Level4Record() {
    LevelRecord r = climbLevel(4);
    r.start = {165, 500};
    r.respawn = {165, 490};
    r.objects = {
        platform("platform1", {250, 500}, {330, 340}),
        platform("platform2", {250, 500}, {0, 340}),
        gatePart("gate", {10, 40}, {280, 70}),
        gatePart("gate2", {10, 40}, {260, 70}),
        gatePart("gate3", {40, 10}, {270, 60}),
        spike("spike2", {10, 3}, {130, 140}),
        spike("spike3", {10, 3}, {200, 100}),
        spike("spike4", {10, 3}, {130, 380}),
        spike("spike5", {10, 3}, {200, 250}),
    };
    r.gateCentre = {270, 70};
    r.diamond = {40, 30};
    return r;
}

}  // namespace game
