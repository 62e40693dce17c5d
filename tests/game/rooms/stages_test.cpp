// Every stage of the stage room through the host: what slides in, from where
// to where, which platforms bounce, the diamond at one of its spots and the
// palette draw.
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string_view>
#include <vector>

#include "tests/game/stageRoom/stage_room_host.h"

namespace {

using gametest::StageRoomHost;

// A platform or, without a bounce of its own, an underside strip.
struct Piece {
    const char* name;
    // Positions are centres, as the overlap and probe calculations below treat them; the piece
    // slides from start to end in one second.
    float w, h, startX, startY, endX, endY;
    bool bounce;
};
struct Spot {
    float x, y;
};
struct StageCase {
    int number;
    std::vector<Piece> pieces;  // creation order
    // The diamond named coin1 belongs to index 0, coin2 to index 1 and so on.
    std::array<Spot, 4> spots;
};

// Found by googletest through the namespace of StageCase; it makes failures show the stage number.
void PrintTo(const StageCase& c, std::ostream* os) { *os << "stage " << c.number; }

// Strips are 1 unit high, keep their x while sliding and never bounce.
Piece strip(const char* name, float w, float x, float startY, float endY) {
    return {name, w, 1, x, startY, x, endY, false};
}

// At rest a strip lies half a unit under its platform: platform1 of stage 1 ends at 260 with its
// underside at 270, and its strip covers 270.5 to 271.5. The two need not start equally far apart;
// there they begin 30 units from each other and end 11 apart. Order matters within a stage, which
// is why stage 15 lists platform3 first. Stage 4 repeats two of its spots, so a diamond is
// identified by its name and not by its position.
const StageCase kStages[] = {
    {1,
     {{"platform1", 100, 20, 240, 440, 240, 260, true},
      strip("platform1U", 100, 240, 470, 271),
      {"platform2", 200, 20, 50, -390, 50, 190, true},
      strip("platform2U", 200, 50, -300, 201),
      {"platform3", 200, 20, 430, -390, 430, 190, true},
      strip("platform3U", 200, 430, -300, 201),
      {"platform4", 100, 20, 240, -320, 240, 120, true},
      strip("platform4U", 100, 240, -330, 131)},
     {{{240, 220}, {50, 150}, {400, 150}, {300, 70}}}},
    {2,
     {{"platform1", 100, 130, 250, 890, 250, 230, true},
      {"platform2", 180, 180, 50, 890, 50, 270, true},
      {"platform3", 180, 180, 440, 890, 440, 270, true}},
     {{{240, 120}, {50, 120}, {300, 120}, {400, 120}}}},
    {3,
     {{"platform1", 100, 230, 250, 890, 250, 230, true},
      {"platform2", 80, 140, 50, 890, 50, 270, true},
      {"platform3", 80, 140, 440, 890, 440, 270, true}},
     {{{240, 100}, {50, 120}, {320, 280}, {400, 120}}}},
    {4,
     {{"platform1", 70, 240, 320, 890, 320, 260, true},
      {"platform2", 60, 240, 40, 890, 40, 260, true},
      {"platform3", 60, 240, 180, 890, 180, 260, true},
      {"platform4", 70, 240, 460, 890, 460, 260, true}},
     {{{240, 120}, {50, 120}, {50, 120}, {240, 120}}}},
    {5,
     {{"platform1", 1000, 240, 320, -490, 320, 60, false},
      {"platform2", 80, 10, 80, 890, 80, 240, true},
      strip("platform2U", 80, 80, 890, 246),
      {"platform3", 80, 10, 235, 890, 235, 240, true},
      strip("platform3U", 80, 235, 890, 246),
      {"platform4", 100, 10, 400, 890, 400, 240, true},
      strip("platform4U", 100, 400, 890, 246)},
     {{{30, 210}, {170, 220}, {50, 280}, {400, 280}}}},
    {6,
     {{"platform1", 1000, 240, 320, 890, 320, 300, true},
      {"platform2", 80, 10, 80, -490, 80, 140, true},
      strip("platform2U", 80, 80, -490, 146),
      {"platform3", 80, 10, 235, -490, 235, 140, true},
      strip("platform3U", 80, 235, -490, 146),
      {"platform4", 100, 10, 400, -490, 400, 140, true},
      strip("platform4U", 100, 400, -490, 146)},
     {{{30, 110}, {170, 130}, {50, 180}, {400, 180}}}},
    {7,
     {{"platform1", 200, 240, 20, 890, 20, 270, true},
      {"platform3", 80, 10, 235, -490, 235, 140, true},
      strip("platform3U", 80, 235, -490, 146),
      {"platform4", 100, 10, 400, -490, 400, 140, true},
      strip("platform4U", 100, 400, -490, 146)},
     {{{30, 50}, {270, 100}, {350, 260}, {420, 100}}}},
    {8,
     {{"platform1", 100, 240, 160, 890, 160, 270, true},
      {"platform3", 80, 10, 55, -490, 55, 140, true},
      strip("platform3U", 80, 55, -490, 146),
      {"platform4", 100, 10, 430, -490, 430, 140, true},
      strip("platform4U", 100, 430, -490, 146)},
     {{{30, 270}, {270, 120}, {350, 270}, {400, 100}}}},
    {9, {{"platform1", 100, 240, 160, 890, 160, 270, true}}, {{{30, 270}, {250, 120}, {350, 270}, {420, 200}}}},
    {10,
     {{"platform1", 100, 240, 160, 890, 160, 270, true},
      {"platform3", 80, 10, 55, -490, 55, 240, true},
      strip("platform3U", 80, 55, -490, 246),
      {"platform4", 100, 10, 430, -490, 430, 240, true},
      strip("platform4U", 100, 430, -490, 246)},
     {{{50, 270}, {250, 120}, {430, 270}, {440, 180}}}},
    {11,
     {{"platform2", 370, 20, 240, -390, 240, 220, true}, strip("platform2U", 370, 240, -300, 231)},
     {{{240, 270}, {250, 180}, {430, 270}, {130, 180}}}},
    {12,
     {{"platform1", 200, 240, 440, 890, 440, 270, true},
      {"platform3", 80, 10, 235, -490, 235, 140, true},
      strip("platform3U", 80, 235, -490, 146),
      {"platform4", 100, 10, 80, -490, 80, 140, true},
      strip("platform4U", 100, 80, -490, 146)},
     {{{40, 270}, {250, 110}, {100, 270}, {130, 100}}}},
    {13,
     {{"platform1", 100, 240, 350, 890, 350, 270, true}, {"platform3", 100, 240, 150, 890, 150, 270, true}},
     {{{20, 270}, {440, 270}, {240, 270}, {150, 100}}}},
    {14,
     {{"platform1", 600, 600, -850, 150, 100, 150, true}, {"platform3", 100, 600, 750, 150, 550, 150, true}},
     {{{430, 270}, {460, 40}, {420, 40}, {440, 100}}}},
    {15,
     {{"platform3", 600, 600, 1250, 150, 400, 150, true}, {"platform1", 100, 600, -750, 150, -50, 150, true}},
     {{{30, 270}, {60, 40}, {20, 40}, {40, 100}}}},
};

constexpr vx::Color kWhite{1, 1, 1, 1};
// The diamond's colour, which the palette change must leave alone.
constexpr vx::Color kCyan{0, 0.921f, 0.86f, 1};
constexpr float kFieldLeft = -33, kFieldRight = 514;  // the inner faces of the room's walls

struct Palette {
    vx::Color background, structure;
};
// A palette is recognised by exact equality of its background, so these floats must equal the ones
// the game's tween ends on, and no two backgrounds may be the same.
const Palette kPalettes[] = {
    {{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}},  // blue
    {{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}},  // orange
    {{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}},       // red
    {{0.9f, 0.3f, 0.086f, 1}, {0.74f, 0.25f, 0.07f, 1}},       // red-orange
    {{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}},     // green
};

// The constructor starts the host and then plays the stage, so a test begins with the pieces at
// their start positions and the slide still ahead.
class EveryStage : public gametest::StageRoomTest, public ::testing::WithParamInterface<StageCase> {
protected:
    EveryStage() {
        host.start();
        host.playStage(GetParam().number);
    }

