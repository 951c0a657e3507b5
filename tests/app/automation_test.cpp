// The automation protocol against a running program (the engine demo):
// every command once, the errors, and what the answers say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/advert_mode.h"
#include "app/engine_demo.h"
#include "app/node_path.h"
#include "automation_test_support.h"
#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/texture.h"
#include "engine/host/desktop_host.h"
#include "engine/core/node.h"
#include "engine/ui/input.h"

namespace app {
namespace {

using nlohmann::json;

// The base SetUp has to run first, since program_ is null until then. The sink is set after the
// first frame, so events_ holds only what a test's own commands send. A test that needs real hits
// puts its own sink in place of this one.
class AutomationProtocol : public test::ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // What reaches the engine's input, frame by frame.
        program_->Pointer().SetSink([this](const PointerEvent& e) {
            events_.push_back({e.action, e.window, program_->FramesRun()});
        });
    }
    struct Seen {
        PointerAction action;
        engine::Vec2 at;
        uint64_t frame;  // frames run before the one that got it
    };
    std::vector<Seen> events_;
};

// The first match wins, and nullptr means none. The pointer leads into list, so list must be a
// variable that outlives it, not the temporary answer of a command.
const json* Named(const json& list, const std::string& name) {
    for (const json& c : list)
        if (c["name"] == name) return &c;
    return nullptr;
}

const json* Child(const json& node, const std::string& name) { return Named(node["children"], name); }

TEST_F(AutomationProtocol, SceneTreeAndFindDescribeTheOpenScene) {
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], kEngineDemoScene);

    const json tree = Ok(R"({"cmd":"tree"})")["tree"];
    // An assertion, not an expectation: the lines below index into the tree.
    ASSERT_GE(tree.size(), 2u);
    EXPECT_EQ(tree[0]["name"], "Main Camera") << "roots in scene order";
    EXPECT_EQ(tree[0]["components"], json::array({"Camera"}));
    EXPECT_FALSE(tree[0].contains("rect")) << "a camera draws nothing of its own";
    const json* sprites = Named(tree, "Sprites");
    ASSERT_NE(sprites, nullptr);
    const json* coral = Child(*sprites, "coral");
    ASSERT_NE(coral, nullptr);
    EXPECT_EQ((*coral)["sprite"], "coral");
    EXPECT_EQ((*coral)["active"], true);
    // Centre (150, 150), radius 70, in window pixels from the top-left.
    EXPECT_EQ((*coral)["rect"], json::array({80, 80, 140, 140}));
    EXPECT_EQ((*coral)["children"], json::array());

    // With a path, the named node is the only root of the answer. Depth 0 leaves the "children"
    // key out, whereas a leaf within the depth, such as coral above, has an empty array.
    const json shallow = Ok(R"({"cmd":"tree","path":"Sprites","depth":0})")["tree"];
    ASSERT_EQ(shallow.size(), 1u);
    EXPECT_FALSE(shallow[0].contains("children"));
    // Copied out of the answer, so that the pointers Child gives into it stay valid.
    const json one = Ok(R"({"cmd":"tree","path":"Sprites","depth":1})")["tree"][0];
    ASSERT_NE(Child(one, "sun"), nullptr);
    EXPECT_FALSE(Child(one, "sun")->contains("children")) << "depth 1 stops below the node";

    const json found = Ok(R"({"cmd":"find","path":"Sprites/kelp"})");
    EXPECT_EQ(found["name"], "kelp");
    EXPECT_EQ(found["components"], json::array({"SpriteRenderer"}));
    // 548 + 70 = 618 and 80 + 70 = 150: kelp's centre is (618, 150), the point the drag test aims
    // at.
    EXPECT_EQ(found["rect"], json::array({548, 80, 140, 140}));
    EXPECT_FALSE(found.contains("children"));
}

