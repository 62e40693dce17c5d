// The climb's floors from "Floor 6" to the "Top Floor" as a player sees them
// built: the label, every object in drawing order, and something to die on.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/floors/floor_names.h"

namespace floortest {

// Describes the climb floors as plain rows of expected data for parameterised tests. climbFloors()
// builds the whole table in floor order, joining runs of names that several floors share with the
// names special to one floor. climbFloors(first, last) cuts a stretch out of that table by scene
// number, relying on the rows' positions. A test such as FireFloors then enters a row's scene and
// puts the square on its deadly object. The table is built anew on each call, so callers share no
// state.
struct ClimbFloor {
    // The number in the label is one higher than the number in the scene: "Levels.Level5" is
    // "Floor 6" and "Levels.Level48" is "Floor 49". The last row breaks the pattern, as
    // "Levels.Level49" is the "Top Floor", so the label can't be worked out from the scene number
    // alone.
    std::string scene, label;
    // Earlier names are drawn under later ones, so the order matters as much as the names. Floor
    // 18 lists its spikes before "platform1", which is why the spike inside that platform is
    // covered by it.
    Names drawingOrder;
    // Must be the name of an object that exists in this row's scene and kills on contact, because
    // FireFloors teleports the square onto it and expects the square gone two frames later. It is
    // a spike or a piece of lava, except on Floors 39 and 40, where it is a side wall.
    std::string deadly;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClimbFloor. Without it a failing parameter would be printed as raw bytes. It is inline because
// the header may be included by several test sources.
inline void PrintTo(const ClimbFloor& f, std::ostream* os) { *os << f.scene; }

// "lava", "lava2", ... "lavaN".
inline Names lavas(int n) { return concat({{"lava"}, numbered("lava", 2, n)}); }

// "Levels.Level5" ("Floor 6") to "Levels.Level49" (the "Top Floor"), in order.
inline std::vector<ClimbFloor> climbFloors() {
    // The opening of every row up to Floor 22, and of Floor 34 again. Floors 23 to 28 and 31 to 32
    // put kLavaFirst after the same frame, and other rows start from kDeadlyFrame, so a change
    // here leaves those alone.
    const Names frameThenSquare = concat({kFrame, kSquareFirst});
    // Used on Floors 15 to 20, each time after kGate, so this platform is drawn over the gate.
    // That is why Floor 16 jumps from "platform1U" to "platform3" ahead of the gate: its second
    // platform comes later. Folding the pair into the run of platforms would change the expected
    // order.
    const Names gatePlatform{"platform2", "platform2U"};
    // For the floors with all four zones: 23 and 26 to 30. Floor 24 has three and Floor 25 only
    // "water" and "water3", so those two rows spell out their own.
    const Names fourZones{"water", "water2", "water3", "water4"};
    // Shared by the building world's rows from Floor 42 to Floor 49. The run stops at 5 because
    // "spike6", where such a floor has one, is drawn later than the higher numbers.
    const Names spikes2To5 = numbered("spike", 2, 5);
    // Sixteen names, 2 to 5 and 7 to 18, shared by Floors 44 and 45. "spike6" is left for the rows
    // to add, since it comes last among the spikes on both: right after "spike18" on Floor 44, but
    // after "spike19" on Floor 45.
    const Names floor44Spikes = concat({spikes2To5, numbered("spike", 7, 18)});
    // One row for each scene number from 5 to 49, in order and without gaps, 45 in all. The other
    // overload finds rows by position, so a row left out, doubled or moved would hand its callers
    // the wrong floors. Gaps inside a row are part of the data: Floor 35 has no "lava3" but has a
    // "platform33" between its third and fourth platforms, and Floor 32's spikes start at 4.
    return {
        // The first world.
        {"Levels.Level5", "Floor 6", concat({frameThenSquare, numbered("platform", 1, 9, true), kGate, {"spike2", "spike3"}, kEnd}),
         "spike3"},
        {"Levels.Level6", "Floor 7",
         concat({frameThenSquare, numbered("platform", 1, 3, true), kGate, numbered("spike", 2, 6), {"Darkness1", "Darkness2"},
                 kEnd}),
         "spike6"},
        {"Levels.Level7", "Floor 8", concat({frameThenSquare, {"platform1", "platform2"}, kGate, numbered("spike", 2, 5), kEnd}),
         "spike2"},
        {"Levels.Level8", "Floor 9", concat({frameThenSquare, {"platform1"}, kGate, numbered("spike", 2, 11), kEnd}), "spike9"},
        {"Levels.Level9", "Floor 10", concat({frameThenSquare, numbered("platform", 1, 9, true), kGate, numbered("spike", 2, 17), kEnd}),
         "spike17"},
        // The yellow world.
        {"Levels.Level10", "Floor 11", concat({frameThenSquare, {"platform1"}, kGate, numbered("spike", 1, 11), kEnd}), "spike6"},
        {"Levels.Level11", "Floor 12", concat({frameThenSquare, {"platform1"}, kGate, numbered("spike", 1, 8), kEnd}), "spike8"},
        {"Levels.Level12", "Floor 13",
         concat({frameThenSquare, {"platform1", "platform2", "platform3", "platform3U"}, kGate, numbered("spike", 1, 17), kEnd}),
         "spike11"},
        {"Levels.Level13", "Floor 14", concat({frameThenSquare, numbered("spike", 1, 8), {"platform1"}, kGate, {"button"}, kEnd}),
         "spike7"},
        {"Levels.Level14", "Floor 15", concat({frameThenSquare, numbered("spike", 1, 8), {"platform1"}, kGate, gatePlatform, kEnd}),
         "spike7"},
        {"Levels.Level15", "Floor 16",
         concat({frameThenSquare, numbered("spike", 1, 4), {"platform1", "platform1U"}, numbered("platform", 3, 9, true), kGate,
                 gatePlatform, kEnd}),
         "spike3"},
        {"Levels.Level16", "Floor 17",
         concat({frameThenSquare, numbered("spike", 1, 17), {"platform1", "platform3", "platform4"}, kGate, gatePlatform, kEnd}),
         "spike16"},
        {"Levels.Level17", "Floor 18",
         concat({frameThenSquare, numbered("spike", 1, 17), {"platform1", "platform1U"}, kGate, gatePlatform, kEnd}), "spike17"},
        {"Levels.Level18", "Floor 19",
         concat({frameThenSquare, numbered("spike", 1, 17), {"platform1", "platform1U"}, kGate, gatePlatform, kEnd}), "spike7"},
        {"Levels.Level19", "Floor 20", concat({frameThenSquare, {"spike", "spike2"}, kGate, gatePlatform, kEnd}), "spike2"},
        // The water world.
        {"Levels.Level20", "Floor 21",
         concat({frameThenSquare, {"water", "platform1", "platform2"}, kGate, numbered("spike", 2, 5), kEnd}), "spike3"},
        {"Levels.Level21", "Floor 22",
         concat({frameThenSquare, {"water", "platform1", "platform2", "platform3"}, kGate, numbered("spike", 2, 5), kEnd}),
         "spike5"},
        {"Levels.Level22", "Floor 23",
         concat({kFrame, kLavaFirst, fourZones, {"spike2", "spike3", "platform1"}, kGate, kEnd}), "lava"},
        {"Levels.Level23", "Floor 24",
         concat({kFrame, kLavaFirst, {"water", "water2", "water3"}, numbered("spike", 2, 11),
                 {"platform1", "platform2", "platform3", "platform3U"}, kGate, kEnd}),
         "spike8"},
        {"Levels.Level24", "Floor 25",
         concat({kFrame, kLavaFirst, {"water", "water3"}, numbered("spike", 2, 11), {"platform1"}, kGate, kEnd}),
         "spike11"},
        {"Levels.Level25", "Floor 26",
         concat({kFrame, kLavaFirst, fourZones, {"spike2", "spike3", "platform1"}, kGate, kEnd}), "spike2"},
        {"Levels.Level26", "Floor 27",
         concat({kFrame, kLavaFirst, fourZones, numbered("spike", 2, 4), {"platform1", "platform1U", "platform2"}, kGate,
                 kEnd}),
         "spike4"},
        {"Levels.Level27", "Floor 28",
         concat({kFrame, kLavaFirst, fourZones, numbered("spike", 2, 7),
                 {"platform1", "platform1U", "platform2", "platform3", "platform4", "platform4U", "button"}, kGate,
                 kEnd}),
         "spike6"},
        {"Levels.Level28", "Floor 29",
         concat({kDeadlyFrame, kLavaFirst, fourZones, {"platform1", "platform1U", "lava2", "platform3", "lava3"}, kGate,
                 kEnd}),
         "lava2"},
        {"Levels.Level29", "Floor 30",
         concat({kDeadlyFrame, kLavaFirst, fourZones, {"platform1", "platform1U", "lava2", "platform3", "lava3"}, kGate,
                 kEnd}),
         "lava3"},
        // The fire world.
        {"Levels.Level30", "Floor 31",
         concat({kFrame, kLavaFirst, numbered("spike", 2, 14),
                 {"platform1", "platform1U", "platform2", "platform3", "platform4", "platform4U"}, kGate, kEnd}),
         "lava"},
        {"Levels.Level31", "Floor 32",
         concat({kFrame, kLavaFirst, numbered("spike", 4, 9), {"button"}, numbered("spike", 10, 14),
                 numbered("platform", 1, 1, true), {"platform2", "platform3"}, numbered("platform", 4, 5, true), kGate,
                 kEnd}),
         "spike5"},
        {"Levels.Level32", "Floor 33",
         concat({kDeadlyFrame, kLavaFirst, {"spike4"}, numbered("platform", 1, 10, true), kGate, kEnd}), "lava"},
        {"Levels.Level33", "Floor 34",
         concat({frameThenSquare, numbered("platform", 1, 9, true), kGate, numbered("spike", 2, 4), lavas(7), kEnd}), "lava4"},
        {"Levels.Level34", "Floor 35",
         concat({kDeadlyFrame, kSquareFirst, numbered("platform", 1, 3, true), {"platform33", "platform33U"},
                 numbered("platform", 4, 9, true), kGate, numbered("spike", 2, 4),
                 {"lava", "lava2", "lava4", "lava5", "lava6", "lava7"}, kEnd}),
         "spike3"},
        {"Levels.Level35", "Floor 36",
         concat({kDeadlyFrame, kSquareFirst, {"platform1", "platform1U"}, numbered("platform", 2, 9), kGate, lavas(8),
                 kEnd}),
         "lava2"},
        {"Levels.Level36", "Floor 37",
         concat({kDeadlyFrame, kSquareFirst, {"platform1", "platform1U"}, numbered("platform", 2, 4), kGate, lavas(5),
                 kEnd}),
         "lava4"},
        {"Levels.Level37", "Floor 38",
         concat({kDeadlyFrame, kSquareFirst, {"platform1", "platform1U"}, numbered("platform", 2, 4), kGate,
                 {"lava", "lava3", "lava5"}, kEnd}),
         "lava3"},
        {"Levels.Level38", "Floor 39",
         concat({kDeadlyFrame, kSquareFirst, numbered("platform", 1, 9, true), kGate, lavas(4), kEnd}), "wallRight"},
        {"Levels.Level39", "Floor 40",
         concat({kDeadlyFrame, kSquareFirst, numbered("platform", 1, 9, true), kGate,
                 {"lava", "lava2", "lava5", "lava6", "lava7", "lava8"}, kEnd}),
         "wallLeft"},
        // The building world.
        {"Levels.Level40", "Floor 41",
         concat({kDeadlyFrame, {"player", "box", "house2"}, numbered("window", 12, 53), numbered("spike", 2, 6),
                 numbered("platform", 1, 3, true), kGate, kEnd}),
         "spike2"},
        {"Levels.Level41", "Floor 42",
         concat({kDeadlyFrame, {"player", "box", "house2"}, numbered("window", 12, 65), spikes2To5,
                 numbered("spike", 7, 14), {"spike6"}, numbered("platform", 1, 2, true), kGate, {"Texten2"}, kEnd}),
         "spike12"},
        {"Levels.Level42", "Floor 43",
         concat({kDeadlyFrame, {"player", "box", "house", "houseU", "house2"}, numbered("window", 12, 65), spikes2To5,
                 numbered("spike", 7, 15), {"spike6"}, numbered("platform", 1, 2, true), kGate, {"Texten2"}, kEnd}),
         "spike12"},
        {"Levels.Level43", "Floor 44",
         concat({kDeadlyFrame, {"player", "box", "house", "houseU", "house2"}, floor44Spikes, {"spike6"},
                 numbered("platform", 1, 1, true), kGate, kEnd}),
         "spike12"},
        {"Levels.Level44", "Floor 45",
         concat({kDeadlyFrame, {"player", "box", "house", "houseU", "house2"}, floor44Spikes, {"spike19", "spike6"},
                 numbered("platform", 1, 1, true), kGate, kEnd}),
         "spike13"},
        {"Levels.Level45", "Floor 46",
         concat({kDeadlyFrame, {"player", "box", "house2"}, spikes2To5, numbered("spike", 7, 28),
                 {"house", "houseU", "spike6"}, numbered("platform", 1, 1, true), kGate, kEnd}),
         "spike13"},
        {"Levels.Level46", "Floor 47",
         concat({kDeadlyFrame, {"player", "box", "house2"}, numbered("window", 12, 20), spikes2To5,
                 numbered("spike", 7, 12), numbered("platform", 1, 1, true), kGate, kEnd}),
         "spike3"},
        {"Levels.Level47", "Floor 48",
         concat({kFrame, {"player", "box"}, numbered("spike", 13, 17), {"house2", "house2U", "house", "houseU"},
                 numbered("window", 12, 29), spikes2To5, numbered("spike", 7, 12), numbered("platform", 1, 1, true),
                 kGate, kEnd}),
         "spike3"},
        {"Levels.Level48", "Floor 49",
         concat({kFrame, {"player", "box", "house2"}, numbered("window", 12, 65), spikes2To5, numbered("spike", 7, 14),
                 {"spike6"}, kGate, {"Texten2"}, kEnd}),
         "spike7"},
        {"Levels.Level49", "Top Floor",
         concat({kFrame, {"player", "box", "platform1", "Button22"}, numbered("spike", 1, 9),
                 {"FloorText", "textP1", "textP2", "lifeCounter", "whiteBox", "quit"}}),
         "spike7"},
    };
}

// The rows of "Levels.Level<first>" to "Levels.Level<last>".
inline std::vector<ClimbFloor> climbFloors(int first, int last) {
    // Kept in a named local because both iterators below must point into the same vector; two
    // separate calls to climbFloors() would give two unrelated ones.
    const std::vector<ClimbFloor> all = climbFloors();
    // The row of scene n sits at index n - 5, and the extra 1 makes last inclusive. For
    // climbFloors(30, 39) the range runs from index 25 up to but not including 35: ten rows, Floor
    // 31 to Floor 40. Nothing checks the arguments, so first must be at least 5, last at most 49,
    // and first no greater than last.
    return {all.begin() + (first - 5), all.begin() + (last - 5) + 1};
}

}  // namespace floortest