    // Where the probing square starts: centred over the part of the piece in
    // the play field, 4 units off the face it is to meet. It is set down
    // twice, so the contacts it had end before it moves.
    void placeProbe(const vx::DisplayObject& piece, bool below) {
        // Clips the piece to the field, keeping the square's centre 4 units from the walls, half a
        // unit more than half its side. The block of stage 5 is 1000 wide around 320 and reaches
        // from -180 to 820; it is cut to -29 and 510, which puts the probe at 240.5.
        const float left = std::max(piece.x - piece.width / 2, kFieldLeft + 4);
        const float right = std::min(piece.x + piece.width / 2, kFieldRight - 4);
        // Half the piece, half the square and the gap of 4. For a platform 20 high at y 260 this
        // is 17.5, so a probe above it starts at 242.5.
        const float offset = piece.height / 2 + 3.5f + 4;
        const float x = (left + right) / 2, y = below ? piece.y + offset : piece.y - offset;
        placeSquare(x, y);
        engine.advanceFrames(1);
        placeSquare(x, y);
    }
    // The vertical speed of a square dropped from rest onto the piece, once
    // landed: about -240 after a bounce, about 0 without.
    float speedAfterLandingOn(const vx::DisplayObject& piece) {
        placeProbe(piece, false);
        engine.advanceFrames(9);  // 4 units from rest take 7 frames
        return squareVy();
    }
    // Whether a square thrown up against the piece's underside falls away
    // from it: a bounce there would keep throwing it back up.
    bool fallsAwayFromBelow(const vx::DisplayObject& piece) {
        placeProbe(piece, true);
        // 120 units per second is 2 per frame, which closes the gap of 4 in two frames.
        engine.physics.setLinearVelocity(state().player, 0, -120);
        engine.advanceFrames(12);  // met in 2 frames; then 10 frames of fall take it 8 units down
        // Asks for 5 units of clearance, more than the 4 the square started with, so one that
        // merely stayed where it was set down does not pass.
        return square().y > piece.y + piece.height / 2 + 3.5f + 5;
    }
};

TEST_P(EveryStage, PiecesAreCreatedInOrderAtTheirStartAndSlideToTheirEndInOneSecond) {
    const StageCase& c = GetParam();
    // Starting from the ground's index and passing on the result of each check demands that the
    // pieces lie above the room and in creation order.
    int lastDrawIndex = drawIndex("ground");
    std::vector<std::string> created;
    for (const Piece& p : c.pieces) {
        SCOPED_TRACE(p.name);
        created.push_back(p.name);
        lastDrawIndex = expectDrawnAbove(lastDrawIndex, p.name, p.w, p.h, p.startX, p.startY, kWhite);
        const vx::BodyDef* body = engine.physics.bodyDef(allNamed(p.name)[0]);
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->sensor);
        expectFirmBody(*body, p.name);
    }
    // Platform names that the stage does not list must be absent, so a piece left over or created
    // by mistake is caught.
    for (const std::string& name : kStageNames) {
        if (name.starts_with("platform")) {
            EXPECT_EQ(exists(name), std::find(created.begin(), created.end(), name) != created.end()) << name;
        }
    }

