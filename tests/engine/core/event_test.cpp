/*
 * Invokes an Event whose listeners leave, destroy their node, drop one another, add more or clear
 * the list during the call, and checks who still runs. Listener components write name:tag into the
 * fixture's journal, so its order is the call order and its size the number of calls. Lambdas with
 * counters do the same where no node is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/event.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

class Listener : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    Event<const std::string&>* source = nullptr;
    bool removeSelf = false;
    bool destroySelf = false;
    void ADReward(const std::string& tag) {
        // Written before the listener removes or destroys itself, so its last call still shows.
        journal->push_back(name + ":" + tag);
        if (removeSelf) source->Remove(this, &Listener::ADReward);
        if (destroySelf) Destroy(GetNode());
    }
};

struct EventFixture : EngineFixture {
    Event<const std::string&> ev;
    std::vector<std::string> j;
    Listener* Make(const std::string& name) {
        // A root node per listener: destroySelf takes the whole node and must not take another
        // listener with it.
        Node* n = scene->CreateRoot(name);
        auto* l = n->AddComponent<Listener>();
        l->journal = &j;
        l->name = name;
        l->source = &ev;
        ev.Add(l, &Listener::ADReward);
        return l;
    }
};

TEST(Event, ListenersMayRemoveOrDestroyThemselvesWhileCalled) {
    EventFixture f;
    f.Make("a")->removeSelf = true;
    f.Make("b")->destroySelf = true;
    f.Make("c");
    f.ev.Invoke("fishAD");
    EXPECT_EQ(f.j, (std::vector<std::string>{"a:fishAD", "b:fishAD", "c:fishAD"}));
    f.j.clear();
    f.ev.Invoke("again");
    EXPECT_EQ(f.j, (std::vector<std::string>{"c:again"}));
    // b never called Remove; destroying its node took it off the list, with no frame run in
    // between.
    EXPECT_EQ(f.ev.Count(), 1u);
}

TEST(Event, ListenerRemovingALaterOneStopsItThisRound) {
    EventFixture f;
    Listener* a = f.Make("a");
    Listener* b = f.Make("b");
    f.ev.Add([&](const std::string&) { f.ev.Remove(b, &Listener::ADReward); }, nullptr);
    // Order: a, b, lambda; make the lambda run first by a fresh list.
    f.ev.Clear();
    // Takes b off before its turn, so this Invoke gives a:t and no b:t.
    f.ev.Add([&](const std::string&) { f.ev.Remove(b, &Listener::ADReward); });
    f.ev.Add(a, &Listener::ADReward);
    f.ev.Add(b, &Listener::ADReward);
    f.ev.Invoke("t");
    EXPECT_EQ(f.j, (std::vector<std::string>{"a:t"}));
}

TEST(Event, AddedDuringInvokeRunsFromTheNextCall) {
    EventFixture f;
    int late = 0;
    f.ev.Add([&](const std::string&) {
        f.ev.Add([&](const std::string&) { ++late; });
    });
    f.ev.Invoke("x");
    EXPECT_EQ(late, 0);
    // Runs the listener added by the first call and adds another that waits in turn: late is 1,
    // not 2.
    f.ev.Invoke("y");
    EXPECT_EQ(late, 1);
}

TEST(Event, SameMethodTwiceRunsTwiceAndRemovesOneAtATime) {
    EventFixture f;
    Listener* a = f.Make("a");
    // Make has already added this method once, so there are now two entries.
    f.ev.Add(a, &Listener::ADReward);
    f.ev.Invoke("x");
    EXPECT_EQ(f.j.size(), 2u);
    // One entry goes, one stays: y adds a single line to the two from x, making 3.
    EXPECT_TRUE(f.ev.Remove(a, &Listener::ADReward));
    f.ev.Invoke("y");
    EXPECT_EQ(f.j.size(), 3u);
    EXPECT_TRUE(f.ev.Remove(a, &Listener::ADReward));
    EXPECT_FALSE(f.ev.Remove(a, &Listener::ADReward));
}

TEST(Event, ClearFromInsideInvokeIsSafe) {
    EventFixture f;
    int calls = 0;
    f.ev.Add([&](const std::string&) {
        ++calls;
        f.ev.Clear();
    });
    f.ev.Add([&](const std::string&) { ++calls; });
    f.ev.Invoke("x");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.ev.Count(), 0u);
}

}  // namespace
}  // namespace engine::test
