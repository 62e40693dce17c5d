/*
 * Plays the whole game from launch by script, either to compose that script or to check it.
 * composeGameRun feeds stored replays through a Composer, which plays each piece before keeping
 * its text, so that the steps between replays can be read off the running game. playGameRun runs a
 * finished script in a fresh game while a GameWatch looks on at each frame and writes into a
 * shared GameRunReport. The watch needs its finish() call once the script is over, because no
 * scene change follows to close the last floor. Both sides take their floors from runFloors.
 */
#include "tools/solver/game_run.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "backend/headless/runner.h"
#include "engine/engine.h"
#include "game/define_scenes.h"
#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "game/floors/level_dispatcher.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/input_plan.h"

namespace solver {
namespace {

namespace fs = std::filesystem;
using game::LevelMode;
using game::LevelRecord;
using vx::headless::ScriptCommand;

constexpr float kScreenTop = 0, kScreenBottom = 480;
constexpr int kMostFramesForAFinale = 60 * 10;
constexpr int kMostMsToTheDispatcher = 30000;
// The dispatcher asks for the track in the frame it opens the floor, and the
// track starts a few milliseconds later.
constexpr int kFramesUntilTheTrack = 2;
constexpr int kLivesPerTenDiamonds = 5;

bool isFinaleText(const game::KindRule* kind) {
    return kind == &game::kinds::finaleText || kind == &game::kinds::lastingFinaleText;
}

// False for an empty list and for a run cut short before its finale, whose last floor still
// unlocks another.
bool endsInFinale(const std::vector<LevelRecord>& floors) { return !floors.empty() && !floors.back().unlockNumber; }

// A fresh game, launched as the app launches it.
struct LaunchedGame {
    // The documents directory is set before the game exists, and the scenes are defined before
    // launch() needs one to go to.
    explicit LaunchedGame(const fs::path& documents) {
        engine.storage.setDocumentsDir(documents);
        game = std::make_unique<game::Game>(engine, game::Settings{});
        game::defineScenes(*game);
        game->launch();
    }
    // Declared before the game so that it is destroyed after it: the game is built on this engine.
    vx::Engine engine;
    std::unique_ptr<game::Game> game;

    const vx::DisplayObject* contentObject(const std::string& name) const {
        for (vx::ObjectId id : engine.display.children(game->groupInserting().content()))
            if (const vx::DisplayObject* o = engine.display.get(id); o && o->name == name) return o;
        return nullptr;
    }
    // The "X" that is tapped lies on the stage itself, over the floor.
    const vx::DisplayObject* stageObject(const std::string& name) const {
        for (vx::ObjectId id : engine.display.children(engine.display.stage()))
            if (const vx::DisplayObject* o = engine.display.get(id); o && o->name == name) return o;
        return nullptr;
    }
    // Gives nullopt for every status but Number, so an unset value and an unreadable one look
    // alike to the checks.
    std::optional<int> saved(const game::SavedFile& file) const {
        const vx::SavedNumber n = vx::readSavedNumber(engine.storage, file.name);
        if (n.status != vx::SavedNumber::Status::Number) return std::nullopt;
        return int(n.value);
    }
    // Every finale text of the floor stands in view.
    bool finaleTextsShown(const LevelRecord& floor) const {
        // Stays false on a floor that lists no finale text, so such a floor never counts as having
        // shown its finale.
        bool any = false;
        for (const game::LevelObject& o : floor.objects) {
            if (!isFinaleText(o.kind)) continue;
            const vx::DisplayObject* text = contentObject(o.name);
            // One text that is missing, hidden, fully transparent or outside y 0 to 480 fails the
            // whole floor.
            if (!text || !text->visible || text->alpha <= 0 || text->y < kScreenTop || text->y > kScreenBottom)
                return false;
            any = true;
        }
        return any;
    }
};

std::string number(std::optional<int> n) { return n ? std::to_string(*n) : "(not set)"; }

// Searches by scene name rather than by number, so the entry's progress is the value that must be
// saved for the dispatcher to open this very floor.
std::optional<game::DispatchEntry> dispatchOf(const LevelRecord& floor) {
    const game::DispatcherForm form = floor.mode == LevelMode::Climb ? game::levelChanger() : game::levelChanger2();
    for (const game::DispatchEntry& entry : form.table)
        if (entry.scene == floor.sceneName) return entry;
    return std::nullopt;
}

// Watches the game frame by frame and notes what a player would see go wrong.
class GameWatch {
public:
    // The floors are copied once and never changed afterwards, which keeps the shown_ pointer into
    // them valid. The listener is subscribed in the body, after the members frame() uses are
    // ready.
    GameWatch(LaunchedGame& launched, GameRunReport& report) : g_(launched), report_(report), floors_(gameFloors()) {
        listener_ = g_.engine.subscribeFrame([this] { frame(); });
    }
    // The listener captures this object's address, so a copy would share a callback that still
    // reports to the first one.
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