    engine.advanceMs(500);
    // At half time a linear slide is exactly midway: platform1 of stage 1, going from 440 to 260,
    // is at 350.
    for (const Piece& p : c.pieces) {
        SCOPED_TRACE(p.name);
        EXPECT_NEAR(named(p.name).x, (p.startX + p.endX) / 2, 0.01f);  // no easing
        EXPECT_NEAR(named(p.name).y, (p.startY + p.endY) / 2, 0.01f);
    }
    engine.advanceMs(500);
    for (const Piece& p : c.pieces) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(named(p.name).x, p.endX);
        EXPECT_EQ(named(p.name).y, p.endY);
    }
    engine.advanceMs(500);
    for (const Piece& p : c.pieces) EXPECT_EQ(named(p.name).y, p.endY) << p.name;  // and they stay there
}

TEST_P(EveryStage, OneDiamondStandsAtOneOfTheStagesFourSpotsAsTheCoinActiveCoinNames) {
    const int k = room().activeCoin;
    ASSERT_GE(k, 1);
    // Both limits stop the test, because k - 1 is used as an index into the four spots.
    ASSERT_LE(k, 4);
    for (int spot = 1; spot <= 4; ++spot) EXPECT_EQ(exists("coin" + std::to_string(spot)), spot == k) << spot;
    const std::string name = "coin" + std::to_string(k);
    const vx::DisplayObject& coin = named(name);
    EXPECT_EQ(room().activeCoinObject(), allNamed(name)[0]);
    EXPECT_EQ(coin.x, GetParam().spots[k - 1].x);
    EXPECT_EQ(coin.y, GetParam().spots[k - 1].y);
    EXPECT_EQ(coin.width, 5);
    EXPECT_EQ(coin.height, 5);
    EXPECT_EQ(coin.fill, kCyan);
    // Being above the last piece created puts the diamond in front of them all, given the order
    // checked in the test before.
    EXPECT_GT(drawIndex(name), drawIndex(GetParam().pieces.back().name));
    const vx::BodyDef* body = engine.physics.bodyDef(allNamed(name)[0]);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->type, vx::BodyType::Kinematic);
    EXPECT_TRUE(body->sensor);
    engine.advanceMs(1000);
    EXPECT_EQ(named(name).x, GetParam().spots[k - 1].x);  // it does not slide
    EXPECT_EQ(named(name).y, GetParam().spots[k - 1].y);
}

