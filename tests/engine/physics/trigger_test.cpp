// Trigger reports: enter / stay / exit across moves for every kind of body,
// and the exactly-once rules when colliders are switched off and on.
#include "engine/core/destroy.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_support.h"

namespace engine::test {
namespace {

// None means that the tool gets no Rigidbody2D at all, which makes its collider static.
enum class ToolBody { None, Kinematic, Dynamic };

// One pairing of zone and tool. At least one side is a trigger in every case; pairs of two solids
// without a dynamic body are covered by the next test.
struct MoveCase {
    const char* name;
    bool zoneTrigger;
    bool toolTrigger;
    ToolBody body;
};

// The hand-moved tool passes over a zone: outside, in, in, out, in, out.
TEST_F(PhysicsFixture, EnterStayExitFollowTheOverlapForEveryKindOfBody) {
    const MoveCase cases[] = {
        {"static trigger tool over static trigger zone", true, true, ToolBody::None},
        {"static solid tool over static trigger zone", true, false, ToolBody::None},
        {"static trigger tool over static solid zone", false, true, ToolBody::None},
        {"kinematic tool over static trigger zone", true, false, ToolBody::Kinematic},
        {"dynamic tool over static trigger zone", true, false, ToolBody::Dynamic},
        {"dynamic trigger tool over static solid zone", false, true, ToolBody::Dynamic},
    };
    // Running totals since the start of the case, not what one step adds, so a message sent too
    // often shows up in every later row as well.
    struct Row {
        Vec2 toolAt;
        int enter, stay, exit;  // totals so far, on each side
    };
    // Zone and tool have half sizes 0.5 and 0.25, so they overlap while both x and y are less than
    // 0.75 from the origin. The tool enters at 0.5, stays at (0.2, 0) and (0.3, 0.3), exits at 3,
    // enters again at -0.4 and exits at -3. The step that reports an enter reports no stay.
    const Row path[] = {
        {{3, 0}, 0, 0, 0}, {{0.5f, 0}, 1, 0, 0}, {{0.2f, 0}, 1, 1, 0},  {{0.3f, 0.3f}, 1, 2, 0},
        {{3, 0}, 1, 2, 1}, {{2, 2}, 1, 2, 1},    {{-0.4f, 0}, 2, 2, 1}, {{-3, 0}, 2, 2, 2},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The totals count from zero in each case, and the node names are the same every time.
        journal.clear();
        Node* zone = BoxNode("zone", {0, 0}, {1, 1}, c.zoneTrigger);
        Node* tool = BoxNode("tool", {3, 0}, {0.5f, 0.5f}, c.toolTrigger);
        if (c.body != ToolBody::None) {
            auto* rb = tool->AddComponent<Rigidbody2D>();
            rb->bodyType =
                c.body == ToolBody::Dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
            // Without this a dynamic tool would start to fall and leave the positions the rows
            // expect.
            rb->gravityScale = 0;
        }
        for (const Row& row : path) {
            // The node is moved by hand before the step, also when it carries a body, so the step
            // must take up the new place before it looks for overlaps.
            tool->SetPosition(Vec3(row.toolAt));
            Step();
            SCOPED_TRACE(testing::Message() << "tool at " << row.toolAt.x << "," << row.toolAt.y);
            EXPECT_EQ(CountOf(journal, "zone.enter(tool)"), row.enter);
            EXPECT_EQ(CountOf(journal, "tool.enter(zone)"), row.enter);
            EXPECT_EQ(CountOf(journal, "zone.stay(tool)"), row.stay);
            EXPECT_EQ(CountOf(journal, "tool.stay(zone)"), row.stay);
            EXPECT_EQ(CountOf(journal, "zone.exit(tool)"), row.exit);
            EXPECT_EQ(CountOf(journal, "tool.exit(zone)"), row.exit);
        }
        // Both go before the next case, which makes a zone and a tool at the same places and with
        // the same names.
        DestroyImmediate(zone);
        DestroyImmediate(tool);
    }
}

// The boxes overlap, but both are solid and neither body is dynamic: one is static and the other
// kinematic. Such a pair is neither a trigger contact nor a collision.
TEST_F(PhysicsFixture, SolidCollidersWithoutADynamicBodyReportNothing) {
    BoxNode("a", {0, 0}, {1, 1}, false);
    Node* b = BoxNode("b", {0.2f, 0}, {1, 1}, false);
    auto* rb = b->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    Step(3);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

// Compares the journal itself and not its counts, because the order of the messages is the point
// here.
TEST_F(PhysicsFixture, AnExitComesBeforeTheEnterOfTheSameStep) {
    BoxNode("left", {-2, 0}, {1, 1}, true);
    BoxNode("right", {2, 0}, {1, 1}, true);
    Node* food = BoxNode("food", {-2, 0}, {0.2f, 0.2f}, true);
    Step();
    journal.clear();
    // Jumps from one zone into the other between two steps, so a single step has both an exit and
    // an enter to report.
    food->SetPosition({2, 0, 0});
    Step();
    EXPECT_EQ(journal, (Journal{"left.exit(food)", "food.exit(left)", "right.enter(food)",
                                "food.enter(right)"}));
}

enum class SwitchOff { DisableCollider, DeactivateNode, DestroyCollider, DestroyNode };

// In every case the zone hears the exit; the flags tell what the tool's own side may still expect.
struct SwitchOffCase {
    const char* name;
    SwitchOff how;
    // Disabling or destroying only the collider leaves the tool's node active to hear it. Once the
    // node itself is inactive or destroyed, it is told nothing.
    bool toolHearsItsExit;  // its node is still active
    // Only a disabled collider or an inactive node can be switched on again; the destroyed ones
    // skip that half of the test.
    bool canComeBack;
};

TEST_F(PhysicsFixture, SwitchingOffSendsTheExitsAtOnceAndSwitchingOnEntersAtTheNextStep) {
    const SwitchOffCase cases[] = {
        {"collider disabled", SwitchOff::DisableCollider, true, true},
        {"node deactivated", SwitchOff::DeactivateNode, false, true},
        {"collider destroyed", SwitchOff::DestroyCollider, true, false},
        {"node destroyed", SwitchOff::DestroyNode, false, false},
    };
    for (const SwitchOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Node* zone = BoxNode("zone", {0, 0}, {1, 1}, true);
        Node* tool = BoxNode("tool", {0, 0}, {0.5f, 0.5f}, true);
        const Handle<Node> toolHandle(tool);  // a destroyed tool is freed at the end of its frame
        Step(2);                              // enter, then stay
        journal.clear();
        auto* collider = tool->GetComponent<BoxCollider2D>();
        switch (c.how) {
            case SwitchOff::DisableCollider:
                collider->SetEnabled(false);
                break;
            case SwitchOff::DeactivateNode:
                tool->SetActive(false);
                break;
            case SwitchOff::DestroyCollider:
                // Destroy frees the object later, yet the exits must go out during this call just
                // as they do for the two reversible switches.
                Destroy(collider);
                break;
            case SwitchOff::DestroyNode:
                Destroy(tool);
                break;
        }
        // Delivered by the switch itself, not at the next step.
        Journal expected{"zone.exit(tool)"};
        // The zone's exit is expected in any case; the tool's own only while its node can still
        // hear.
        if (c.toolHearsItsExit) expected.push_back("tool.exit(zone)");
        EXPECT_EQ(Counts(journal), Counts(expected));
        journal.clear();
        // Further steps must neither repeat the exit nor report a stay for the pair that has
        // ended.
        Step(3);
        EXPECT_TRUE(journal.empty());
        if (c.canComeBack) {
            if (c.how == SwitchOff::DisableCollider)
                collider->SetEnabled(true);
            else
                tool->SetActive(true);
            EXPECT_TRUE(journal.empty()) << "enters wait for the step";
            // Coming back starts a new overlap: an enter first, and a stay only on the step after
            // it. The enable call itself has sent nothing.
            Step();
            EXPECT_EQ(Counts(journal), Counts({"zone.enter(tool)", "tool.enter(zone)"}));
            journal.clear();
            Step();
            EXPECT_EQ(Counts(journal), Counts({"zone.stay(tool)", "tool.stay(zone)"}));
        }
        DestroyImmediate(zone);
        // The steps above may already have freed a destroyed tool, so the raw pointer cannot be
        // used. The handle gives null in that case.
        if (Node* alive = toolHandle.Get()) DestroyImmediate(alive);
        Step();
    }
}

TEST_F(PhysicsFixture, AColliderMadeOrEnabledInsideAZoneEntersOnce) {
    BoxNode("zone", {0, 0}, {2, 2}, true);
    Node* late = MakeNode("late", {0.5f, 0.5f});
    // MakeNode adds no probe, unlike BoxNode, so it is added by hand for the late side to be
    // heard.
    AddProbe(late);
    auto* box = AddBox(late, {0.5f, 0.5f}, false);
    // Switched off before the first step, so the collider has never taken part in one and the zone
    // has nothing to report.
    box->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(journal.empty());
    box->SetEnabled(true);
    // Three steps give one enter and two stays on each side, six messages in all.
    Step(3);
    EXPECT_EQ(Counts(journal), Counts({"zone.enter(late)", "late.enter(zone)", "zone.stay(late)",
                                       "late.stay(zone)", "zone.stay(late)", "late.stay(zone)"}));
}

// A script on a body's root hears the contacts of the colliders the body
// carries on child nodes, as the collider's own node does.
TEST_F(PhysicsFixture, TheNodeOfTheCarryingBodyHearsItsCollidersToo) {
    Node* fish = MakeNode("fish", {0, 0});
    // The fish has a probe and a body but no collider of its own, so whatever it hears must come
    // from the mouth on its child node.
    AddProbe(fish);
    fish->AddComponent<Rigidbody2D>()->gravityScale = 0;
    Node* mouth = BoxNode("mouth", {0.5f, 0}, {0.2f, 0.2f}, true, fish);
    BoxNode("food", {0.5f, 0}, {0.1f, 0.1f}, true);
    Step();
    // The two sides differ. The mouth and the fish are both told of the food, while the food is
    // told once and is given the mouth's collider, not the body's node.
    EXPECT_EQ(Counts(journal),
              Counts({"mouth.enter(food)", "fish.enter(food)", "food.enter(mouth)"}));
    journal.clear();
    // The exits take the same route as the enters, and at once, without a step.
    mouth->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Counts(journal), Counts({"mouth.exit(food)", "fish.exit(food)", "food.exit(mouth)"}));
}

// A disabled behaviour may enable itself on contact, so it is told too.
// Food eaten and new food dropped at the same spot in the same frame: the
// new item is a new collider and is told of the zone afresh.
TEST_F(PhysicsFixture, AColliderMadeWhereAnotherJustLeftEntersAfresh) {
    BoxNode("zone", {0, 0}, {1, 1}, true);
    Node* food = BoxNode("food", {0, 0}, {0.2f, 0.2f}, true);
    Step(2);
    journal.clear();
    // The zone's exit is sent by this call. The food itself hears nothing, since its node is
    // going, which is why there is no food.exit(zone) below.
    Destroy(food);
    // Made before the next step and with the same shape and place. Taking it for the old food
    // would give a stay here, or no message, in place of an enter.
    BoxNode("food2", {0, 0}, {0.2f, 0.2f}, true);
    Step();
    EXPECT_EQ(Counts(journal),
              Counts({"zone.exit(food)", "zone.enter(food2)", "food2.enter(zone)"}));
    journal.clear();
    // From here on the new pair goes on like any other, and the old food is not mentioned again.
    Step();
    EXPECT_EQ(Counts(journal), Counts({"zone.stay(food2)", "food2.stay(zone)"}));
}

// The zone grows while the tool is scaled and turned between two steps, but they overlap before
// and after. The changes must not break the contact into an exit and a new enter.
TEST_F(PhysicsFixture, ReshapingOrMovingWithinAnOverlapKeepsItGoing) {
    Node* zone = BoxNode("zone", {0, 0}, {1, 1}, true);
    Node* tool = BoxNode("tool", {0, 0}, {0.2f, 0.2f}, false);
    Step();
    journal.clear();
    zone->GetComponent<BoxCollider2D>()->size = {2, 2};
    tool->SetLocalScale({2, 2, 1});
    tool->SetLocalEulerAngles({0, 0, 45});
    Step();
    EXPECT_EQ(Counts(journal), Counts({"zone.stay(tool)", "tool.stay(zone)"}));
}

TEST_F(PhysicsFixture, DisabledListenersAreToldToo) {
    Node* zone = BoxNode("zone", {0, 0}, {1, 1}, true);
    // Only the listener is disabled; the zone's collider stays on, so the pair still forms and
    // both sides are told.
    zone->GetComponent<ContactProbe>()->SetEnabled(false);
    BoxNode("tool", {0, 0}, {0.5f, 0.5f}, true);
    Step();
    EXPECT_EQ(Counts(journal), Counts({"zone.enter(tool)", "tool.enter(zone)"}));
}

enum class SelfAction { DestroyNode, DestroyCollider, DisableCollider, DeactivateNode };

// One way for the tool to leave from within a message, and the message on which it does so.
struct SelfCase {
    const char* name;
    SelfAction action;
    const char* when;       // the tool's message that triggers it
    bool toolHearsItsExit;  // the tool's node stays active
};

// The tool switches itself off from inside its own handler. Whichever side
// of the pair is told first (the creation order decides), the zone ends up
// told enter and exit exactly once, and the tool hears nothing more.
TEST_F(PhysicsFixture, AColliderSwitchedOffInItsOwnHandlerGetsNothingMoreAndTheOtherSideExits) {
    const SelfCase cases[] = {
        {"destroys its node on enter", SelfAction::DestroyNode, "enter", false},
        {"destroys its collider on enter", SelfAction::DestroyCollider, "enter", true},
        {"disables its collider on enter", SelfAction::DisableCollider, "enter", true},
        {"deactivates its node on enter", SelfAction::DeactivateNode, "enter", false},
        {"destroys its node on stay", SelfAction::DestroyNode, "stay", false},
        {"disables its collider on stay", SelfAction::DisableCollider, "stay", true},
    };
    for (const SelfCase& c : cases) {
        // Both creation orders are run because the order decides which side is told first, and the
        // outcome must be the same either way.
        for (bool toolFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (toolFirst ? ", tool made first" : ", zone made first"));
            journal.clear();
            Node* tool = nullptr;
            Node* zone = nullptr;
            auto makeTool = [&] {
                tool = BoxNode("tool", {0, 0}, {0.5f, 0.5f}, true);
                // The handler keeps a reference to the case. That holds because the tool is gone
                // before the loop moves on to the next case.
                tool->GetComponent<ContactProbe>()->react =
                    [&c](ContactProbe& self, const std::string& m, Collider2D*) {
                        // Lets every other message pass, so a case that waits for stay ignores the
                        // enter that comes first.
                        if (m != c.when) return;
                        Node* n = self.GetNode();
                        switch (c.action) {
                            case SelfAction::DestroyNode:
                                Destroy(n);
                                break;
                            case SelfAction::DestroyCollider:
                                Destroy(n->GetComponent<Collider2D>());
                                break;
                            case SelfAction::DisableCollider:
                                n->GetComponent<Collider2D>()->SetEnabled(false);
                                break;
                            case SelfAction::DeactivateNode:
                                n->SetActive(false);
                                break;
                        }
                    };
            };
            if (toolFirst) makeTool();
            zone = BoxNode("zone", {0, 0}, {1, 1}, true);
            if (!toolFirst) makeTool();
            // Enough steps for the enter, for the stay that some cases wait for, and for a few
            // more in which a repeated message would show up.
            Step(4);
            const bool onStay = std::string(c.when) == "stay";
            std::map<std::string, int> expected{
                {"tool.enter(zone)", 1}, {"zone.enter(tool)", 1}, {"zone.exit(tool)", 1}};
            // The tool hears the one stay in which it switches itself off, and none after it.
            if (onStay) expected["tool.stay(zone)"] = 1;
            if (c.toolHearsItsExit) expected["tool.exit(zone)"] = 1;
            auto counts = Counts(journal);
            // Whether the zone heard its stay before the tool left depends on
            // which side is told first; stays are not counted promises.
            if (onStay) {
                EXPECT_LE(counts["zone.stay(tool)"], 1);
            }
            // The lookup above adds an entry of zero when the zone heard no stay. Removing the key
            // lets the two maps be compared as a whole.
            counts.erase("zone.stay(tool)");
            EXPECT_EQ(counts, expected);
            DestroyImmediate(zone);
            // A tool that destroyed its own node was freed during the steps, so its pointer must
            // not be touched.
            if (c.action != SelfAction::DestroyNode) DestroyImmediate(tool);
            Step();
        }
    }
}

// Two hungry fish overlap one food item; the fish that hears of it first
// eats it (destroys it). The other fish must hear nothing of it at all.
TEST_F(PhysicsFixture, OneFoodItemFeedsOneFish) {
    // Runs all six combinations of where the food comes in the creation order and whether it is
    // eaten on enter or on stay.
    for (int foodOrder = 0; foodOrder < 3; ++foodOrder) {
        for (bool eatOnStay : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "food made " << foodOrder
                         << (eatOnStay ? ", eaten on stay" : ", eaten on enter"));
            journal.clear();
            int meals = 0;
            // For the stay cases the fish begin without appetite, so that both hear the enter in
            // the first step before one of them eats.
            bool hungry = !eatOnStay;
            auto fish = [&](const char* name, float x) {
                // Each fish is one unit wide at -0.4 or 0.4, so the two overlap by 0.2 in the
                // middle and report each other as well. The food spans -0.15 to 0.15 and touches
                // both.
                Node* n = BoxNode(name, {x, 0}, {1, 1}, true);
                n->GetComponent<ContactProbe>()->react = [&](ContactProbe&, const std::string& m,
                                                             Collider2D* other) {
                    // The check of the name keeps a fish from eating the other fish. hungry stays
                    // true after a meal, so nothing in the handler itself prevents a second one.
                    if (!hungry || (m != "enter" && m != "stay") ||
                        other->GetNode()->GetName() != "food")
                        return;
                    ++meals;
                    // Ends the food's contacts from inside a delivery. The message still due to
                    // the other fish has to be dropped or turned into its exit, depending on
                    // whether that fish had heard the enter.
                    Destroy(other->GetNode());
                };
                return n;
            };
            // The food is made first, between the fish or last: its slot, and so
            // the order of its pairs, changes.
            std::vector<Handle<Node>> made;
            const char* names[] = {"fish1", "fish2"};
            const float xs[] = {-0.4f, 0.4f};
            // f counts the fish apart from the slot i. With foodOrder 1 the order is fish1, food,
            // fish2.
            for (int i = 0, f = 0; i < 3; ++i) {
                if (i == foodOrder) {
                    made.emplace_back(BoxNode("food", {0, 0}, {0.3f, 0.3f}, true));
                } else {
                    made.emplace_back(fish(names[f], xs[f]));
                    ++f;
                }
            }
            Step();
            if (eatOnStay) {
                hungry = true;
                Step();
            }
            // Both fish overlap the food and both are hungry, so a second meal would mean that the
            // destroyed food was still reported to the other one.
            EXPECT_EQ(meals, 1);
            const int toldFish1 = CountOf(journal, "fish1.enter(food)");
            const int toldFish2 = CountOf(journal, "fish2.enter(food)");
            const int exits =
                CountOf(journal, "fish1.exit(food)") + CountOf(journal, "fish2.exit(food)");
            if (eatOnStay) {
                // Both had heard the food arrive; both hear it go.
                EXPECT_EQ(toldFish1 + toldFish2, 2);
                // Enters and exits must balance: two fish were told that the food came, so two are
                // told that it went.
                EXPECT_EQ(exits, 2);
            } else {
                EXPECT_EQ(toldFish1 + toldFish2, 1) << "only the eater heard of the food";
                // The fish that never heard of the food gets no exit either, which leaves just the
                // one for the eater.
                EXPECT_EQ(exits, 1);
            }
            // Later steps must not bring the food back, although both fish are still willing to
            // eat.
            Step(2);
            EXPECT_EQ(meals, 1);
            for (const Handle<Node>& h : made)
                if (Node* n = h.Get()) DestroyImmediate(n);
            Step();
        }
    }
}

