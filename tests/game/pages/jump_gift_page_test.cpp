// The gift box page: what it draws, when the box opens, what each button and advert gives, and
// that it hears nothing once it is gone.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/language/language_manager.h"
#include "game/pages/jump_gift_page_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"
#include "tests/game/audio/audio_test_fixture.h"

namespace ui::test {
namespace {

// Plays the gift page on a small hand-built node tree and checks its prize, the opening of its box
// and what each way of claiming or leaving reports. Open narrows the lock lists to one part,
// builds the page and runs a frame. Tests then call the button handlers directly or send an advert
// reward through the shared facade, and read the outcome from the recorded gifts and the nodes'
// active flags. Lock data, preferences and the facade are shared by the pages of a test, so each
// table case clears its page away before the next.
class JumpGiftTest : public AudioTest {
  public:
    JumpGiftTest() {
        // Made before any page opens, because Reward sends its event through this component and
        // the pages have to be listening to it.
        ads = f.scene->CreateRoot(platform::PluginManagerAD::kNodeName)->AddComponent<platform::PluginManagerAD>();
    }
    engine::Node* Rect(engine::Node* parent, const std::string& name) {
        engine::Node* n = parent->CreateChild(name);
        n->AddComponent<engine::RectTransform>();
        return n;
    }
    // The page as its layout builds it; `part` is the one part the next draw visits.
    JumpGiftPageUI* Open(int rewardType, int part) {
        records::LockData& locks = records::LockData::Instance();
        // With one part in both lists, the part drawn is fixed whichever list the reward type
        // uses. The lists belong to a singleton, so each Open sets them again.
        locks.dressList = {part};
        locks.makeList = {part};
        engine::Node* page = f.scene->CreateRoot("jumpgiftPage");
        page->AddComponent<engine::RectTransform>();
        for (const char* name : {"box", "box1", "heart"}) Rect(page, name);
        Rect(Rect(page, "main"), "main")->AddComponent<engine::Image>();
        Rect(Rect(page, "getBtn"), "txt")->AddComponent<engine::Text>();
        auto* gift = page->AddComponent<JumpGiftPageUI>();
        // Type, sprite lookup and listener are all in place before the first frame below, after
        // which the tests read the prize.
        gift->SetRewardType(rewardType);
        // Each sprite bears the name it was asked for, so Picture can tell which picture was
        // chosen without any image files.
        gift->spriteLookup = [](const std::string& name) {
            return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(60, 40, name), {0.5f, 0.5f}, 100, name);
        };
        // Word and number are joined for easy comparison: "hair" and 2 become "hair_2".
        gift->onGetDress.Add([this](std::string word, int n) { gifts.push_back(word + "_" + std::to_string(n)); }, gift);
        Run(1.0 / 60);
        return gift;
    }
    static bool Shown(JumpGiftPageUI* page, const char* path) { return page->GetNode()->Find(path)->IsActiveSelf(); }
    static std::string Picture(JumpGiftPageUI* page) {
        auto* image = page->GetNode()->Find("main/main")->GetComponent<engine::Image>();
        return image->GetSprite() ? image->GetSprite()->GetName() : "";
    }
    void Reward(const std::string& tag) {
        // The tag is set before the event goes out, because pages tell their own adverts from
        // others by it.
        ads->currentName = tag;
        ads->RewardRewarded("");
    }
    // A destroyed node may linger in the queue for a while, so being queued counts as gone too.
    static bool Gone(engine::Handle<engine::Node> h) { return !h.Get() || h.Get()->IsDestroyQueued(); }

