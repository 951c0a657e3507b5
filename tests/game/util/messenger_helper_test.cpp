// The event messenger and the helper that clears it.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "game/util/messenger.h"
#include "game/util/messenger_helper.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

using engine::MessageArg;
using engine::Node;

TEST(Messenger, ListenersHearBroadcastsUntilTheirOwnerGoes) {
    Journal j;
    ShellFixture f;
    // Listeners are static and outlive an engine, so any left by another test are dropped first.
    Messenger::Cleanup();
    Node* a = f.scene->CreateRoot("a");
    Node* b = f.scene->CreateRoot("b");
    Messenger::AddListener("Gold", a, [&j](const MessageArg& arg) {
        j.push_back("a " + std::to_string(std::get<int>(arg)));
    });
    // b hears the first broadcast and removes itself during it, without disturbing that broadcast.
    // The second one reaches only a.
    Messenger::AddListener("Gold", b, [&j, b](const MessageArg&) {
        j.push_back("b");
        Messenger::RemoveListener("Gold", b);  // removing itself mid-broadcast
    });
    Messenger::Broadcast("Gold", 5);
    Messenger::Broadcast("Gold", 6);
    Messenger::Broadcast("Nobody");  // not an error
    EXPECT_EQ(j, (Journal{"a 5", "b", "a 6"}));

    engine::Destroy(a);
    // b has already left, and a's listener goes with its node without a frame being stepped.
    EXPECT_EQ(Messenger::ListenerCount("Gold"), 0u);
    Messenger::Broadcast("Gold", 7);
    EXPECT_EQ(j.size(), 3u);
    Messenger::Cleanup();
}

// Adding the component moves its node to the persistent scene at once, with no frame between.
TEST(MessengerHelper, SurvivesSceneChangesAndClearsTheMessengerWhenDisabled) {
    ShellFixture f;
    Messenger::Cleanup();
    Node* helperNode = f.scene->CreateRoot("[Messenger]");
    helperNode->AddComponent<MessengerHelper>();
    EXPECT_EQ(helperNode->GetScene(), &f.engine.Scenes().Persistent());

    Node* page = f.scene->CreateRoot("page");
    int heard = 0;
    Messenger::AddListener("Tick", page, [&heard](const MessageArg&) { ++heard; });
    Messenger::Broadcast("Tick");
    // Disabling the helper clears listeners of other nodes too: page is still alive, yet it misses
    // the second broadcast and the count stays at one.
    helperNode->SetActive(false);
    Messenger::Broadcast("Tick");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Messenger::ListenerCount("Tick"), 0u);
}

}  // namespace
}  // namespace shell::test