// The tools are 0.2 wide and stand one unit apart inside the zone, so the only pairs are those
// with the zone.
TEST_F(PhysicsFixture, AZoneDestroyedWhileToolsOverlapItTellsEachToolOnce) {
    Node* zone = BoxNode("zone", {0, 0}, {2, 2}, true);
    BoxNode("a", {-0.5f, 0}, {0.2f, 0.2f}, false);
    BoxNode("b", {0.5f, 0}, {0.2f, 0.2f}, false);
    Step();
    journal.clear();
    // The first tool told destroys the second: the second's exit from the
    // zone is delivered by its own departure, and only once.
    zone->GetComponent<ContactProbe>()->react = nullptr;
    // Whichever tool hears its exit first destroys the other. The order of the two is left open,
    // so the checks below add up both sides.
    auto killer = [&](ContactProbe& self, const std::string& m, Collider2D*) {
        if (m != "exit") return;
        const char* victim = self.GetNode()->GetName() == "a" ? "b" : "a";
        // Skips a tool that is already being destroyed, so the two handlers cannot go on
        // destroying each other in turn.
        if (Node* v = scene->Find(victim); v && v->IsAlive()) Destroy(v);
    };
    scene->Find("a")->GetComponent<ContactProbe>()->react = killer;
    scene->Find("b")->GetComponent<ContactProbe>()->react = killer;
    // The exits go out during this call, and the second tool is destroyed in the middle of them.
    Destroy(zone);
    auto counts = Counts(journal);
    EXPECT_EQ(counts["zone.exit(a)"] + counts["zone.exit(b)"], 0) << "the zone's node is going";
    // One, not two: the tool destroyed by the first has a node that is going, so it hears no exit
    // of its own.
    EXPECT_EQ(counts["a.exit(zone)"] + counts["b.exit(zone)"], 1);
    Step(2);
    // The journal has not been cleared since the zone was destroyed, so the single exit is still
    // all there is after two more steps.
    EXPECT_EQ(journal.size(), 1u);
}

