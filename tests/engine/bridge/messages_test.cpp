// Messages from the platform side to a named node: delivered on the next
// frame, in order, through the node's handler of that name; dropped without
// a word when the node is not there.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "tests/engine/bridge/bridge_test_support.h"

namespace engine::test {

REGISTER_COMPONENT(MessageReceiver) { t.Handler("onAnswer", &MessageReceiver::Answer); }

namespace {

struct MessagesFixture : BridgeFixture {
    MessagesFixture() {
        node = scene->CreateRoot("[Receiver]");
        receiver = node->AddComponent<MessageReceiver>();
    }
    Node* node;
    MessageReceiver* receiver;
};

TEST(BridgeMessages, ArriveNextFrameInOrder) {
    MessagesFixture f;
    f.bridge().SendMessage("[Receiver]", "onAnswer", "100");
    f.bridge().SendMessage("[Receiver]", "onAnswer", "7");
    EXPECT_TRUE(f.receiver->received.empty());  // never inside the sender's call
    f.Frame();
    EXPECT_EQ(f.receiver->received, (std::vector<std::string>{"100", "7"}));
    f.Frame();
    EXPECT_EQ(f.receiver->received.size(), 2u);  // delivered once
}

TEST(BridgeMessages, SentDuringAFrameWaitForTheNext) {
    MessagesFixture f;
    f.Frame();
    // Sent from a handler: not delivered in the same delivery.
    f.receiver->onAnswer = [&](const std::string& arg) {
        if (arg == "first") f.bridge().SendMessage("[Receiver]", "onAnswer", "second");
    };
    f.bridge().SendMessage("[Receiver]", "onAnswer", "first");
    f.Frame();
    EXPECT_EQ(f.receiver->received, (std::vector<std::string>{"first"}));
    f.Frame();
    EXPECT_EQ(f.receiver->received, (std::vector<std::string>{"first", "second"}));

    // Sent by a frame callback that runs before delivery in the same phase.
    f.receiver->received.clear();
    bool sent = false;
    f.engine.AddPhaseCallback(FramePhase::Input, [&] {
        if (!sent) f.bridge().SendMessage("[Receiver]", "onAnswer", "late");
        sent = true;
    });
    f.Frame();
    EXPECT_TRUE(f.receiver->received.empty());
    f.Frame();
    EXPECT_EQ(f.receiver->received, (std::vector<std::string>{"late"}));
}

TEST(BridgeMessages, FindTheNodeByNameAnywhere) {
    MessagesFixture f;
    Node* deep = f.scene->CreateRoot("Canvas")->CreateChild("Panel")->CreateChild("[Deep]");
    auto* deepReceiver = deep->AddComponent<MessageReceiver>();
    // A root in the surviving scene is found as well.
    Node* kept = f.scene->CreateRoot("[Kept]");
    auto* keptReceiver = kept->AddComponent<MessageReceiver>();
    f.engine.Scenes().DontDestroyOnLoad(kept);
    f.bridge().SendMessage("[Deep]", "onAnswer", "d");
    f.bridge().SendMessage("[Kept]", "onAnswer", "k");
    f.Frame();
    EXPECT_EQ(deepReceiver->received, (std::vector<std::string>{"d"}));
    EXPECT_EQ(keptReceiver->received, (std::vector<std::string>{"k"}));
}

TEST(BridgeMessages, ToAnAbsentOrDestroyedNodeAreDroppedSilently) {
    MessagesFixture f;
    f.Frame();
    LogCapture log;
    f.bridge().SendMessage("[Receiver]", "onAnswer", "too late");
    f.bridge().SendMessage("[Nobody]", "onAnswer", "x");
    Destroy(f.node);  // after the message was sent, before it arrives
    f.Frame();
    f.Frame();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(f.bridge().PendingMessageCount(), 0u);
}

TEST(BridgeMessages, AReceiverDestroyedByAnEarlierMessageGetsNothing) {
    MessagesFixture f;
    Node* other = f.scene->CreateRoot("[Other]");
    auto* otherReceiver = other->AddComponent<MessageReceiver>();
    bool otherAnswered = false;
    otherReceiver->onAnswer = [&](const std::string&) { otherAnswered = true; };
    f.receiver->onAnswer = [&](const std::string&) { Destroy(other); };
    f.bridge().SendMessage("[Receiver]", "onAnswer", "go");
    f.bridge().SendMessage("[Other]", "onAnswer", "never");
    f.Frame();
    EXPECT_EQ(f.receiver->received.size(), 1u);
    EXPECT_FALSE(otherAnswered);
}

TEST(BridgeMessages, ANodeWithoutThatHandlerIsNoError) {
    MessagesFixture f;
    LogCapture log;
    f.bridge().SendMessage("[Receiver]", "onSomethingElse", "1");
    f.Frame();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(f.receiver->received.empty());
}

}  // namespace
}  // namespace engine::test