    // Closes the floor still shown, then checks the lives once more, which catches a change after
    // the last floor was entered. A run that never reached a floor has no starting count to check
    // against.
    void finish() {
        leaveFloor();
        if (runStarted_) checkLives("at the end");
        report_.lives = game::countOf(g_.game->state.numberOfLifes);
    }

private:
    void problem(const std::string& text) { report_.problems.push_back(text); }

    const LevelRecord* floorOf(const std::string& scene) const {
        for (const LevelRecord& r : floors_)
            if (r.sceneName == scene) return &r;
        return nullptr;
    }

    void frame() {
        ++report_.frames;
        const std::string scene = g_.engine.scenes.current();
        // The floor left is checked before the new one is entered, since entering overwrites
        // shown_ and finaleSeen_, which the check reads.
        if (scene != scene_) {
            leaveFloor();
            scene_ = scene;
            if (const LevelRecord* floor = floorOf(scene)) enterFloor(*floor);
        }
        if (shown_) {
            // The count is compared before it is raised: the entry frame compares 0, the next 1,
            // and the one after 2, so the music is checked once per visit, two frames after entry.
            if (framesOnFloor_++ == kFramesUntilTheTrack) checkMusic(*shown_);
            // finaleSeen_ lets a finale be noted once per visit, though its texts stay in view for
            // many frames.
            if (!finaleSeen_ && !shown_->unlockNumber && g_.finaleTextsShown(*shown_)) {
                finaleSeen_ = true;
                report_.finalesShown.push_back(shown_->label.text);
            }
        }
        // Runs last in the frame, so the lives check on entering a floor uses the diamonds counted
        // up to the frame before.
        countDiamonds();
    }

    void enterFloor(const LevelRecord& floor) {
        shown_ = &floor;
        framesOnFloor_ = 0;
        finaleSeen_ = false;
        report_.floorsShown.push_back(floor.label.text);
        // The first floor shown sets the number of lives that all later checks start from; scenes
        // before it are not part of the run.
        if (!runStarted_) {
            runStarted_ = true;
            livesAtStart_ = game::countOf(g_.game->state.numberOfLifes);
        }
        const std::string where = floor.label.text + ": ";
        const vx::DisplayObject* label = g_.contentObject("FloorText");
        if (!label || label->text != floor.label.text)
            problem(where + "the floor label shows \"" + (label ? label->text : std::string("nothing")) + "\"");
        const std::optional<game::DispatchEntry> entry = dispatchOf(floor);
        // Each mode keeps its progress in its own file, and the saved number must be exactly the
        // one that opens this floor: a floor reached with other progress is reported.
        const game::SavedFile& progressFile =
            floor.mode == LevelMode::Climb ? game::savedFiles::UnlockedLevels : game::savedFiles::UnlockedLevelsDec;
        if (!entry)
            problem(where + "no dispatcher opens it");
        else if (g_.saved(progressFile) != entry->progress)
            problem(where + "progress " + number(g_.saved(progressFile)) + " saved, " +
                    std::to_string(entry->progress) + " opens it");
        checkLives("on " + floor.label.text);
    }