TEST_F(AutomationProtocol, InterfaceElementsShowTheirRectTextAndSprite) {
    const json radial = Ok(R"({"cmd":"find","path":"Canvas/radial"})");
    EXPECT_EQ(radial["sprite"], "radial");
    const float r = static_cast<float>(kDemoRadial.radius);
    // The rect runs from the centre less the radius, and is two radii wide and high.
    EXPECT_EQ(radial["rect"], json::array({kDemoRadial.x - r, kDemoRadial.y - r, 2 * r, 2 * r}));
    // Searched for, because the node may carry other components beside the Image.
    EXPECT_NE(std::find(radial["components"].begin(), radial["components"].end(), "Image"),
              radial["components"].end());

    const json line = Ok(R"({"cmd":"find","path":"Canvas/texts/Japanese"})");
    // The expected text is read from the source tree's own file, so a changed translation needs no
    // change here. CORAL_SOURCE_DIR must be set in the environment of the test run.
    std::ifstream in(std::string(std::getenv("CORAL_SOURCE_DIR")) + "/assets/texts/Japanese.json");
    const json japanese = json::parse(in);
    EXPECT_EQ(line["text"], japanese[kDemoTextId]) << "the Japanese text of the demo's text id";
    const json& rect = line["rect"];
    EXPECT_EQ(rect[2], kDemoTextWidth);
    EXPECT_EQ(rect[3], kDemoTextLine);
    EXPECT_EQ(rect[1], kDemoTextTop + 10 * kDemoTextLine) << "the eleventh line";
}

TEST_F(AutomationProtocol, TapGoesDownThenUpOnConsecutiveFrames) {
    // With start frames run before the tap, the down is seen at start, the up at start + 1, and
    // the count stands at start + 2 when the answer comes.
    const uint64_t start = program_->FramesRun();
    const json a = Ok(R"({"cmd":"tap","path":"Sprites/sun"})");
    // A path is tapped at the middle of the node's rect, and the answer tells which point that
    // was.
    EXPECT_EQ(a["x"], 384);
    EXPECT_EQ(a["y"], 130);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].action, PointerAction::Down);
    EXPECT_EQ(events_[1].action, PointerAction::Up);
    EXPECT_EQ(events_[0].frame, start);
    EXPECT_EQ(events_[1].frame, start + 1);
    EXPECT_EQ(program_->FramesRun(), start + 2) << "answered once the up was taken";
    for (const Seen& s : events_) EXPECT_EQ(s.at, engine::Vec2(384, 130));

    events_.clear();
    // Coordinates need not be whole: 10.5 arrives unrounded, and the float comparison is exact
    // because 10.5 has an exact binary form.
    Ok(R"({"cmd":"tap","x":10.5,"y":20})");
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[1].at, engine::Vec2(10.5f, 20));
}

TEST_F(AutomationProtocol, DragMovesEveryFrameAndEndsExactlyAtItsTarget) {
    // The two ends may be given differently, here a node path and a point.
    const json a = Ok(R"({"cmd":"drag","from":"Sprites/coral","to":[618,150],"seconds":0.1})");
    EXPECT_EQ(a["from"], json({{"x", 150}, {"y", 150}}));
    // A down, six moves and an up make eight events. Four are enough for front, back and the slice
    // below to be valid.
    ASSERT_GE(events_.size(), 4u);
    EXPECT_EQ(events_.front().action, PointerAction::Down);
    EXPECT_EQ(events_.front().at, engine::Vec2(150, 150));
    EXPECT_EQ(events_.back().action, PointerAction::Up);
    EXPECT_EQ(events_.back().at, engine::Vec2(618, 150));
    // 0.1 s at 60 frames a second: six moves, one a frame, rising to the end.
    std::vector<Seen> moves(events_.begin() + 1, events_.end() - 1);
    // An assertion, because moves.back() below needs at least one element.
    ASSERT_EQ(moves.size(), 6u);
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].action, PointerAction::Move);
        // Both ends lie at y 150, so a straight drag never leaves that height.
        EXPECT_EQ(moves[i].at.y, 150);
        if (i > 0) {
            EXPECT_GT(moves[i].at.x, moves[i - 1].at.x);
            EXPECT_EQ(moves[i].frame, moves[i - 1].frame + 1);
        }
    }
    // The last move is already at the target, and the up repeats the same point, so whatever
    // follows the pointer has arrived before it is let go.
    EXPECT_EQ(moves.back().at, engine::Vec2(618, 150));
}

