// The layout-made tween: its registered fields and handlers, play modes,
// ids, completion handlers and the property names other libraries add.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween_preset.h"
#include "engine/tween/tween_properties.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

// Runs TweenPreset the way a layout would: fields are filled in first, then the component joins a
// node, builds its tween and is steered through its DO handlers, called directly or by name
// through SendMessage. Unless a test overrides them, AddPreset's defaults move local x to 4
// linearly over one second, so a node that starts at 0 gains one unit a frame. SetField goes
// through the type registry and so covers the conversion from layout values as well.
class PresetTest : public TweenTest {
protected:
    // Sets the fields before the preset joins the node, as a layout does.
    TweenPreset* AddPreset(Node* n, const std::function<void(TweenPreset&)>& setup) {
        // The order matters: setup runs after the defaults so that it can override them, and
        // before AddComponent because the preset acts on its fields as soon as it joins.
        auto preset = std::make_unique<TweenPreset>();
        preset->property = "localPositionX";
        preset->toFloat = 4;
        preset->ease = Ease::Linear;
        setup(*preset);
        // The node owns the preset from here on. The pointer returned is good only until the
        // preset or its node is destroyed.
        return static_cast<TweenPreset*>(n->AddComponent(std::move(preset)));
    }
    static bool SetField(Component& c, const char* name, const FieldValue& value) {
        const FieldDescriptor* f = ComponentRegistry::TypeOf(c)->FindField(name);
        // False covers both an unknown field name and a value the field refuses.
        return f && f->set(c, value);
    }
    static float X(const Node* n) { return n->GetLocalPosition().x; }
};

TEST_F(PresetTest, TheTypeRegistersItsFieldsAndHandlers) {
    const TypeInfo* info = ComponentRegistry::Find("TweenPreset");
    ASSERT_NE(info, nullptr);
    // Layouts refer to fields and handlers by these strings, so renaming one breaks them without a
    // compile error.
    for (const char* field : {"id", "property", "to", "toFloat", "toColor", "useFrom", "from",
                              "fromFloat", "fromColor", "duration", "delay", "ease", "loops",
                              "loopType", "relative", "autoPlay", "restartOnEnable",
                              "unscaledTime", "onComplete"})
        EXPECT_NE(info->FindField(field), nullptr) << field;
    for (const char* handler : {"DOPlay", "DOPlayForward", "DOPlayBackwards", "DORestart",
                                "DOPause", "DOComplete", "DORewind", "DOKill", "DOPlayById",
                                "DORestartById", "DOPauseById", "DOKillById"})
        EXPECT_NE(info->FindHandler(handler), nullptr) << handler;
}

TEST_F(PresetTest, ATemplateConfiguredByFieldNamesPlaysInEachCopy) {
    // The template lives on the stack outside any scene, so its own preset has no occasion to
    // play. Only the copy is placed in the scene.
    Node templ("fish");
    auto made = ComponentRegistry::Create("TweenPreset");
    ASSERT_NE(made, nullptr);
    Component& preset = *made;
    EXPECT_TRUE(SetField(preset, "property", std::string("localPositionX")));
    EXPECT_TRUE(SetField(preset, "toFloat", 5));  // a layout's whole number
    EXPECT_TRUE(SetField(preset, "duration", 1.0f));
    EXPECT_TRUE(SetField(preset, "ease", std::string("linear")));
    EXPECT_TRUE(SetField(preset, "loops", 2));
    EXPECT_TRUE(SetField(preset, "loopType", std::string("Yoyo")));
    EXPECT_FALSE(SetField(preset, "ease", std::string("Wobbly")));
    // A refused value leaves the field as it was: the copy still runs as Yoyo and is back at 0
    // after frame 8, where a Restart loop would end at 5.
    EXPECT_FALSE(SetField(preset, "loopType", std::string("PingPong")));
    templ.AddComponent(std::move(made));

    Node* copy = Instantiate(templ, scene);
    Frames(4);
    EXPECT_EQ(X(copy), 5);
    Frames(4);
    EXPECT_EQ(X(copy), 0);
    EXPECT_EQ(X(&templ), 0);  // the template itself never plays
    TweenPreset* p = TweenPreset::Find(copy, "");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetTween().IsActive());  // kept for replaying
    EXPECT_TRUE(p->GetTween().IsComplete());
}