TEST_P(EveryStage, APaletteDrawnFromTheFiveTurnsTheRoomAndTheNewPiecesFromWhiteInTwoSeconds) {
    engine.advanceMs(1000);
    for (const Piece& p : GetParam().pieces) {
        SCOPED_TRACE(p.name);
        EXPECT_NE(named(p.name).fill, kWhite);  // under way
        // With the red palette, green goes from 1 to 0.24. An eighth of the way gives 0.905,
        // whereas a linear change would already be at 0.62 and fail.
        EXPECT_GT(named(p.name).fill.g, 0.8f);  // in-cubic: an eighth of the way at half time
    }
    engine.advanceMs(1000);
    const vx::Color background = named("BackGround").fill;
    // Stays null if the background matches no palette, and the assertion below then stops the test
    // before it is dereferenced.
    const Palette* drawn = nullptr;
    for (const Palette& palette : kPalettes)
        if (palette.background == background) drawn = &palette;
    ASSERT_TRUE(drawn);
    for (const std::string& name : kRoomNames) {
        // The background takes the palette's other colour and was matched above; the remaining
        // room parts share the structure colour with the pieces.
        if (name != "BackGround") {
            EXPECT_EQ(named(name).fill, drawn->structure) << name;
        }
    }
    for (const Piece& p : GetParam().pieces) EXPECT_EQ(named(p.name).fill, drawn->structure) << p.name;
    EXPECT_EQ(named("coin" + std::to_string(room().activeCoin)).fill, kCyan);
}

TEST_P(EveryStage, EveryPlatformBouncesTheSquareButTheHangingBlockAndNoStrip) {
    // Lets the slide finish first, since the probe is placed relative to a piece that must stand
    // still.
    engine.advanceMs(1000);
    for (const Piece& p : GetParam().pieces) {
        SCOPED_TRACE(p.name);
        // The final U in the name marks a strip, which is tested from below; other pieces are
        // tested from above. The limits -200 and -20 lie well between the two expected speeds of
        // about -240 and 0.
        if (std::string_view(p.name).ends_with('U'))
            EXPECT_TRUE(fallsAwayFromBelow(named(p.name)));
        else if (p.bounce)
            EXPECT_LT(speedAfterLandingOn(named(p.name)), -200);
        else
            EXPECT_GT(speedAfterLandingOn(named(p.name)), -20);
    }
}

// How deep the square overlaps a piece: <= 0 while apart.
float overlapDepth(const vx::DisplayObject& square, const vx::DisplayObject& piece) {
    const float ox = (square.width + piece.width) / 2 - std::abs(square.x - piece.x);
    const float oy = (square.height + piece.height) / 2 - std::abs(square.y - piece.y);
    return std::min(ox, oy);
}

TEST_P(EveryStage, SlidingPiecesPushOrCarryTheSquareAndNeverCloseAroundIt) {
    // The starting points spread over the field's width, with -25 and 505 close to the walls,
    // where a piece could pin the square.
    for (float x : {-25.f, 60.f, 160.f, 240.f, 330.f, 430.f, 505.f}) {
        SCOPED_TRACE(x);
        host.playStage(GetParam().number);  // from the start again, the square bouncing on the ground
        placeSquare(x, StageRoomHost::kSquareY);
        float deepest = 0;
        // 75 frames are 1250 ms: the whole slide and a quarter of a second at rest.
        for (int frame = 0; frame < 75; ++frame) {
            engine.advanceFrames(1);
            for (const Piece& p : GetParam().pieces) deepest = std::max(deepest, overlapDepth(square(), named(p.name)));
        }
        // Touching and being pushed may cause a slight overlap; a square caught between a piece
        // and something solid would sink in deeper than one unit.
        EXPECT_LT(deepest, 1.0f);
    }
}

// googletest requires unique test names made of letters, digits and underscores, so two stages
// must not share a number.
INSTANTIATE_TEST_SUITE_P(StageRoom, EveryStage, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "Stage" + std::to_string(info.param.number);
                         });

}  // namespace
