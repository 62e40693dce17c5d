// Lists of level-object names for floor tests, in drawing order.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace floortest {

using Names = std::vector<std::string>;

// stem + from..to ("platform3", …); the first spike is called "spike". With
// strips each name is followed by its underside strip ("platform3U").
inline Names numbered(const std::string& stem, int from, int to, bool withStrips = false) {
    Names names;
    for (int i = from; i <= to; ++i) {
        const std::string name = i == 1 && stem == "spike" ? stem : stem + std::to_string(i);
        names.push_back(name);
        if (withStrips) names.push_back(name + "U");
    }
    return names;
}

inline Names concat(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline const Names kGate{"gate", "gate2", "gate3"};

// The tower frame, drawn first; on floors with deadly walls the roof comes
// after them.
inline const Names kFrame{"BackGround", "wallLeft", "roof", "wallRight", "ground"};
inline const Names kDeadlyFrame{"BackGround", "wallLeft", "wallRight", "roof", "ground"};
// The square and the template's box, after the frame or right after the lava.
inline const Names kSquareFirst{"player", "box"};
inline const Names kLavaFirst{"lava", "player", "box"};

// Drawn over every floor's objects: the label, the life counter, the white
// reveal and the quit button.
inline const Names kTopLayer{"FloorText", "lifeCounter", "whiteBox", "quit"};
// The end of the drawing order of a floor with a diamond.
inline const Names kEnd = concat({{"coin1"}, kTopLayer});

}  // namespace floortest