    // A finale leaves the climb complete and the descent at its start, or the
    // descent's progress where it was.
    void leaveFloor() {
        if (!shown_) return;
        const LevelRecord& floor = *shown_;
        // Cleared before the checks, so a second call, such as finish() after the floor is already
        // left, does nothing. The reference taken above stays good because it points into floors_.
        shown_ = nullptr;
        // An ordinary floor needs no check here, as its saved progress is checked when the next
        // floor is entered.
        if (floor.unlockNumber) return;
        const std::string where = floor.label.text + "'s finale: ";
        if (!finaleSeen_) problem(where + "its finale texts never stood in view");
        const std::optional<game::DispatchEntry> entry = dispatchOf(floor);
        namespace files = game::savedFiles;
        if (floor.mode == LevelMode::Climb) {
            if (g_.saved(files::Climbdone) != 1)
                problem(where + "the climb-complete flag is " + number(g_.saved(files::Climbdone)));
            if (g_.saved(files::UnlockedLevelsDec) != 0)
                problem(where + "descend progress is " + number(g_.saved(files::UnlockedLevelsDec)));
        }
        const game::SavedFile& progressFile =
            floor.mode == LevelMode::Climb ? files::UnlockedLevels : files::UnlockedLevelsDec;
        // Winning a finale unlocks no further floor, so the progress must still be the number that
        // opened it.
        if (entry && g_.saved(progressFile) != entry->progress)
            problem(where + "progress " + number(g_.saved(progressFile)) + " saved, " +
                    std::to_string(entry->progress) + " before it");
    }

    // Music is what plays forever; exactly one track plays, and each world's
    // track is one file, another than any other track's.
    void checkMusic(const LevelRecord& floor) {
        const std::optional<game::DispatchEntry> entry = dispatchOf(floor);
        if (!entry) return;
        std::map<int, std::string> music;
        // The log is read from oldest to newest, so each channel ends up with the last file it was
        // asked to loop forever.
        for (const vx::AudioRequest& r : g_.engine.audio.log())
            if (r.op == "play" && r.loops == vx::Audio::kForever) music[r.channel] = r.file;
        std::set<std::string> playing;
        // A logged request alone proves little: the channel must still be playing, and still
        // playing that same file, for it to count as music now.
        for (const auto& [channel, file] : music)
            if (g_.engine.audio.state(channel) == vx::ChannelState::Playing && g_.engine.audio.file(channel) == file)
                playing.insert(file);
        const std::string where = floor.label.text + ": ";
        if (playing.size() != 1) {
            problem(where + std::to_string(playing.size()) + " music tracks play");
            return;
        }
        const std::string& file = *playing.begin();
        // emplace keeps the first file heard for a track, so later floors are held to it. If a
        // track first played one file and plays another on a later floor, the mismatch is reported
        // here.
        const auto [known, added] = trackFiles_.emplace(int(entry->track), file);
        if (!added && known->second != file)
            problem(where + file + " plays where the dispatcher's track played " + known->second + " before");
        // The reverse check: one file must not serve two different tracks, or moving to another
        // world would not change the music.
        for (const auto& [track, other] : trackFiles_)
            if (track != int(entry->track) && other == file)
                problem(where + file + " plays for two of the dispatcher's tracks");
    }

    void countDiamonds() {
        const std::optional<int> coins = g_.game->state.numberOfCoins;
        if (coins == coins_) return;
        if (runStarted_) {
            // The number held wraps at ten: going from 9 to 0 is the tenth diamond, since (9 + 1)
            // % 10 = 0. A jump from 3 to 5, or a fall from 3 to 0, is reported as a problem and
            // not counted.
            if (coins && *coins == (game::countOf(coins_) + 1) % 10)
                ++report_.diamondsTaken;
            else
                problem("diamonds held went from " + number(coins_) + " to " + number(coins));
        }
        coins_ = coins;
    }

    void checkLives(const std::string& when) {
        // Integer division pays out full tens only: a run begun with 5 lives that has taken 23
        // diamonds is due 5 + 5 * 2 = 15. Deaths are not allowed for, so a lost life shows up as a
        // problem.
        const int expected = livesAtStart_ + kLivesPerTenDiamonds * (report_.diamondsTaken / 10);
        const int lives = game::countOf(g_.game->state.numberOfLifes);
        if (lives != expected)
            problem(when + ": " + std::to_string(lives) + " lives after " + std::to_string(report_.diamondsTaken) +
                    " diamonds, where " + std::to_string(expected) + " were due");
    }