TEST_F(PresetTest, WithoutAutoPlayItWaitsForAPlayHandler) {
    Node* n = MakeNode();
    AddPreset(n, [](TweenPreset& p) { p.autoPlay = false; });
    Frames(4);
    EXPECT_EQ(X(n), 0);
    EXPECT_TRUE(n->SendMessage("DOPlay"));
    Frames(2);
    EXPECT_EQ(X(n), 2);
    n->SendMessage("DOPause");
    Frames(2);
    EXPECT_EQ(X(n), 2);
    // Restart goes to the start and plays, even from a pause: one frame later x is 1, where
    // resuming would have given 3.
    n->SendMessage("DORestart");
    Frame();
    EXPECT_EQ(X(n), 1);
}

TEST_F(PresetTest, RestartOnEnablePlaysAgainFromTheStartEachTime) {
    Node* n = MakeNode();
    n->SetLocalPosition({1, 0, 0});
    TweenPreset* p = AddPreset(n, [](TweenPreset& q) { q.restartOnEnable = true; });
    Frames(4);
    EXPECT_EQ(X(n), 4);
    n->SetActive(false);
    Frame();
    // Enabling the node rewinds within the call, so x is back at its captured start of 1 before
    // any frame is drawn with the old value.
    n->SetActive(true);
    EXPECT_EQ(X(n), 1);
    Frames(2);
    // Half of the way from 1 to 4: 1 + 0.5 * 3 = 2.5.
    EXPECT_EQ(X(n), 2.5f);
    EXPECT_TRUE(p->GetTween().IsPlaying());
}

TEST_F(PresetTest, AStartValueShowsAtOnceAndRelativeEndsAddToIt) {
    Node* n = MakeNode();
    n->SetLocalScale({2, 2, 2});
    AddPreset(n, [](TweenPreset& p) {
        p.property = "scale";
        // With useFrom the start value is applied when the preset joins, even with autoPlay off.
        // Otherwise the node would show at full size until played.
        p.useFrom = true;
        p.from = {0, 0, 0};
        p.to = {1, 1, 1};
        p.autoPlay = false;
    });
    EXPECT_EQ(n->GetLocalScale(), (Vec3{0, 0, 0}));
    Node* m = MakeNode("m");
    m->SetLocalPosition({1, 2, 0});
    AddPreset(m, [](TweenPreset& p) {
        p.property = "localPosition";
        p.to = {1, 1, 0};
        // The end is the node's own value plus `to`: (1, 2, 0) + (1, 1, 0) = (2, 3, 0).
        p.relative = true;
    });
    Frames(4);
    EXPECT_EQ(m->GetLocalPosition(), (Vec3{2, 3, 0}));
    EXPECT_EQ(n->GetLocalScale(), (Vec3{0, 0, 0}));
}

TEST_F(PresetTest, IdsPickOnePresetOfANode) {
    Node* n = MakeNode();
    TweenPreset* in = AddPreset(n, [](TweenPreset& p) {
        p.id = "in";
        p.autoPlay = false;
    });
    TweenPreset* out = AddPreset(n, [](TweenPreset& p) {
        p.id = "out";
        p.property = "localPositionY";
        p.autoPlay = false;
    });
    EXPECT_EQ(TweenPreset::Find(n, "out"), out);
    EXPECT_EQ(TweenPreset::Find(n, "in"), in);
    EXPECT_EQ(TweenPreset::Find(n, "sideways"), nullptr);
    // The message reaches the node, and the id chooses the preset. Had "in" reacted too, x would
    // have moved along with y.
    EXPECT_TRUE(n->SendMessage("DORestartById", std::string("out")));
    Frames(4);
    EXPECT_EQ(n->GetLocalPosition(), (Vec3{0, 4, 0}));
    // The ById handlers look through the whole node: called on `out`, this kills the tween of `in`
    // and leaves its own alone.
    out->DOKillById("in");
    EXPECT_FALSE(in->GetTween().IsActive());
    EXPECT_TRUE(out->GetTween().IsActive());
}

TEST_F(PresetTest, CompletionCallsLayoutHandlersAndCodeListeners) {
    Node* n = MakeNode();
    auto* probe = n->AddComponent<Probe>();
    // A layout handler is written as component type and handler name, and is resolved on the node
    // when the tween completes.
    HandlerRef done;
    ASSERT_TRUE(HandlerRef::Parse("Probe.Done", done));
    int heard = 0;
    TweenPreset* p = AddPreset(n, [&](TweenPreset& q) {
        q.onComplete = {done};
        q.loops = 1;
    });
    // A listener added after the preset has joined is still in time, since the tween completes in
    // frame 4.
    p->completed.Add([&heard] { ++heard; });
    Frames(4);
    EXPECT_EQ(probe->done, 1);
    EXPECT_EQ(heard, 1);
    p->DORestart();
    Frames(4);
    // The restarted tween completes again, and the handler runs once for each run.
    EXPECT_EQ(probe->done, 2);
}

