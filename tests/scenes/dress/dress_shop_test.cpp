// Locked items of the dress-up studio through the whole program: prices on the locks, buying with
// gold or after the gold-short page's advert, what the stored keys open on the next visit, the
// login prizes, and the gift box the maker's switch asks for (served by a configuration service on
// this machine).
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/core/destroy.h"
#include "engine/net/web_request.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/doll/model_controller.h"
#include "game/dress/dress_catalogue.h"
#include "game/dress/dress_ui.h"
#include "game/lists/scroll_item.h"
#include "game/lists/scroll_view.h"
#include "game/pages/jump_gift_page_ui.h"
#include "game/platform/service_settings.h"
#include "game/records/lock_data.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// The amount goes in as the stored GoldNum before boot, so the game finds it the way it finds gold
// saved by an earlier run.
BootSetup WithGold(int gold) {
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("GoldNum", gold);
    return setup;
}

// Needs both the flag and the lock node. A cell that does not exist also gives false, so a test
// that expects an open item should know by other means that the item is there.
bool IsLocked(const SceneHarness& h, const std::string& category, int item) {
    ui::ScrollItem* cell = StudioItem(h, category, item);
    return cell && cell->isLocked && cell->LockNode();
}

TEST(DressShop, EveryLockedItemOfTheFirstRuleCarriesItsCategorysPrice) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    for (const dress::Category& c : dress::kCategories) {
        const std::string word(c.word);
        SCOPED_TRACE(word);
        // Lists hidden when the page was made were set up all the same.
        const std::vector<int>& locked = records::LockData::Instance().LockListOf(word);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(locked.empty());
        for (int n : locked) {
            ui::ScrollItem* cell = StudioItem(h, word, n);
            ASSERT_NE(cell, nullptr) << n;
            ASSERT_TRUE(IsLocked(h, word, n)) << n;
            engine::Node* price = cell->LockNode()->Find("price/txt");
            ASSERT_NE(price, nullptr) << n;
            EXPECT_EQ(price->GetComponent<engine::Text>()->GetText(), std::to_string(c.price)) << n;
        }
        // Every other item is free and carries no price.
        for (int n = 1; StudioItem(h, word, n); ++n)
            if (std::find(locked.begin(), locked.end(), n) == locked.end()) {
                // Items count from 1 and the loop ends at the first number without a cell, so this
                // covers the whole list however long it is.
                EXPECT_FALSE(IsLocked(h, word, n)) << n;
                EXPECT_EQ(StudioItem(h, word, n)->LockNode(), nullptr) << n;
            }
    }
}

// The numbers are chosen around hair item 2's price of 80: 70 gold is too little, the advert adds
// 30 to make 100, and buying then leaves 20. A change to the price or to the advert's reward
// breaks these figures.
TEST(DressShop, TooLittleGoldOpensTheGoldShortPageWhoseAdvertPaysThenTheItemIsBought) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(WithGold(70)));
    ASSERT_TRUE(OpenStudioFromHome(h));
    // Place 9 of the doll's array holds the hairstyle she wears; it is kept to show later that
    // buying leaves it alone.
    const int hairBefore = StudioDoll(h)->cData[9];
    ASSERT_TRUE(IsLocked(h, "hair", 2));

    ASSERT_TRUE(TapItem(h, "hair", 2));
    h.Step(0.2);
    ASSERT_TRUE(h.Active(Studio("ADPage"))) << "the gold-short page";
    EXPECT_EQ(Gold(), 70);
    // A refused purchase must write no key, or the item would be open on the next visit without
    // having been paid for.
    EXPECT_FALSE(h.HasPref("hairLock2"));
    EXPECT_TRUE(IsLocked(h, "hair", 2));

    // Set before the tap, because the tap on the page's button is what starts the advert.
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Studio("ADPage/ADBtn")));
    // Waits for the page's node to be gone as well as the advert, so the next tap on the item
    // cannot land on the page.
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing() && !h.Find(Studio("ADPage")); }, 20).has_value());
    h.Step(0.5);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(h.PrefInt("GoldNum"), 100);
    EXPECT_TRUE(IsLocked(h, "hair", 2)) << "the advert pays gold, it buys nothing";

    // Cleared so that the "pay" sound counted below belongs to this purchase.
    h.ClearSounds();
    ASSERT_TRUE(TapItem(h, "hair", 2));
    h.Step(0.2);
    EXPECT_EQ(Gold(), 20);
    // The key is the category's word, "Lock" and the item number, with 1 for bought. It is the
    // same form the next test stores before boot.
    EXPECT_EQ(h.PrefInt("hairLock2"), 1);
    EXPECT_FALSE(IsLocked(h, "hair", 2));
    EXPECT_GE(h.CountSound("pay"), 1);
    EXPECT_EQ(StudioDoll(h)->cData[9], hairBefore) << "a bought item is not put on";
    EXPECT_EQ(h.SpriteOf(Studio("Common/gold/txt")), "");
    EXPECT_EQ(h.TextOf(Studio("Common/gold/txt")), "20");

    // Now free: the next tap puts it on.
    ASSERT_TRUE(TapItem(h, "hair", 2));
    EXPECT_EQ(StudioDoll(h)->cData[9], 2);
}

