// The trigger relay hands its node's contacts to listeners elsewhere.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/util/trigger_event.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

using engine::Collider2D;
using engine::Node;

// Moves a fish into and out of a trigger and checks what the relay on the trigger's node passes to
// listeners owned by another node. Each listener writes the event, the relay's node and the other
// collider's node to a journal. The journal is declared before the fixture because the listeners
// hold a reference to it.
TEST(TriggerEvent, RelaysEnterStayAndExitWithTheOtherCollider) {
    Journal j;
    engine::LogCapture log;
    ShellFixture f;
    engine::Physics2D::ResetSettings();
    Node* food = f.scene->CreateRoot("food");
    food->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* relay = food->AddComponent<TriggerEvent>();
    Node* fish = f.scene->CreateRoot("fish");
    fish->SetLocalPosition({5, 0, 0});
    fish->AddComponent<engine::BoxCollider2D>();

    Node* listenerNode = f.scene->CreateRoot("game");
    CallProbe* listener = AddCallProbe(listenerNode, j);
    auto note = [&j](const char* what) {
        return [&j, what](TriggerEvent* self, Collider2D* other) {
            j.push_back(std::string(what) + " " + self->GetNode()->GetName() + "/" +
                        other->GetNode()->GetName());
        };
    };
    // The second argument is the listener's owner; the last part destroys its node to silence all
    // three.
    relay->onTriggerEnter2D.Add(note("enter"), listener);
    relay->onTriggerStay2D.Add(note("stay"), listener);
    relay->onTriggerExit2D.Add(note("exit"), listener);

    f.Frames(2, 0.02);
    EXPECT_TRUE(j.empty());
    // Two frames in contact give one enter and then one stay; the single frame apart gives the
    // exit.
    fish->SetLocalPosition({0, 0, 0});
    f.Frames(2, 0.02);
    fish->SetLocalPosition({5, 0, 0});
    f.Frames(1, 0.02);
    EXPECT_EQ(j, (Journal{"enter food/fish", "stay food/fish", "exit food/fish"}));
    EXPECT_TRUE(log.Contains("fish"));

    // A listener whose owner is gone hears nothing more.
    j.clear();
    // The listeners are not removed by hand, and the same contact is made again, so only the
    // owner's end explains the silence.
    engine::Destroy(listenerNode);
    fish->SetLocalPosition({0, 0, 0});
    f.Frames(2, 0.02);
    EXPECT_TRUE(j.empty());
}

}  // namespace
}  // namespace shell::test