// The command is the single step below tap and drag: a down is not followed by an up of its own.
// The word sent must also be the one PointerActionName gives back.
TEST_F(AutomationProtocol, PointerSendsOneEventAndRunsOneFrame) {
    for (const char* action : {"down", "move", "up"}) {
        events_.clear();
        const uint64_t before = program_->FramesRun();
        Ok(std::string(R"({"cmd":"pointer","action":")") + action + R"(","x":5,"y":6})");
        ASSERT_EQ(events_.size(), 1u);
        // STREQ compares the characters; EQ on two char pointers would compare addresses.
        EXPECT_STREQ(PointerActionName(events_[0].action), action);
        EXPECT_EQ(program_->FramesRun(), before + 1);
    }
}

TEST_F(AutomationProtocol, PrefsAreReadWrittenAndKeptInTheDataFolder) {
    // A key never written reads as null, not as 0 or an empty string, so a test can tell unset
    // from zero.
    EXPECT_TRUE(Ok(R"({"cmd":"prefs","key":"GoldNum"})")["value"].is_null());
    EXPECT_EQ(Ok(R"({"cmd":"setprefs","key":"GoldNum","int":250})")["value"], 250);
    // 0.5 is exact both as a float and as a double, so the stored value compares equal; 0.1 would
    // not.
    EXPECT_EQ(Ok(R"({"cmd":"setprefs","key":"vol","float":0.5})")["value"], 0.5);
    EXPECT_EQ(Ok(R"({"cmd":"setprefs","key":"day","string":"2026/12/23"})")["value"], "2026/12/23");
    EXPECT_EQ(Ok(R"({"cmd":"prefs","key":"GoldNum"})")["value"], 250);
    EXPECT_EQ(Ok(R"({"cmd":"prefs","key":"day"})")["value"], "2026/12/23");
    // Another kind replaces the value.
    EXPECT_EQ(Ok(R"({"cmd":"setprefs","key":"GoldNum","string":"x"})")["value"], "x");

    // The program is closed before its store is opened a second time, so the values read are the
    // ones kept on disk. The automation goes first because it was built on a reference to the
    // program. TearDown later resets the empty pointers again, which does nothing.
    automation_.reset();
    program_.reset();
    auto store = engine::PrefsStore::Open((dataDir_ / "prefs.db").string());
    EXPECT_EQ(store->GetString("GoldNum"), "x");
    EXPECT_FLOAT_EQ(store->GetFloat("vol"), 0.5f);
}

TEST_F(AutomationProtocol, ClockReadsAdvancesAndSetsTheWallClock) {
    EXPECT_EQ(Ok(R"({"cmd":"clock"})")["clock"], "2026/12/23 10:00:00");
    // Two seconds are 120 frames, and the clock moves with them from 10:00:00 to 10:00:02.
    Ok(R"({"cmd":"wait","seconds":2})");
    EXPECT_EQ(Ok(R"({"cmd":"clock"})")["clock"], "2026/12/23 10:00:02")
        << "frames move the virtual wall clock with them";
    // 25200 seconds are 7 hours, added to the present 10:00:02.
    EXPECT_EQ(Ok(R"({"cmd":"clock","advance":25200})")["clock"], "2026/12/23 17:00:02");
    EXPECT_EQ(Ok(R"({"cmd":"clock","set":"2027/01/01 00:00:00"})")["clock"], "2027/01/01 00:00:00");
    EXPECT_EQ(program_->GetEngine().GetWallClock().Now().Format(), "2027/01/01 00:00:00")
        << "the clock the game reads";
}

// 1.5 seconds are 90 frames. A wait of 0 is valid and is answered without running one.
TEST_F(AutomationProtocol, WaitRunsSixtyFramesASecond) {
    const uint64_t before = program_->FramesRun();
    Ok(R"({"cmd":"wait","seconds":1.5})");
    EXPECT_EQ(program_->FramesRun(), before + 90);
    Ok(R"({"cmd":"wait","seconds":0})");
    EXPECT_EQ(program_->FramesRun(), before + 90);
}

TEST_F(AutomationProtocol, AdvertModeIsKeptForTheAdvertHost) {
    // Grant is what the mode starts as, before a command has changed it.
    EXPECT_EQ(AdvertModeService::Of(program_->GetEngine()).Get(), AdvertMode::Grant);
    EXPECT_EQ(Ok(R"({"cmd":"advert","mode":"close"})")["mode"], "close");
    EXPECT_EQ(AdvertModeService::Of(program_->GetEngine()).Get(), AdvertMode::Close);
}

TEST_F(AutomationProtocol, PermissionAnswerIsSetOnTheDesktopHost) {
    // The host is fetched once, before the command, so the command has to change this same object
    // for the checks to pass.
    auto& host = engine::host::DesktopHost::Of(program_->GetEngine());
    EXPECT_EQ(Ok(R"({"cmd":"permission","answer":"deny"})")["answer"], "deny");
    EXPECT_EQ(host.GetPermissionAnswer(), engine::host::PermissionAnswer::Deny);
    // An unknown answer is refused and the earlier Deny stays. The default of true is the value
    // the check rejects, so an answer lacking "ok" fails as well.
    EXPECT_EQ(Run(R"({"cmd":"permission","answer":"perhaps"})").value("ok", true), false);
    EXPECT_EQ(host.GetPermissionAnswer(), engine::host::PermissionAnswer::Deny);
}

TEST_F(AutomationProtocol, SoundsAndLogsAreThoseSinceTheLastCall) {
    // The event is recorded straight into the log, so the test plays no sound.
    engine::AudioEvent e;
    e.kind = engine::AudioEventKind::OneShot;
    e.clip = "Sound/Effect/button";
    e.source = "Canvas/UI/shop";
    e.volume = 0.5f;
    engine::AudioLog::Record(e);
    const json sounds = Ok(R"({"cmd":"sounds"})")["sounds"];
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["kind"], "oneshot");
    EXPECT_EQ(sounds[0]["clip"], "Sound/Effect/button");
    EXPECT_EQ(sounds[0]["source"], "Canvas/UI/shop");
    EXPECT_EQ(sounds[0]["volume"], 0.5);
    // Reading empties the list: the one sound was handed out by the call before.
    EXPECT_TRUE(Ok(R"({"cmd":"sounds"})")["sounds"].empty());

    // Throws away the lines kept since start-up; with them still there, the count below would not
    // be 1.
    Ok(R"({"cmd":"logs"})");
    engine::Log::Warning("a marker line");
    const json logs = Ok(R"({"cmd":"logs"})")["logs"];
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], json({{"level", "warning"}, {"text", "a marker line"}}));
    EXPECT_TRUE(Ok(R"({"cmd":"logs"})")["logs"].empty());
}