    LaunchedGame& g_;
    GameRunReport& report_;
    std::vector<LevelRecord> floors_;
    std::string scene_;
    // Points into floors_, or is null while a scene that is not a floor is shown.
    const LevelRecord* shown_ = nullptr;
    int framesOnFloor_ = 0;
    bool finaleSeen_ = false;
    bool runStarted_ = false;
    int livesAtStart_ = 0;
    std::optional<int> coins_;
    std::map<int, std::string> trackFiles_;
    vx::Subscription listener_;  // last: ends first, before what frame() uses
};

// Returns nullopt with `why` set to the line and message when the text is not a valid script, so
// the caller has played nothing by then.
std::optional<std::vector<ScriptCommand>> parse(const std::string& text, std::string& why) {
    std::istringstream in(text);
    auto parsed = vx::headless::parseScript(in);
    if (auto* error = std::get_if<vx::headless::ScriptError>(&parsed)) {
        why = "line " + std::to_string(error->line) + ": " + error->message;
        return std::nullopt;
    }
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the script piece by piece, playing each piece as it is added, so the
// steps between the replays can be read off the game.
class Composer {
public:
    explicit Composer(const fs::path& documents) : g_(documents) {}

    // The text is kept only after it has played through. A piece that fails part way leaves the
    // game moved on but the script without it, so composing has to stop there.
    bool add(const std::string& text, std::string& why) {
        const std::optional<std::vector<ScriptCommand>> commands = parse(text, why);
        if (!commands) return false;
        std::ostringstream err;
        if (vx::headless::runScript(g_.engine, *commands, {}, err) != 0) {
            why = err.str();
            return false;
        }
        script_ << text;
        // Ends the piece with a line break, or the first command of the next piece would run on
        // into its last line.
        if (!text.empty() && text.back() != '\n') script_ << '\n';
        return true;
    }
    bool addFile(const fs::path& file, std::string& why) {
        const std::optional<std::string> text = readText(file);
        if (!text) {
            why = "cannot read " + file.string();
            return false;
        }
        return add(*text, why);
    }

    // Plays on until the shown finale floor's texts stand in view.
    bool awaitFinale(const LevelRecord& floor, std::string& why) {
        // A replay that ends on another scene is caught at once instead of after the full wait.
        if (g_.engine.scenes.current() != floor.sceneName) {
            why = floor.label.text + " is not shown where its replay ends";
            return false;
        }
        int frames = 0;
        // Steps one frame at a time to find the first frame where the texts stand, giving up after
        // 600.
        while (!g_.finaleTextsShown(floor) && frames < kMostFramesForAFinale) {
            g_.engine.advanceFrames(1);
            ++frames;
        }
        if (!g_.finaleTextsShown(floor)) {
            why = floor.label.text + "'s finale texts never stand in view";
            return false;
        }
        script_ << "# " << floor.label.text << "'s finale texts stand in view\n";
        // These frames were played outside add(), so they are written down as one command; without
        // it the finished script would tap "X" too early. No wait means no command.
        if (frames > 0) script_ << scriptLine(framesCommand(frames)) << '\n';
        return true;
    }

    // "X" back to the menu, then the square walked into the gate of `mode`.
    bool quitToTheMenuAndWalkInto(LevelMode mode, std::string& why) {
        // The "X" is looked up on the live stage, so the tap written to the script lands where it
        // really stands.
        const vx::DisplayObject* quit = g_.stageObject("quit2");
        if (!quit) {
            why = "no \"X\" on " + g_.engine.scenes.current();
            return false;
        }
        const char* key = mode == LevelMode::Climb ? "right" : "left";
        std::ostringstream hop;
        // The key is held until the dispatcher's scene is reached and then released, so that it is
        // not still down when the next replay begins. Each wait is limited to 30000 ms, and a
        // failure comes back through add().
        hop << "# \"X\" back to the menu, whose " << (mode == LevelMode::Climb ? "Climb" : "Descend")
            << " gate the square is walked into\n"
            << "tap " << quit->x << ' ' << quit->y << '\n'
            << "await menu " << kMostMsToTheDispatcher << '\n'
            << "key down " << key << '\n'
            << "await " << (mode == LevelMode::Climb ? "levelChanger" : "levelChanger2") << ' '
            << kMostMsToTheDispatcher << '\n'
            << "key up " << key << '\n';
        return add(hop.str(), why);
    }

    std::string script() const { return script_.str(); }

private:
    LaunchedGame g_;
    std::ostringstream script_;
};

}  // namespace

std::vector<LevelRecord> gameFloors() {
    std::vector<LevelRecord> floors = runFloors(LevelMode::Climb);
    // The descent counts only when the climb is built through to its finale, the same rule
    // composeGameRun follows when it stops after the climb.
    if (!endsInFinale(floors)) return floors;
    for (LevelRecord& r : runFloors(LevelMode::Descend)) floors.push_back(std::move(r));
    return floors;
}

std::vector<std::string> gameFinales() {
    std::vector<std::string> finales;
    for (const LevelRecord& r : gameFloors())
        if (!r.unlockNumber) finales.push_back(r.label.text);
    return finales;
}

std::string GameRunReport::describe() const {
    std::ostringstream out;
    if (!error.empty()) out << "the script failed: " << error << "\n";
    out << floorsShown.size() << " floors shown in " << frames << " frames";
    if (!floorsShown.empty()) out << ", " << floorsShown.front() << " to " << floorsShown.back();
    out << "; " << diamondsTaken << " diamonds taken, " << lives << " lives at the end";
    for (const std::string& finale : finalesShown) out << "; " << finale << "'s finale shown";
    out << "\n";
    for (const std::string& p : problems) out << "  " << p << "\n";
    return out.str();
}

GameRunReport playGameRun(const fs::path& documents, std::istream& script) {
    GameRunReport report;
    // Created before the watch and so destroyed after it, which keeps the engine alive until the
    // listener has ended.
    LaunchedGame launched(documents);
    auto parsed = vx::headless::parseScript(script);
    if (auto* error = std::get_if<vx::headless::ScriptError>(&parsed)) {
        report.error = "line " + std::to_string(error->line) + ": " + error->message;
        return report;
    }
    GameWatch watch(launched, report);
    std::ostringstream err;
    if (vx::headless::runScript(launched.engine, std::get<std::vector<ScriptCommand>>(parsed), {}, err) != 0)
        report.error = err.str();
    // Called even when the script failed, so the report still holds the problems and lives up to
    // that point.
    watch.finish();
    return report;
}

GameRunScript composeGameRun(const fs::path& replays, const fs::path& workDir) {
    GameRunScript result;
    Composer run(workDir);
    const std::vector<LevelRecord> climb = runFloors(LevelMode::Climb);
    const std::vector<LevelRecord> descent = runFloors(LevelMode::Descend);
    std::string why;
    // Each step returns early on failure, so `why` holds the reason of the first step that failed
    // and nothing is played after it.
    const bool made = [&] {
        if (!run.add("# The whole game in one run, from launch: composed by tools/solver --game from the\n"
                     "# replays of a player's road; the replay tests play it and check it on the way.\n",
                     why))
            return false;
        if (!run.addFile(replays / "from_launch.launch", why) ||
            !run.addFile(replays / runFileName(LevelMode::Climb), why))
            return false;
        // A climb without a finale is still a success: the script simply ends there, as no road
        // leads on to the descent.
        if (!endsInFinale(climb)) return true;
        if (!run.awaitFinale(climb.back(), why) || !run.quitToTheMenuAndWalkInto(LevelMode::Descend, why)) return false;
        if (descent.empty()) return true;
        if (!run.addFile(replays / runFileName(LevelMode::Descend), why)) return false;
        // A descent cut short before its finale has no texts to wait for, so its replay is the end
        // of the script.
        return !endsInFinale(descent) || run.awaitFinale(descent.back(), why);
    }();
    // Just one of the two fields is filled; a partly composed script is dropped.
    if (made)
        result.script = run.script();
    else
        result.problem = why;
    return result;
}

}  // namespace solver
