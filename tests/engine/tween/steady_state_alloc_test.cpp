// A steady stream of short sequences (a swimmer's legs: turn, move, then a
// callback that starts the next leg), one-shot tweens started between them
// and presets looked up by id allocate nothing once the first rounds have
// run: freed slots keep their storage for the tweens that come next.
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "tests/engine/core/counting_new.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

class TweenAllocTest : public TweenTest {};

// Swims between two points for ever, one sequence a leg.
struct Swimmer {
    Node* node = nullptr;
    float seconds = 1;
    long legs = 0;

    void StartLeg() {
        ++legs;
        const float x = legs % 2 ? 3.0f : -3.0f;
        Sequence leg = Sequence::Create(node);
        leg.Append(DOScaleX(node, x < 0 ? -1.0f : 1.0f, 0.25f));
        leg.Append(DOLocalMove(node, {x, 0, 0}, seconds));
        leg.AppendCallback([this] { StartLeg(); });
    }
};

TEST_F(TweenAllocTest, SequencesStartedEveryFewFramesAllocateNothing) {
    std::vector<std::unique_ptr<Swimmer>> swimmers;
    for (int i = 0; i < 12; ++i) {
        auto s = std::make_unique<Swimmer>();
        s->node = MakeNode("fish");
        s->seconds = 0.5f + 0.25f * static_cast<float>(i % 5);
        s->StartLeg();
        swimmers.push_back(std::move(s));
    }
    // A face with two presets, found by id every frame as a blink is.
    Node* face = MakeNode("face");
    for (const char* id : {"wobble", "blink"}) {
        auto p = std::make_unique<TweenPreset>();
        p->id = id;
        p->property = "localPositionX";
        p->toFloat = 1;
        p->autoPlay = false;
        face->AddComponent(std::move(p));
    }
    Node* pop = MakeNode("pop");
    long found = 0;
    auto frame = [&](int i) {
        // One-shot tweens in between take and free plain slots.
        if (i % 3 == 0) DOScale(pop, 1.0f + 0.1f * static_cast<float>(i % 7), 0.5f);
        if (TweenPreset* blink = TweenPreset::Find(face, "blink")) found += blink->id == "blink";
        Frame();
    };
    for (int i = 0; i < 60; ++i) frame(i);

    long legsBefore = 0;
    for (const auto& s : swimmers) legsBefore += s->legs;
    const long before = gAllocations;
    gCounting = true;
    for (int i = 0; i < 200; ++i) frame(i);
    gCounting = false;
    EXPECT_EQ(gAllocations - before, 0);

    long legs = 0;
    for (const auto& s : swimmers) legs += s->legs;
    EXPECT_GT(legs - legsBefore, 200 / 8 * static_cast<long>(swimmers.size()) / 2)
        << "the legs kept coming";
    EXPECT_EQ(found, 260);
}

}  // namespace
}  // namespace engine::test
