// The gold counter and the coin fly of the scene UI roots.
#include "game/pages/common_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/records/game_data.h"
#include "game/records/game_sound.h"
#include "engine/core/clock.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace records {
namespace {

using engine::Node;
using engine::Vec3;

// Steps a real engine by hand and checks the balance, counter text, sounds and coins that a grant
// of gold leaves behind. The fixture builds a small canvas tree with a hidden coin template, and
// the tests read results back from that tree and from the GameData singleton. Balances are
// compared with a value read earlier in the same test. Sound names travel through a plain function
// pointer, so they reach the fixture's list by way of this global, which is set only between SetUp
// and TearDown.
std::vector<std::string>* playedSounds = nullptr;
// Without a list the name is dropped. It is stored as a string of its own, because a string_view
// need not outlive the call.
void RecordSound(std::string_view name) {
    if (playedSounds) playedSounds->emplace_back(name);
}

Node* AddElement(Node* parent, const std::string& name) {
    Node* n = parent->CreateChild(name);
    n->AddComponent<engine::RectTransform>();
    return n;
}

float Gap(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

class CommonUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::Seed(5);
        playedSounds = &played;
        previousPlayer = SetSoundPlayer(&RecordSound);
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void TearDown() override {
        // The player and the list pointer are global while the list belongs to the fixture, so
        // both are put back before the fixture goes.
        SetSoundPlayer(previousPlayer);
        playedSounds = nullptr;
    }

    // A UI root with the counter widget "Common/gold" (or without the coin template).
    CommonUI* MakeRoot(bool withTemplate = true) {
        // The root sits on an interface canvas, as every scene's UI root does.
        Node* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        Node* root = AddElement(canvas, "UI");
        Node* gold = AddElement(AddElement(root, "Common"), "gold");
        AddElement(gold, "txt")->AddComponent<engine::Text>();
        pos = AddElement(gold, "pos");
        // Off the centre of its parent, so the icon does not share its place with coins that start
        // at the centre of the world.
        pos->GetComponent<engine::RectTransform>()->anchoredPosition = {200, 300};
        if (withTemplate) {
            Node* coin = AddElement(pos, "gold");
            coin->AddComponent<engine::Image>();
            // The template stays inactive; flying coins must be active themselves, which the grant
            // test checks.
            coin->SetActive(false);
        }
        // Added after its children: the first test finds singlegold and goldTxt already filled in
        // before any step has run.
        return root->AddComponent<CommonUI>();
    }
    // The flying coins: every child of "pos" but the hidden template.
    std::vector<Node*> Coins() const {
        std::vector<Node*> coins;
        // Index 0 is the template, so this only works on a root made with one. Coins queued for
        // destruction are left out because they can still be in the child list.
        for (size_t i = 1; i < pos->GetChildCount(); ++i)
            if (!pos->GetChild(i)->IsDestroyQueued()) coins.push_back(pos->GetChild(i));
        return coins;
    }
    void Run(double seconds) {
        // The small margin keeps rounding in the running sum from adding a step: Run(0.45) makes
        // nine steps of 0.05, not ten.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Step(0.05);
    }
    std::string Counter(CommonUI* ui) const { return ui->goldTxt.Get()->GetText(); }

    // Declared before the engine and so destroyed after it, which keeps the scoped store in place
    // while the scene is torn down.
    engine::ScopedPrefsStore store;
    std::vector<std::string> played;
    SoundPlayer previousPlayer = nullptr;
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    engine::Scene* scene = nullptr;
    Node* pos = nullptr;
};

TEST_F(CommonUITest, TheCounterShowsTheBalanceOnceEnabled) {
    CommonUI* ui = MakeRoot();
    ASSERT_NE(ui->singlegold.Get(), nullptr);
    ASSERT_NE(ui->goldTxt.Get(), nullptr);
    engine.Step(0.05);
    EXPECT_EQ(Counter(ui), std::to_string(GameData::Instance().GetGoldNum()));
}

TEST_F(CommonUITest, GrantingGoldChangesTheBalanceAtOnceAndFliesAtMostTwentyCoins) {
    CommonUI* ui = MakeRoot();
    Node* source = AddElement(scene->CreateRoot("source"), "at");
    source->SetPosition({3, -2, 0});
    engine.Step(0.05);
    const int before = GameData::Instance().GetGoldNum();

    // No step runs between this call and the checks below, so balance, saved value, text and sound
    // must all be settled inside the call.
    ui->GenerateGold(250, source);
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before + 250);
    EXPECT_EQ(engine::Prefs::GetInt("GoldNum"), before + 250);
    EXPECT_EQ(Counter(ui), std::to_string(before + 250)) << "before any coin moves";
    EXPECT_EQ(played, std::vector<std::string>{"coin2"});

    const std::vector<Node*> coins = Coins();
    // 250 gold reaches the cap of 20 coins.
    ASSERT_EQ(coins.size(), 20u);
    for (Node* coin : coins) {
        EXPECT_TRUE(coin->IsActiveSelf());
        EXPECT_FLOAT_EQ(coin->GetLocalScale().x, 0.01f);
        const Vec3 at = coin->GetPosition();
        // The source stands at (3, -2), so y + 2 is the offset from it. Each coin may start up to
        // one unit away on either axis.
        EXPECT_LE(std::abs(at.x - 3), 1.0001f);
        EXPECT_LE(std::abs(at.y + 2), 1.0001f);
    }

