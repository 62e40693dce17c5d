// Every level record, checked as data: names, the gate rule, strips under
// their platforms, safe start and respawn points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/floors/level_catalog.h"
#include "game/floors/level_names.h"

namespace game {
namespace {

// Names the template itself gives the tower frame, the top bar and the diamond.
const std::set<std::string> kTemplateNames{"BackGround", "wallLeft",  "roof", "wallRight", "ground",  "box",
                                           "coin1",      "FloorText", "quit", "quit2",     "whiteBox"};

// Takes the first object with that name and returns null when none has it. The pointer leads into
// the record's own vector, so it lasts only as long as that vector stays unchanged; the strip test
// also subtracts the vector's start from it to get an index.
const LevelObject* find(const LevelRecord& record, const std::string& name) {
    for (const LevelObject& object : record.objects)
        if (object.name == name) return &object;
    return nullptr;
}

// Compares centre distances with the sum of the half sizes on each axis; 3.5 is half the square's
// side. Against a 10 by 3 object the square overlaps when x differs by less than 8.5 and y by less
// than 5. Edges that merely touch do not count.
bool overlaps(vx::Vec2 square, const LevelObject& object) {
    const float half = 3.5f;
    return std::abs(square.x - object.centre.x) < half + object.size.x / 2 &&
           std::abs(square.y - object.centre.y) < half + object.size.y / 2;
}

// The label the tower gives a floor: counted from "Floor 1" up and from
// "Floor 0" down, with the top and the bottom named.
std::string towerLabel(const LevelRecord& r) {
    // Level number 1 gives "Floor 2", since the numbers start one below the labels.
    if (r.mode == LevelMode::Climb)
        return r.levelNumber == 49 ? "Top Floor" : "Floor " + std::to_string(r.levelNumber + 1);
    // Going down, level number 1 gives "Floor 0" and 7 gives "Floor -6". The two lowest would come
    // out as "Floor -22" and "Floor -23" by that sum, so they are answered by name.
    if (r.levelNumber == 24) return "Bottom";
    return r.levelNumber == 23 ? "Bottom floor" : "Floor " + std::to_string(1 - r.levelNumber);
}

// Judged by the kind's handler, so a new deadly kind is covered as soon as it uses the Death
// handler.
bool isDeadly(const LevelObject& object) { return object.kind->handler == KindHandler::Death; }

// Googletest builds a new fixture for each test, so each one reads its own list of records.
class EveryRecord : public ::testing::Test {
protected:
    std::vector<LevelRecord> records = levelRecords();
};

TEST_F(EveryRecord, SceneNamesAreUniqueAndMatchModeAndNumber) {
    std::set<std::string> names;
    for (const LevelRecord& r : records) {
        // The second member of insert's result is false when the name was already in the set,
        // which is how a duplicate shows.
        EXPECT_TRUE(names.insert(r.sceneName).second) << r.sceneName;
        const std::string expected =
            r.mode == LevelMode::Climb ? climbSceneName(r.levelNumber) : descendSceneName(r.levelNumber);
        EXPECT_EQ(r.sceneName, expected);
    }
    // Keeps the loop from passing for lack of records.
    EXPECT_GE(records.size(), 5u);
}

TEST_F(EveryRecord, ObjectNamesAreUniqueKindedAndNotTheTemplates) {
    for (const LevelRecord& r : records) {
        SCOPED_TRACE(r.sceneName);
        // Started afresh for each record: two floors may both have a "platform1", one floor may
        // not.
        std::set<std::string> names;
        for (const LevelObject& o : r.objects) {
            EXPECT_TRUE(names.insert(o.name).second) << o.name;
            EXPECT_FALSE(kTemplateNames.count(o.name)) << o.name;
            // Fatal, because the kind is dereferenced next. It ends the whole test, so later
            // records go unchecked until this is put right.
            ASSERT_NE(o.kind, nullptr) << o.name;
            // Texts are held to their wording and font size instead of a width and height.
            if (o.kind->shape == KindShape::Text) {
                EXPECT_FALSE(o.text.empty()) << o.name;
                EXPECT_GT(o.fontSize, 0) << o.name;
                continue;
            }
            EXPECT_GT(o.size.x, 0) << o.name;
            EXPECT_GT(o.size.y, 0) << o.name;
        }
    }
}

TEST_F(EveryRecord, GatePartsStandTogetherAroundTheGateCentre) {
    // Kinds are compared by address, so an object must point at the shared kind itself and not at
    // a copy of it.
    const auto isGatePart = [](const LevelObject& o) { return o.kind == &kinds::gatePart; };
    for (const LevelRecord& r : records) {
        SCOPED_TRACE(r.sceneName);
        const auto parts = std::find_if(r.objects.begin(), r.objects.end(), isGatePart);
        const auto count = std::count_if(r.objects.begin(), r.objects.end(), isGatePart);
        if (!r.gateCentre) {
            EXPECT_EQ(count, 0);
            continue;
        }
        // Must come before the parts are indexed: with three parts in the list, at least three
        // elements follow from the first one on, so parts + 3 cannot pass the end.
        ASSERT_EQ(count, 3);
        ASSERT_TRUE(std::all_of(parts, parts + 3, isGatePart)) << "drawn one after another";
        const LevelObject* postA = &parts[0];
        const LevelObject* postB = &parts[1];
        const LevelObject* lintel = &parts[2];
        EXPECT_EQ(postA->name, "gate");
        EXPECT_EQ(postB->name, "gate2");
        EXPECT_EQ(lintel->name, "gate3");
        // For a centre of (160, 200) the lintel stands at (160, 190) and the posts at x 150 and
        // 170 with y 200.
        const vx::Vec2 c = *r.gateCentre;
        EXPECT_EQ(lintel->size.x, 40);
        EXPECT_EQ(lintel->size.y, 10);
        EXPECT_EQ(lintel->centre.x, c.x);
        EXPECT_EQ(lintel->centre.y, c.y - 10);
        for (const LevelObject* post : {postA, postB}) {
            EXPECT_EQ(post->size.x, 10);
            EXPECT_EQ(post->size.y, 40);
            EXPECT_EQ(post->centre.y, c.y);
        }
        // A set, because either post may come first in the list. Two posts on the same side would
        // collapse into one entry and fail.
        const std::set<float> postXs{postA->centre.x, postB->centre.x};
        EXPECT_EQ(postXs, (std::set<float>{c.x - 10, c.x + 10}));
    }
}

TEST_F(EveryRecord, StripsLieUnderTheirPlatforms) {
    // Drawn once as the ceiling of a whole corridor, these two run along the
    // lower edge of the next platform too (which has no strip of its own), so
    // they are not centred under their own.
    const std::set<std::pair<std::string, std::string>> stripsAlongAnotherPlatform{
        {"LevelDec.Level9Dec", "platform1U"}, {"LevelDec.Level10Dec", "platform1U"}};
    // Hidden in the roof until its button drops it, this one starts above its
    // platform and ends below it (the floor's test follows it down).
    const std::set<std::pair<std::string, std::string>> stripsStartingAbove{{"Levels.Level31", "platform5U"}};
    for (const LevelRecord& r : records) {
        SCOPED_TRACE(r.sceneName);
        for (std::size_t i = 0; i < r.objects.size(); ++i) {
            const LevelObject& s = r.objects[i];
            if (s.kind != &kinds::strip) continue;
            SCOPED_TRACE(s.name);
            ASSERT_EQ(s.name.back(), 'U');
            // Dropping the final U gives the platform's name, "platform1U" leading to "platform1".
            const LevelObject* p = find(r, s.name.substr(0, s.name.size() - 1));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->kind, &kinds::platform);
            // The pointer difference is the platform's index in the list, which must be smaller
            // than the strip's.
            EXPECT_LT(p - r.objects.data(), std::ptrdiff_t(i)) << "a strip follows its platform";
            EXPECT_EQ(s.size.x, p->size.x);
            EXPECT_EQ(s.size.y, 1);
            if (!stripsAlongAnotherPlatform.contains({r.sceneName, s.name})) {
                EXPECT_EQ(s.centre.x, p->centre.x);
            }
            // Skips the height check alone; the width, thickness and x checks above still hold for
            // this strip.
            if (stripsStartingAbove.contains({r.sceneName, s.name})) continue;
            // Y grows downwards, so the lower edge is the centre plus half the height. A platform
            // 10 high at y 300 ends at 305, and its strip's centre may lie from 305 to 307.
            const float lowerEdge = p->centre.y + p->size.y / 2;
            EXPECT_GE(s.centre.y, lowerEdge);
            EXPECT_LE(s.centre.y, lowerEdge + 2);
        }
    }
}

TEST_F(EveryRecord, StartAndRespawnPointsAreSafe) {
    for (const LevelRecord& r : records) {
        SCOPED_TRACE(r.sceneName);
        // Deadly side walls kill without any deadly object in the list, so they call for a respawn
        // point too.
        const bool hasDeadly =
            std::any_of(r.objects.begin(), r.objects.end(), isDeadly) || r.wallMode == WallMode::Deadly;
        EXPECT_EQ(r.respawn.has_value(), hasDeadly) << "a respawn point exactly where death can happen";
        std::vector<vx::Vec2> points{r.start};
        if (r.respawn) points.push_back(*r.respawn);
        for (vx::Vec2 p : points) {
            // With half the square added on each side, the centre must lie strictly between x 18.5
            // and 301.5.
            EXPECT_GT(p.x - 3.5f, 15) << "inside the left wall";
            EXPECT_LT(p.x + 3.5f, 305) << "inside the right wall";
            for (const LevelObject& o : r.objects)
                if (isDeadly(o)) {
                    EXPECT_FALSE(overlaps(p, o)) << o.name << " at " << p.x << "," << p.y;
                }
        }
    }
}

TEST_F(EveryRecord, PlayerSlotNamesAnObjectOfTheList) {
    // An empty name is allowed and claims no slot.
    for (const LevelRecord& r : records)
        if (!r.playerAfter.empty()) {
            EXPECT_NE(find(r, r.playerAfter), nullptr) << r.sceneName;
        }
}

TEST_F(EveryRecord, LabelsUnlocksAndWorldsFollowTheScene) {
    for (const LevelRecord& r : records) {
        SCOPED_TRACE(r.sceneName);
        const bool climb = r.mode == LevelMode::Climb;
        EXPECT_EQ(r.label.text, towerLabel(r));
        if (r.unlockNumber) {
            // A climb exit stores the number after its own, so level 1 stores 2; a descent exit
            // stores its own number.
            EXPECT_EQ(*r.unlockNumber, climb ? r.levelNumber + 1 : r.levelNumber);
        }
        const World world = climb ? climbWorld(r.levelNumber) : descendWorld(r.levelNumber);
        EXPECT_EQ(r.paletteIndex, world.paletteIndex);
        // Both or neither: a gate without a number is as wrong as a number without a gate.
        EXPECT_EQ(r.unlockNumber.has_value(), r.gateCentre.has_value()) << "an exit stores its number";
    }
}

}  // namespace
}  // namespace game