// Three reasons why overlapping colliders stay silent, each with its own nodes: ignored layers at
// the origin, one shared body at x 5, and one shared node at x -5. Each group has a trigger in it,
// so it would report otherwise.
TEST_F(PhysicsFixture, IgnoredLayersAndCollidersOfOneBodyOrNodeDoNotPair) {
    Physics2D::IgnoreLayerCollision(8, 9);
    Node* a = BoxNode("a", {0, 0}, {1, 1}, true);
    Node* b = BoxNode("b", {0, 0}, {1, 1}, true);
    a->SetLayer(8);
    b->SetLayer(9);
    // The parts hang on child nodes and lie 0.2 apart, so only the common body keeps them from
    // pairing.
    Node* body = MakeNode("body", {5, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    BoxNode("part1", {0, 0}, {1, 1}, true, body);
    BoxNode("part2", {0.2f, 0}, {1, 1}, false, body);
    // Two colliders of one node without a body.
    Node* both = BoxNode("both", {-5, 0}, {1, 1}, true);
    AddCircle(both, 0.5f, true);
    Step(2);
    EXPECT_TRUE(journal.empty());
    // Nothing is moved or made anew. Lifting the rule alone must let the pair enter at the next
    // step, while the other two groups remain silent.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_EQ(Counts(journal), Counts({"a.enter(b)", "b.enter(a)"}));
}

TEST_F(PhysicsFixture, TheWorldComesWithTheFirstColliderAndGoesWithTheLast) {
    // Nodes alone do not bring up a world, so this must come before the first BoxNode.
    EXPECT_EQ(PhysicsWorld::Find(&engine), nullptr);
    Node* a = BoxNode("a", {0, 0}, {1, 1}, true);
    Node* b = BoxNode("b", {0, 0}, {1, 1}, true);
    Step();
    ASSERT_NE(PhysicsWorld::Find(&engine), nullptr);
    // Counts the overlap once, although both sides are told of it.
    EXPECT_EQ(PhysicsWorld::Find(&engine)->TriggerPairCount(), 1u);
    // The last one leaves from inside its own handler: the world retires
    // only once the delivery is over.
    b->GetComponent<ContactProbe>()->react = [&](ContactProbe& self, const std::string& m,
                                                 Collider2D*) {
        // First link of a chain within one step: on its stay b destroys itself, which sends a its
        // exit, and a then destroys itself too. No collider is left while messages are still being
        // delivered.
        if (m == "stay") Destroy(self.GetNode());
    };
    a->GetComponent<ContactProbe>()->react = [&](ContactProbe& self, const std::string& m,
                                                 Collider2D*) {
        if (m == "exit") Destroy(self.GetNode());
    };
    Step();
    // The world is gone by the end of that same step, not one step later.
    EXPECT_EQ(PhysicsWorld::Find(&engine), nullptr);
    // A step without a world must be harmless, and the next collider must be able to bring up a
    // new one afterwards.
    Step();
    BoxNode("c", {0, 0}, {1, 1}, true);
    EXPECT_NE(PhysicsWorld::Find(&engine), nullptr);
}

}  // namespace
}  // namespace engine::test