    Run(1.0);  // stage 1: grown to 0.7 - 0.9, still where they appeared
    std::vector<float> startDistance;
    for (Node* coin : Coins()) {
        EXPECT_GE(coin->GetLocalScale().x, 0.7f - 1e-4f);
        EXPECT_LE(coin->GetLocalScale().x, 0.9f + 1e-4f);
        // The coins are children of the icon's node, so the length of anchoredPosition is their
        // distance from the icon.
        startDistance.push_back(
            coin->GetComponent<engine::RectTransform>()->anchoredPosition.Length());
    }
    Run(0.45);  // stage 2 takes at least half a second: all on their way to the icon
    const std::vector<Node*> flying = Coins();
    // Distances are matched by index, which only holds while no coin has left the list.
    ASSERT_EQ(flying.size(), 20u);
    for (size_t i = 0; i < flying.size(); ++i)
        EXPECT_LT(flying[i]->GetComponent<engine::RectTransform>()->anchoredPosition.Length(),
                  startDistance[i]);
    Run(0.7);
    EXPECT_TRUE(Coins().empty()) << "each coin is destroyed when it arrives";
    // The whole grant was paid at the start, so arriving coins must not add to it.
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before + 250);
}

TEST_F(CommonUITest, GrantingNothingShowsFifteenToNineteenCoinsFromTheCentre) {
    CommonUI* ui = MakeRoot();
    engine.Step(0.05);
    const int before = GameData::Instance().GetGoldNum();
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::Seed(seed);
        // No step runs inside the loop, so coins of earlier rounds are still there. If the first
        // round made 17, the second counts and checks from index 17.
        const size_t already = Coins().size();
        ui->GenerateGold(0);
        const std::vector<Node*> coins = Coins();
        const size_t made = coins.size() - already;
        EXPECT_GE(made, 15u);
        EXPECT_LE(made, 19u);
        for (size_t i = already; i < coins.size(); ++i) {
            EXPECT_LE(std::abs(coins[i]->GetPosition().x), 1.0001f);
            EXPECT_LE(std::abs(coins[i]->GetPosition().y), 1.0001f);
        }
    }
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before);
    EXPECT_EQ(Counter(ui), std::to_string(before));
}

TEST_F(CommonUITest, ANegativeGrantFliesNoCoins) {
    CommonUI* ui = MakeRoot();
    engine.Step(0.05);
    const int before = GameData::Instance().GetGoldNum();
    ui->GenerateGold(-10);
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before - 10);
    // The order counts: a payment plays "pay" and then "coin2", while a positive grant plays
    // "coin2" alone.
    EXPECT_EQ(played, (std::vector<std::string>{"pay", "coin2"}));
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CommonUITest, TheEffectAloneMovesCoinsToAWorldPointAndPaysNothing) {
    CommonUI* ui = MakeRoot();
    engine.Step(0.05);
    const int before = GameData::Instance().GetGoldNum();
    const Vec3 end{-4, 5, 0};
    ui->PlayGoldEffect(60, {1, 1, 0}, end);
    EXPECT_EQ(Coins().size(), 20u);
    // The cap holds for each call, not for the page: 60 gives 20 coins and 3 more gives 3, so 23
    // fly at once.
    ui->PlayGoldEffect(3, {1, 1, 0}, end);
    EXPECT_EQ(Coins().size(), 23u);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before);

    std::vector<float> startDistance;
    for (Node* coin : Coins()) startDistance.push_back(Gap(coin->GetPosition(), end));
    Run(1.45);
    const std::vector<Node*> flying = Coins();
    ASSERT_EQ(flying.size(), 23u);
    // The target is a world point, so world distance is compared here. Asking for more than one
    // unit of progress keeps a tiny movement from passing.
    for (size_t i = 0; i < flying.size(); ++i)
        EXPECT_LT(Gap(flying[i]->GetPosition(), end), startDistance[i] - 1.0f);
    Run(0.7);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CommonUITest, WithoutACoinTemplateTheGoldIsStillGranted) {
    // Listening starts before the root is built, so a message from building it would be counted as
    // well as one from the grant.
    engine::LogCapture log;
    CommonUI* ui = MakeRoot(false);
    engine.Step(0.05);
    const int before = GameData::Instance().GetGoldNum();
    ui->GenerateGold(30);
    EXPECT_EQ(GameData::Instance().GetGoldNum(), before + 30);
    EXPECT_EQ(log.Count("no coin template at Common/gold/pos/gold"), 1);
}

TEST_F(CommonUITest, CoinsInFlightDieWithTheirPage) {
    CommonUI* ui = MakeRoot();
    engine.Step(0.05);
    ui->GenerateGold(40);
    // Long enough for coins to have left their starting places, so the page goes while they are
    // moving.
    Run(1.2);
    engine::Destroy(ui->GetNode());
    Run(1.5);  // no callback may reach a destroyed coin
    EXPECT_EQ(scene->Find("Canvas/UI"), nullptr);
}

}  // namespace
}  // namespace records