TEST_F(AutomationProtocol, ScreenshotSavesTheScreen) {
    const std::string file = (dataDir_ / "shot.png").string();
    // The path goes into the JSON unescaped, which works because the folder made for the test has
    // no quotes or backslashes in its name.
    const json a = Ok(R"({"cmd":"screenshot","file":")" + file + R"("})");
    EXPECT_EQ(a["width"], 768);
    EXPECT_EQ(a["height"], 1024);
    // The picture is loaded from the file again, so the check covers what was written and not only
    // what the answer says.
    auto shot = engine::Texture::LoadFile(file);
    ASSERT_NE(shot, nullptr);
    // A point 15 pixels right of and below the disc's centre. The bounds ask for a yellow, with
    // much red and green and little blue, rather than for one exact colour.
    const engine::Rgba8 sun = shot->GetPixel(kDemoDiscs[1].x + 15, kDemoDiscs[1].y + 15);
    EXPECT_GT(sun.r, 200);
    EXPECT_GT(sun.g, 150);
    EXPECT_LT(sun.b, 120);
}

TEST_F(AutomationProtocol, LoadOpensAnEngineSceneAfresh) {
    Ok(R"({"cmd":"setprefs","key":"k","int":1})");
    const json a = Ok(R"({"cmd":"load","scene":"EngineDemo"})");
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], kEngineDemoScene);
    // The nodes must be there after the load, not just the scene's name.
    EXPECT_EQ(Ok(R"({"cmd":"tree","path":"Sprites","depth":0})")["tree"].size(), 1u);
    // The error has to name the scene that was asked for.
    EXPECT_NE(Run(R"({"cmd":"load","scene":"Nowhere"})")["error"].get<std::string>().find("Nowhere"),
              std::string::npos);
}