// The keys are put in before boot, so whatever is open here comes from the stored values and not
// from a purchase in this run. Hair 5 and magic 13 are items for sale; top 21 and tail 21 are
// prizes.
TEST(DressShop, StoredKeysOpenBoughtItemsAndShowOnlyTheWonPrizes) {
    BootSetup setup = ReturningPlayer();
    setup.ints.insert(setup.ints.end(), {{"hairLock5", 1}, {"magicLock13", 1}, {"topLock21", 1}, {"tailLock21", 1}});
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenStudioFromHome(h));
    EXPECT_FALSE(IsLocked(h, "hair", 5));
    EXPECT_FALSE(IsLocked(h, "magic", 13));
    // The neighbours one number lower stay locked, which shows that a key opens its own item and
    // not a range.
    EXPECT_TRUE(IsLocked(h, "hair", 4));
    EXPECT_TRUE(IsLocked(h, "magic", 12));

    struct Prize {
        const char* category;
        int item;
        bool won;
    };
    // The two prizes marked as won are those whose keys were stored above; the other three have
    // none.
    for (const Prize& p : {Prize{"toushi", 24, false}, Prize{"top", 21, true}, Prize{"fish", 21, false},
                           Prize{"waist", 21, false}, Prize{"tail", 21, true}}) {
        SCOPED_TRACE(p.category);
        ui::ScrollItem* prize = StudioItem(h, p.category, p.item);
        ASSERT_NE(prize, nullptr);
        // The prize's own cell hides, never its list nor its neighbour.
        engine::Node* cell = prize->CellNode();
        EXPECT_EQ(cell->GetName(), "itembg");
        EXPECT_EQ(cell->IsActiveSelf(), p.won);
        EXPECT_TRUE(StudioItem(h, p.category, p.item - 1)->CellNode()->IsActiveSelf());
        // A prize is not locked even when it has not been won: it is hidden instead, so there is
        // no price to pay for it.
        EXPECT_FALSE(prize->isLocked);
    }
    // The fish list has its prize hidden, and must still open like any other list.
    ASSERT_TRUE(OpenTab(h, "fish"));
    EXPECT_TRUE(h.Active(Studio("allchoose/fish")));
    ASSERT_TRUE(OpenTab(h, "top"));
    // Item 21 lies far down the list, so the content is moved up by its own height to bring the
    // end into view before the tap, which has to land on a visible cell.
    ui::ScrollView* tops = StudioList(h, "top");
    tops->content.Get()->anchoredPosition.y = tops->content.Get()->GetSize().y;  // its end
    h.Step(0.5);
    ASSERT_TRUE(TapItem(h, "top", 21));
    EXPECT_EQ(StudioDoll(h)->cData[12], 21);
}