TEST_F(PresetTest, OtherLibrariesAddPropertiesByName) {
    // The registry outlasts the test and refuses a name it already holds. The static makes the
    // call happen once per process, so repeating the test does not fail here.
    static const bool registered = TweenProperties::Register(
        "probeValue", {TweenValueKind::Float, [](Node& node, const TweenValue& to, float d) {
                           Probe* probe = node.GetComponent<Probe>();
                           // An empty handle tells the preset that this node has nothing to
                           // animate, and the preset logs that, as checked below for `bare`.
                           if (!probe) return Tween();
                           return Tween::ToProperty(
                               probe, [](Probe& pr) { return pr.value; },
                               [](Probe& pr, float v) { pr.value = v; }, to.AsFloat(), d);
                       }});
    ASSERT_TRUE(registered);
    LogCapture log;
    EXPECT_FALSE(TweenProperties::Register("probeValue", {TweenValueKind::Float, nullptr}));
    // Built-in names are taken as well, so a library cannot replace "scale".
    EXPECT_FALSE(TweenProperties::Register("scale", {TweenValueKind::Vec3,
                                                      [](Node&, const TweenValue&, float) {
                                                          return Tween();
                                                      }}));
    const std::vector<std::string> names = TweenProperties::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "probeValue"), names.end());

    Node* n = MakeNode();
    auto* probe = n->AddComponent<Probe>();
    AddPreset(n, [](TweenPreset& p) {
        p.property = "probeValue";
        p.toFloat = 3;
    });
    Frames(4);
    EXPECT_EQ(probe->value, 3);

    Node* bare = MakeNode("bare");
    // Here the property is known but the node lacks a Probe. The next preset names a property
    // nobody registered, and the two cases log different messages.
    AddPreset(bare, [](TweenPreset& p) { p.property = "probeValue"; });
    EXPECT_TRUE(log.Contains("'bare' has nothing to animate as 'probeValue'"));
    AddPreset(bare, [](TweenPreset& p) { p.property = "wiggle"; });
    EXPECT_TRUE(log.Contains("unknown property 'wiggle'"));
}

TEST_F(PresetTest, RotationZTurnsAsWritten) {
    Node* n = MakeNode();
    AddPreset(n, [](TweenPreset& p) {
        // The angle is taken as written and not reduced to the shortest turn, which for 360 would
        // be no turn at all.
        p.property = "rotationZ";
        p.toFloat = 360;
        p.loops = -1;
        p.loopType = LoopType::Incremental;
    });
    Frames(2);
    EXPECT_EQ(n->GetLocalEulerAngles().z, 180);
    // Incremental loops keep adding: eight frames are two full loops, so z reads 720 and is not
    // wrapped back to 0.
    Frames(6);
    EXPECT_EQ(n->GetLocalEulerAngles().z, 720);
}

TEST_F(PresetTest, KillingOrDestroyingThePresetStopsItsTween) {
    Node* n = MakeNode();
    TweenPreset* p = AddPreset(n, [](TweenPreset&) {});
    Frame();
    p->DOKill();
    Frame();
    EXPECT_EQ(X(n), 1);
    p->DOPlay();  // a fresh tween, from where the node is now
    Frames(2);
    // The new tween starts at 1 and runs its full second to 4, so two frames add 1.5.
    EXPECT_EQ(X(n), 2.5f);
    // The handle is taken beforehand because the preset cannot be asked for it once destroyed.
    Tween t = p->GetTween();
    Destroy(p);
    EXPECT_FALSE(t.IsActive());
    Frames(2);
    // The node itself is still alive here. It is the loss of the preset that stopped the tween.
    EXPECT_EQ(X(n), 2.5f);
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(PresetTest, PlayingBackwardsReturnsToTheStart) {
    Node* n = MakeNode();
    TweenPreset* p = AddPreset(n, [](TweenPreset&) {});
    Frames(4);
    // The finished tween was kept, so it can run back from 4: two frames give 2, and one frame
    // forward again gives 3.
    p->DOPlayBackwards();
    Frames(2);
    EXPECT_EQ(X(n), 2);
    p->DOPlayForward();
    Frame();
    EXPECT_EQ(X(n), 3);
    // Completing and rewinding both move the node inside the call, so neither check needs a frame.
    p->DOComplete();
    EXPECT_EQ(X(n), 4);
    p->DORewind();
    EXPECT_EQ(X(n), 0);
}

}  // namespace
}  // namespace engine::test