TEST_F(AutomationProtocol, BadLinesGetAnErrorAndTheProgramGoesOn) {
    // error is a piece the message must contain, not the whole of it, so the wording around it may
    // change.
    struct Case {
        std::string line;
        const char* error;
    };
    // The lines run from broken JSON through missing or mistyped arguments to values out of range.
    // 4294967296 is 2 to the 32nd, one more than 32 bits can hold.
    const Case cases[] = {
        {"{not json", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"seconds":1})", "no \"cmd\""},
        {R"({"cmd":"fly"})", "unknown command 'fly'"},
        {R"({"cmd":"wait"})", "\"seconds\" must be a number"},
        {R"({"cmd":"wait","seconds":-1})", "must not be negative"},
        {R"({"cmd":"tree","path":"Sprites/nothing"})", "no node at path 'Sprites/nothing'"},
        {R"({"cmd":"tree","depth":-2})", "\"depth\""},
        {R"({"cmd":"find"})", "\"path\""},
        {R"({"cmd":"find","path":"Sprites//coral"})", "no node"},
        {R"({"cmd":"tap"})", "tap wants"},
        {R"({"cmd":"tap","path":"Main Camera"})", "no sprite or rect"},
        {R"({"cmd":"drag","from":[1],"to":[2,3]})", "\"from\""},
        {R"({"cmd":"pointer","action":"press","x":1,"y":1})", "\"action\""},
        {R"({"cmd":"prefs"})", "\"key\""},
        {R"({"cmd":"setprefs","key":"a","int":1,"string":"b"})", "exactly one"},
        {R"({"cmd":"setprefs","key":"a","int":4294967296})", "32 bits"},
        {R"({"cmd":"setprefs","key":"a","int":1.5})", "whole number"},
        {R"({"cmd":"clock","set":"tomorrow"})", "yyyy/MM/dd"},
        {R"({"cmd":"clock","advance":"1h"})", "\"advance\""},
        {R"({"cmd":"advert","mode":"maybe"})", "\"mode\""},
        {R"({"cmd":"screenshot"})", "\"file\""},
        {R"({"cmd":"screenshot","file":"/nonexistent-folder/x.png"})", "could not be written"},
    };
    for (const Case& c : cases) {
        // Run also checks that exactly one answer came, so a bad line that is silently dropped
        // fails here too.
        const json a = Run(c.line);
        EXPECT_EQ(a.value("ok", true), false) << c.line;
        // A missing "error" reads as an empty text, in which nothing is found, so the case fails
        // without an exception.
        EXPECT_NE(a.value("error", "").find(c.error), std::string::npos)
            << c.line << " -> " << a.dump();
    }
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], kEngineDemoScene);
    // Three of the refused lines tried to write the key a; null shows that none of them left a
    // value behind.
    EXPECT_TRUE(Ok(R"({"cmd":"prefs","key":"a"})")["value"].is_null()) << "nothing was stored";
}

