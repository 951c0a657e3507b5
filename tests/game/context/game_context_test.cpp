// The game context owns the services of one run: made once on first lookup (or installed), gone
// with the context newest first, one context per engine, ended after the engine's scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/context/game_context.h"
#include "game/context/singleton.h"

namespace game::test {
namespace {

// The journal is the shared log of these tests: the services and the saver push a line when they
// are made, ended or run, and the tests compare the whole sequence, so both the number and the
// order of events count. Record is reached through its own accessor, Instance(), while Sounds is a
// plain type that only the context hands out. The fixture empties the journal and resets the
// detached context, and resets it again at the end, so no service made outside an engine lives on
// into the next test.
std::vector<std::string> journal;

struct Record : shell::Singleton<Record> {
    Record() { journal.push_back("made record"); }
    virtual ~Record() { journal.push_back("ended record"); }
    virtual int Gold() const { return 120; }
};
// The base constructor and destructor still run for a fake, so it logs "made record" and "ended
// record" too. Only Gold() tells them apart: 7 for the fake, 120 for the real one.
struct FakeRecord : Record {
    int Gold() const override { return 7; }
};
struct Sounds {
    Sounds() { journal.push_back("made sounds"); }
    ~Sounds() { journal.push_back("ended sounds"); }
};

// Saves into the record when destroyed, as the tank saves its decor.
class Saver : public engine::Behaviour {
    COMPONENT(Saver, engine::Behaviour)
  protected:
    // Looks the record up at destroy time, not earlier, so the number in the journal shows which
    // record was reachable at that moment.
    void OnDestroy() override { journal.push_back("saved " + std::to_string(Record::Instance().Gold())); }
};
REGISTER_COMPONENT(Saver) {}

class GameContextTest : public ::testing::Test {
  protected:
    GameContextTest() {
        journal.clear();
        GameContext::ResetDetached();
    }
    ~GameContextTest() override { GameContext::ResetDetached(); }
};

TEST_F(GameContextTest, AServiceIsMadeOnceOnFirstLookupAndAnewAfterItIsRemoved) {
    GameContext context;
    // Find only looks: it answers null here and makes nothing, which is why the journal below
    // starts with the first Get.
    EXPECT_EQ(context.Find<Sounds>(), nullptr);
    Sounds& first = context.Get<Sounds>();
    EXPECT_EQ(&context.Get<Sounds>(), &first);
    EXPECT_EQ(context.Find<Sounds>(), &first);
    context.Remove<Sounds>();
    EXPECT_EQ(context.Find<Sounds>(), nullptr);
    context.Get<Sounds>();
    EXPECT_EQ(journal, (std::vector<std::string>{"made sounds", "ended sounds", "made sounds"}));
}

TEST_F(GameContextTest, ServicesEndWithTheirContextNewestFirst) {
    {
        GameContext context;
        context.Get<Sounds>();
        context.Get<Record>();
        journal.push_back("closing");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"made sounds", "made record", "closing", "ended record",
                                                 "ended sounds"}));
}

TEST_F(GameContextTest, AnInstalledFakeIsWhatTheAccessorAnswers) {
    engine::Engine engine(std::make_unique<engine::ManualFrameClock>());
    GameContext::Of(engine).InstallAs<Record>(std::make_unique<FakeRecord>());
    EXPECT_EQ(Record::Instance().Gold(), 7);
    GameContext::Of(engine).Emplace<Record>();
    EXPECT_EQ(Record::Instance().Gold(), 120) << "a second install replaces the first";
}

TEST_F(GameContextTest, EachEngineHasItsOwnContextEndedAfterItsScenes) {
    {
        engine::Engine first(std::make_unique<engine::ManualFrameClock>());
        // The saver is added before the record is installed; that works because it asks for the
        // record only when it is destroyed.
        first.Scenes().OpenEmptyScene("tank").CreateRoot("saver")->AddComponent<Saver>();
        GameContext::Of(first).InstallAs<Record>(std::make_unique<FakeRecord>());
        EXPECT_EQ(&GameContext::Current(), &GameContext::Of(first));
        // Shutdown destroys the scene while the context still stands, so the saver logs 7. The
        // record itself ends only when the engine object goes at the closing brace.
        first.Shutdown();
        journal.push_back("engine shut down");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"made record", "saved 7", "engine shut down",
                                                 "ended record"}))
        << "the scene's destroy hooks reach the record; the record ends with the engine";
    journal.clear();
    engine::Engine second(std::make_unique<engine::ManualFrameClock>());
    // This lookup also makes the second engine's record, the one service that Size() counts on the
    // next line.
    EXPECT_EQ(Record::Instance().Gold(), 120) << "the second engine starts without the first one's services";
    EXPECT_EQ(GameContext::Of(second).Size(), 1u);
}

TEST_F(GameContextTest, WithoutAnEngineCodeSharesTheDetachedContextUntilItIsReset) {
    Record& detached = Record::Instance();
    EXPECT_EQ(&Record::Instance(), &detached);
    {
        engine::Engine engine(std::make_unique<engine::ManualFrameClock>());
        EXPECT_NE(&Record::Instance(), &detached) << "a running engine has its own";
    }
    // The same address as before the engine ran: the detached record was set aside, not replaced.
    EXPECT_EQ(&Record::Instance(), &detached);
    GameContext::ResetDetached();
    EXPECT_EQ(journal.back(), "ended record");
}

}  // namespace
}  // namespace game::test