// Bracelet 1 costs 60, so 200 gold leaves 140. Going home and coming back sets the lists up again,
// so the item can be open the second time only because the purchase was stored.
TEST(DressShop, ABoughtItemStaysOpenOnTheNextVisit) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(WithGold(200)));
    ASSERT_TRUE(OpenStudioFromHome(h));
    ASSERT_TRUE(OpenTab(h, "bracelet"));
    ASSERT_TRUE(TapItem(h, "bracelet", 1));
    EXPECT_EQ(Gold(), 140);
    ASSERT_TRUE(h.Tap(Studio("quitBtn")));
    ASSERT_TRUE(WaitForScene(h, "main"));
    h.Step(0.3);
    ASSERT_TRUE(OpenStudioFromHome(h));
    EXPECT_FALSE(IsLocked(h, "bracelet", 1));
    // On this visit the item has no lock node at all, the same state as an item that was free from
    // the start.
    EXPECT_EQ(StudioItem(h, "bracelet", 1)->LockNode(), nullptr) << "no lock, no price";
    EXPECT_TRUE(IsLocked(h, "bracelet", 4));
}

// --- the gift box ---------------------------------------------------------------------------------

// The maker's configuration service on this machine, answering every request with `body`.
class ConfigService {
  public:
    explicit ConfigService(int status, std::string body) : status_(status), body_(std::move(body)) {
        // The handler and the thread both capture this, so the object has to stay where it was
        // built. Its thread member already rules out copying.
        server_.Get("/api/get_bi_config", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        // The port is bound here, before the thread starts, so Url() gives the right address as
        // soon as the constructor returns. Taking any free port keeps it from clashing with other
        // programs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~ConfigService() {
        // stop() makes listen_after_bind() return, which lets the join finish. Without the join,
        // destroying a thread that is still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int status_;
    std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The inner configuration is a string inside the outer JSON, not a nested object, so it has to be
// parsed a second time. dump() escapes it, so even broken inner text travels in a well-formed
// outer document.
std::string Answer(const std::string& extConfig) {
    nlohmann::json doc = {{"code", 0}, {"data", {{"game_config", {{"gameExtConfig", extConfig}}}}}};
    return doc.dump();
}

// The switch comes second, after an entry whose value is "1". Switch("0") therefore still contains
// a "1", and code that ignored the keys and took the first entry would open the box by mistake.
std::string Switch(const std::string& value) {
    return Answer(R"([{"ext_key":"insertAd","ext_value":"1"},{"ext_key":"native_banner_laybackshow","ext_value":")" + value +
                  R"("}])");
}

// Boots into the home, points the game at `service` and opens the studio; its gift check has
// been answered when this returns.
bool OpenStudioAsked(SceneHarness& h, const ConfigService& service) {
    if (!h.BootIntoMain(ReturningPlayer())) return false;
    // Has to come before the studio opens, because the page sends its check when it starts.
    platform::ServiceSettings::Get().SetServiceUrl(service.Url());
    return OpenStudioFromHome(h);
}

TEST(DressGift, TheSwitchOpensTheGiftBoxOfADressItemAndItsGiftIsGranted) {
    ConfigService service(200, Switch("1"));
    SceneHarness h;
    ASSERT_TRUE(OpenStudioAsked(h, service));
    EXPECT_TRUE(h.Logs().Contains("--------->1"));
    engine::Node* page = h.Find(Studio("jumpgiftPage"));
    ASSERT_NE(page, nullptr);
    auto* gift = page->GetComponent<ui::JumpGiftPageUI>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->RewardType, 1);
    // The reward is read after this wait, once the box has drawn it.
    h.Step(1.0);  // the box opens
    const std::string type = gift->rewardStr;
    const int n = gift->rewardNum;
    ASSERT_FALSE(type.empty());
    const int goldBefore = Gold();
    ASSERT_TRUE(h.Tap(Studio("jumpgiftPage/getBtn")));
    h.Step(0.5);
    // The gift is one of two kinds. For "diamond" the number is an amount added to the gold;
    // otherwise the type is a category's word and the number is the item, which is unlocked
    // through the same stored key as a purchase.
    if (type == "diamond") {
        EXPECT_EQ(Gold(), goldBefore + n);
    } else {
        ASSERT_NE(dress::FindCategory(type), nullptr) << type;
        EXPECT_EQ(h.PrefInt(dress::LockKey(type, n)), 1);
        EXPECT_FALSE(IsLocked(h, type, n));
    }
}