TEST_F(AutomationProtocol, OverlongAndBlankLines) {
    // Submitted directly, since Run expects an answer to every line and the blank one below gets
    // none. The line is empty but has its flag set, and that alone brings the error about length.
    automation_->Submit(InputLine{{}, true});
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_NE(answers_[0].find("longer than"), std::string::npos);
    automation_->Submit("   ");
    EXPECT_EQ(answers_.size(), 1u) << "a blank line is no command";
}

// The id may be any JSON value, here a number, a string and an array. It comes back with an answer
// given some frames later (0.05 seconds are 3 frames) and with an error alike.
TEST_F(AutomationProtocol, AnIdComesBackWithItsAnswer) {
    EXPECT_EQ(Ok(R"({"cmd":"scene","id":7})")["id"], 7);
    EXPECT_EQ(Ok(R"({"cmd":"wait","seconds":0.05,"id":"w"})")["id"], "w");
    EXPECT_EQ(Run(R"({"cmd":"nope","id":[1]})")["id"], json::array({1}));
}

// The command only raises the flag. The test's own loop in Run does not look at it, so the answer
// can still be read.
TEST_F(AutomationProtocol, QuitAnswersThenEndsTheLoop) {
    EXPECT_FALSE(program_->ShouldQuit());
    Ok(R"({"cmd":"quit"})");
    EXPECT_TRUE(program_->ShouldQuit());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

using nlohmann::json;

// Pointers that no player could make, or that could only hit nothing, are
// refused: a test must never read "ok" for a tap that touched nothing.
TEST_F(AutomationProtocol, PointersAtInactiveNodesOrOutsideTheWindowAreRefused) {
    engine::Node* kelp = FindNodeByPath(program_->GetEngine().Scenes(), "Sprites/kelp");
    ASSERT_NE(kelp, nullptr);
    kelp->SetActive(false);
    // The window is 768 by 1024 and its far edges do not belong to it: x 768 is outside, 767.5
    // inside. A drag is refused when either of its ends is bad, so both ends are tried.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {R"({"cmd":"tap","path":"Sprites/kelp"})", "not active"},
        {R"({"cmd":"drag","from":"Sprites/kelp","to":[10,10]})", "not active"},
        {R"({"cmd":"drag","from":"Sprites/coral","to":"Sprites/kelp"})", "not active"},
        {R"({"cmd":"tap","x":-1,"y":20})", "outside"},
        {R"({"cmd":"tap","x":768,"y":20})", "outside"},
        {R"({"cmd":"tap","x":10,"y":1024})", "outside"},
        {R"({"cmd":"drag","from":[10,10],"to":[10,2000]})", "outside"},
        {R"({"cmd":"pointer","action":"down","x":-0.5,"y":3})", "outside"},
        {R"({"cmd":"pointer","action":"move","x":5,"y":99999})", "outside"},
        // Far beyond any int: the point is named as it was given.
        {R"({"cmd":"tap","x":384,"y":5.9e30})", "(384, 5.9e+30) is outside"},
        {R"({"cmd":"drag","from":[-3e12,10],"to":[10,10]})", "(-3e+12, 10) is outside"},
    };
    for (const auto& c : cases) {
        const uint64_t frames = program_->FramesRun();
        const json a = Run(c.line);
        EXPECT_EQ(a.value("ok", true), false) << c.line;
        EXPECT_NE(a.value("error", "").find(c.says), std::string::npos) << c.line << " -> " << a.dump();
        EXPECT_EQ(program_->FramesRun(), frames) << "a refused command runs no frame: " << c.line;
    }
    // Checked before the last tap, which does add events.
    EXPECT_TRUE(events_.empty()) << "nothing reached the input";
    // The window's last pixel is still inside.
    Ok(R"({"cmd":"tap","x":767.5,"y":1023.5})");
}