    engine::ScopedPrefsStore prefs;
    platform::PluginManagerAD* ads = nullptr;
    std::vector<std::string> gifts;
};

TEST_F(JumpGiftTest, DrawsALockedItemOfTheOpenersKindOrGold) {
    struct Case {
        const char* name;
        int rewardType, part;
        std::vector<std::string> unlocked;  // keys set to 1 first
        std::string word;
        int number;
        std::string picture;
    };
    std::vector<std::string> allHair;
    // Builds the key of each listed hair, such as hairLock2, so that the last case can unlock the
    // whole part.
    for (int n : records::LockData::Instance().LockListOf("hair")) allHair.push_back("hairLock" + std::to_string(n));
    // With magic 2 and 3 unlocked the draw gives 4, whose picture is numbered 4 - 1 = 3. Eyeshadow
    // 3 likewise shows picture 2, but hair 2 keeps picture 2. With all listed hair unlocked the
    // prize becomes 30 diamonds.
    const Case cases[] = {
        {"hair", 1, 0, {}, "hair", 2, "ui_hair_2"},
        {"magic's picture is one lower", 1, 7, {"magicLock2", "magicLock3"}, "magic", 4, "ui_magic_3"},
        {"a makeup page draws makeup", 2, 2, {}, "eyeshadow", 3, "ui_eyeshadow_2"},
        {"nothing of the part left", 1, 0, allHair, "diamond", 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& key : c.unlocked) engine::Prefs::SetInt(key, 1);
        JumpGiftPageUI* page = Open(c.rewardType, c.part);
        EXPECT_EQ(page->rewardStr, c.word);
        EXPECT_EQ(page->rewardNum, c.number);
        if (!c.picture.empty()) { EXPECT_EQ(Picture(page), c.picture); }
        EXPECT_TRUE(Shown(page, "box"));
        EXPECT_FALSE(Shown(page, "box1"));
        EXPECT_FALSE(Shown(page, "main"));
        EXPECT_FALSE(Shown(page, "heart"));
        // The closed box gives way to the open one within this time. Then exactly one of heart and
        // main shows, depending on whether the prize is diamonds.
        Run(0.6);
        EXPECT_FALSE(Shown(page, "box"));
        EXPECT_TRUE(Shown(page, "box1"));
        EXPECT_EQ(Shown(page, "heart"), c.word == "diamond");
        EXPECT_EQ(Shown(page, "main"), c.word != "diamond");
        // The store lasts for the whole test, so a key left set would change what later cases can
        // draw.
        for (const std::string& key : c.unlocked) engine::Prefs::DeleteKey(key);
        engine::DestroyImmediate(page->GetNode());
    }
}

TEST_F(JumpGiftTest, EachButtonAndAdvertGivesWhatItSays) {
    struct Case {
        const char* name;
        std::function<void(JumpGiftTest&, JumpGiftPageUI*)> act;
        std::vector<std::string> gifts;
        // Looked at only when the page is still open after the action.
        bool getButtonShown;
        bool open;
    };
    const Case cases[] = {
        {"getBtn", [](JumpGiftTest&, JumpGiftPageUI* p) { p->GetBtnClick(); }, {"hair_2"}, true, false},
        {"getAD", [](JumpGiftTest& t, JumpGiftPageUI* p) { p->ADBtnClick(); t.Reward("getAD"); }, {"hair_2"}, false, true},
        {"changeAD", [](JumpGiftTest& t, JumpGiftPageUI* p) {
             // The part is switched from 0 to 7 before the redraw, so the new prize is magic 2 and
             // cannot be mistaken for the hair 2 drawn first.
             records::LockData::Instance().dressList = {7};
             p->ChangeBtnClick();
             t.Reward("changeAD");
         }, {"magic_2"}, false, true},
        {"close", [](JumpGiftTest&, JumpGiftPageUI* p) { p->CloseBtnClick(); }, {}, true, false},
        {"another page's reward", [](JumpGiftTest& t, JumpGiftPageUI*) { t.Reward("reliveAD"); }, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gifts.clear();
        JumpGiftPageUI* page = Open(1, 0);
        // Some actions destroy the page, so its fate is followed through a handle instead of the
        // raw pointer.
        engine::Handle<engine::Node> node = page->GetNode()->GetHandle();
        c.act(*this, page);
        EXPECT_EQ(gifts, c.gifts);
        EXPECT_EQ(!Gone(node), c.open);
        if (!Gone(node)) {
            EXPECT_EQ(Shown(page, "getBtn"), c.getButtonShown);
            engine::DestroyImmediate(node.Get());
        }
        // Lets a queued page really go before the next case opens another of the same name.
        Run(1.0 / 60);
    }
}

TEST_F(JumpGiftTest, APageGoneWithItsSceneHearsNoMoreAdvertsNorOpensItsBox) {
    JumpGiftPageUI* page = Open(1, 0);
    engine::Handle<engine::Node> node = page->GetNode()->GetHandle();
    engine::Destroy(node.Get());
    // Removes the queued node and also runs past the 0.6 seconds in which the box would have
    // opened.
    Run(1.0);
    EXPECT_EQ(node.Get(), nullptr);
    Reward("getAD");
    Reward("changeAD");
    EXPECT_TRUE(gifts.empty());
    // Zero listeners shows that the page took its subscriptions away, not merely that it ignored
    // the two rewards.
    EXPECT_EQ(ads->OnRewardRewarded.Count(), 0u);
}

TEST_F(JumpGiftTest, TheGetButtonReadsClaim) {
    JumpGiftPageUI* page = Open(1, 0);
    // Compared with the language manager's own answer, so the test holds in whichever language is
    // set.
    EXPECT_EQ(page->GetNode()->Find("getBtn/txt")->GetComponent<engine::Text>()->GetText(),
              LanguageManager::Instance().GetTargetStr("claimdaily"));
}

}  // namespace
}  // namespace ui::test