TEST(DressGift, OtherAnswersOpenNothing) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // The cases fail at different stages: the value, the search for the key, the outer parse, the
    // inner parse and the HTTP status. The last one carries a body that would open the box, so the
    // status alone has to stop it.
    const Case cases[] = {
        {"switch off", 200, Switch("0")},
        {"no entry", 200, Answer(R"([{"ext_key":"insertAd","ext_value":"1"}])")},
        {"outer JSON broken", 200, "{\"data\": "},
        {"inner JSON broken", 200, Answer("[{\"ext_key\":")},
        {"server error", 500, Switch("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the harness and so destroyed after it, which keeps the server up for as
        // long as the game may call it.
        ConfigService service(c.status, c.body);
        SceneHarness h;
        ASSERT_TRUE(OpenStudioAsked(h, service));
        h.Step(0.5);
        EXPECT_EQ(h.Find(Studio("jumpgiftPage")), nullptr);
        EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "dress") << "the studio works without it";
    }
}

TEST(DressGift, LeavingBeforeTheAnswerComesDropsIt) {
    ConfigService service(200, Switch("1"));
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    platform::ServiceSettings::Get().SetServiceUrl(service.Url());
    ASSERT_TRUE(h.Tap(Button("dressBtn")));
    // The first frame of the studio: its page has started and its gift check is on its way.
    ASSERT_TRUE(h.StepUntil([&] { return StudioPage(h) && engine::WebRequest::PendingCount() > 0; }, 90).has_value());
    // Removes the page while its request is still pending, so the answer has nobody left to read
    // it.
    engine::Destroy(StudioPage(h)->GetNode());
    h.Step(1.0);
    EXPECT_EQ(engine::WebRequest::PendingCount(), 0u);
    EXPECT_FALSE(h.Logs().Contains("--------->")) << "the answer was read by a page that is gone";
    // The page's own node is gone, so the gift box is looked for from both scene roots in case a
    // late answer put one there.
    std::vector<engine::Node*> pages;
    for (engine::Node* root : {h.Find("Canvas"), h.Find("Game")})
        if (root && root->Find("UI/jumpgiftPage")) pages.push_back(root);
    EXPECT_TRUE(pages.empty());
    // The program must still be able to change scene after losing the page in this way.
    ASSERT_TRUE(h.ChangeScene("main"));
}

TEST(DressGift, ASceneChangeWhileTheCheckIsOnItsWayEndsItQuietly) {
    ConfigService service(200, Switch("1"));
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    platform::ServiceSettings::Get().SetServiceUrl(service.Url());
    ASSERT_TRUE(h.Tap(Button("dressBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return StudioPage(h) && engine::WebRequest::PendingCount() > 0; }, 90).has_value());
    // Straight to the home, no loading screen: the studio goes in this very frame.
    shell::ResourcesManager::Instance()->ChangeScene("main", false, false);
    ASSERT_TRUE(WaitForScene(h, "main"));
    // Gives a late answer time to arrive in the home, where it must not open a gift box.
    h.Step(1.0);
    EXPECT_EQ(h.Find(Studio("jumpgiftPage")), nullptr);
    EXPECT_NE(h.Find(Button("dressBtn")), nullptr);
}

}  // namespace
}  // namespace scenes::test