TEST_F(AutomationProtocol, TapNamesTheNodeThatTookThePointer) {
    // Takes the place of the recording sink and passes the events on to the engine's input,
    // without which no node could take a tap. The program and the engine each have their own
    // PointerAction, so the values are matched by name, and whatever is neither down nor up
    // becomes a move.
    program_->Pointer().SetSink([](const PointerEvent& e) {
        engine::Input::InjectWindowPointer(e.action == PointerAction::Down ? engine::PointerAction::Down
                                           : e.action == PointerAction::Up ? engine::PointerAction::Up
                                                                           : engine::PointerAction::Move,
                                           e.window.x, e.window.y);
    });
    EXPECT_EQ(Ok(R"({"cmd":"tap","path":"Canvas/radial"})")["hit"], "Canvas/radial");
    // A sprite without a collider takes no pointer: the tap lands on nothing.
    EXPECT_EQ(Ok(R"({"cmd":"tap","path":"Sprites/sun"})")["hit"], json());
    // json() is JSON null: a point with no node under it is a valid tap that hit nothing.
    EXPECT_EQ(Ok(R"({"cmd":"tap","x":5,"y":1020})")["hit"], json());
}

TEST_F(AutomationProtocol, LogsHoldTheLinesWrittenBeforeTheProtocolStarted) {
    const json logs = Ok(R"({"cmd":"logs"})")["logs"];
    // Searched rather than indexed, because other lines of the start-up may stand around this one.
    const bool firstScene = std::any_of(logs.begin(), logs.end(), [](const json& l) {
        return l["text"] == std::string("Program: first scene '") + kEngineDemoScene + "'";
    });
    EXPECT_TRUE(firstScene) << "the start-up's lines are kept for the first call: " << logs.dump();
}

TEST_F(AutomationProtocol, StateDigestsTheTreeAndTheStoreApart) {
    const json a = Ok(R"({"cmd":"state"})");
    // The two counts agree because the command runs no frame of its own.
    EXPECT_EQ(a["frame"], program_->FramesRun());
    EXPECT_EQ(a["scene"], kEngineDemoScene);
    ASSERT_EQ(a["tree"].get<std::string>().size(), 16u);
    ASSERT_EQ(a["store"].get<std::string>().size(), 16u);
    // Asking twice with nothing changed in between must give the same digests, or a difference
    // would tell a test nothing.
    const json same = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(same["tree"], a["tree"]);
    EXPECT_EQ(same["store"], a["store"]);

    Ok(R"({"cmd":"setprefs","key":"GoldNum","int":5})");
    const json stored = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(stored["tree"], a["tree"]);
    EXPECT_NE(stored["store"], a["store"]);
    // The same number 5, now as a float where it was an int.
    Ok(R"({"cmd":"setprefs","key":"GoldNum","float":5})");
    EXPECT_NE(Ok(R"({"cmd":"state"})")["store"], stored["store"]) << "the kind counts, not only the value";

    FindNodeByPath(program_->GetEngine().Scenes(), "Sprites/kelp")->SetActive(false);
    const json hidden = Ok(R"({"cmd":"state"})");
    EXPECT_NE(hidden["tree"], a["tree"]);
    FindNodeByPath(program_->GetEngine().Scenes(), "Sprites/kelp")->SetActive(true);
    // The store has changed twice since the first answer, yet the tree's digest is back at its
    // first value, so the one does not enter into the other.
    EXPECT_EQ(Ok(R"({"cmd":"state"})")["tree"], a["tree"]) << "the digest is of the tree as it is";
}

}  // namespace
}  // namespace app
