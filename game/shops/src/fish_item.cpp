/*
 * Runs one shop cell, which sells a fish, a counted item or a tank picture. An initializer fixes
 * the kind, reads the stored count or flag, looks up the price and draws the cell; taps and
 * refreshes later re-read the store and redraw. After initialization the node's name serves as the
 * preference key, so it must match the key the initializer built. A purchase takes the gold first,
 * then records the good, and finally updates the hub's texts and the cell.
 */
#include "game/shops/fish_item.h"

#include "engine/prefs/prefs.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "game/records/game_data.h"
#include "page_kit.h"

namespace shops {

REGISTER_COMPONENT(FishItem) {
    t.Field("currentNum", &FishItem::currentNum);
    t.Field("price", &FishItem::price);
    t.Field("totalNum", &FishItem::totalNum);
    t.Field("getgoldNum", &FishItem::getgoldNum);
    t.Field("changeNum", &FishItem::changeNum);
    t.Handler("SelfBtnClick", &FishItem::SelfBtnClick);
    t.Handler("BGBtnClick", &FishItem::BGBtnClick);
    t.Handler("RefreshCount", &FishItem::RefreshCount);
}

void FishItem::FindHub() {
    // The hub must be found before the tank, because TankOf reaches the tank through the hub. A
    // handle that still resolves is kept, so the climb up the parents is repeated only while there
    // is nothing to use.
    if (!gameUI.Get()) gameUI = engine::Handle<home::MainUI>(HubAbove(GetNode()));
    if (!gameC.Get()) gameC = engine::Handle<home::MainGame>(TankOf(gameUI.Get()));
}

void FishItem::InitiaLizedFish(int n) {
    kind_ = CellKind::Fish;
    const home::FishData& fish = home::FishData::Instance();
    // The same string is the preference key and the language key: n = 3 reads the count and the
    // label of "fish3".
    const std::string name = "fish" + std::to_string(n);
    currentNum = engine::Prefs::GetInt(name, 0);
    price = fish.GetFishPrice(n);
    totalNum = fish.GetFishLimit(n);
    getgoldNum = fish.GetFishGold(n);
    SetLabelAt(GetNode(), "name", name);
    SetTextAt(GetNode(), "gold/txt", std::to_string(getgoldNum));
    Redraw();
}

void FishItem::InitializedDress(std::string_view type, int n) {
    kind_ = CellKind::Item;
    const home::DecorData& decor = home::DecorData::Instance();
    // The underscore belongs to the key here: type "a" with n = 2 reads "a_2", whereas
    // InitializedBG joins the two directly.
    currentNum = engine::Prefs::GetInt(std::string(type) + "_" + std::to_string(n), 0);
    price = decor.GetDecorPrice(type, n);
    totalNum = decor.GetDecorLimit(type, n);
    SetActiveAt(GetNode(), "gold", false);
    Redraw();
}

void FishItem::InitializedBG(std::string_view type, int n) {
    kind_ = CellKind::Picture;
    // The number is kept because Redraw needs it for the ownership test and BGBtnClick passes it
    // to the tank.
    changeNum = n;
    currentNum = engine::Prefs::GetInt(std::string(type) + std::to_string(n), 0);
    price = home::DecorData::Instance().GetDecorPrice(type, n);
    Redraw();
}

void FishItem::RefreshCount() {
    // A picture has an owned flag instead of a count, and BGBtnClick reads that flag again itself.
    if (kind_ == CellKind::Picture) return;
    currentNum = engine::Prefs::GetInt(GetNode()->GetName(), 0);
    Redraw();
}

void FishItem::Redraw() {
    engine::Node* cell = GetNode();
    SetTextAt(cell, "price/txt", std::to_string(price));
    if (kind_ == CellKind::Picture) {
        // Picture 1 counts as bought even with a stored 0, so it shows no price; picture 3 with a
        // stored 0 does.
        SetActiveAt(cell, "price", !PictureBought(changeNum, currentNum));
        SetActiveAt(cell, "have", false);
        return;
    }
    SetTextAt(cell, "count/txt", CountText(currentNum, totalNum));
    SetActiveAt(cell, "price", !Full());
    SetActiveAt(cell, "have", Full());
}

void FishItem::SelfBtnClick() {
    FindHub();
    const std::string name = GetNode()->GetName();
    // The decision uses the stored count, since the field may be older than the last change. With
    // 80 gold, price 100 and 2 of 5 owned the result is GoldShort; with 5 of 5 it is Full.
    currentNum = engine::Prefs::GetInt(name, 0);
    records::GameData& data = records::GameData::Instance();
    switch (DecideItemTap(data.GetGoldNum(), price, currentNum, totalNum)) {
        case ItemTap::Full:
            Redraw();
            return;
        case ItemTap::GoldShort:
            OpenGoldShortPage(gameUI.Get());
            return;
        case ItemTap::Buy:
            break;
    }
    // SetGoldNum plays the one "pay" of the purchase.
    data.SetGoldNum(-price);
    data.ChangeGoodNum(name, 1);
    // The count is read back from the store, so the cell shows what was recorded.
    currentNum = engine::Prefs::GetInt(name, 0);
    if (home::MainGame* tank = gameC.Get()) tank->GenerateGood(name, true);
    if (home::MainUI* hub = gameUI.Get()) hub->RefreshTxt();
    Redraw();
}

void FishItem::BGBtnClick() {
    FindHub();
    const std::string name = GetNode()->GetName();
    currentNum = engine::Prefs::GetInt(name, 0);
    records::GameData& data = records::GameData::Instance();
    // The cell name's prefix decides whether the tank changes its background or its ground.
    const bool background = name.starts_with("tankbg");
    switch (DecidePictureTap(PictureBought(changeNum, currentNum), data.GetGoldNum(), price)) {
        case PictureTap::Apply:
            if (home::MainGame* tank = gameC.Get()) {
                if (background)
                    tank->ChangeBG(changeNum);
                else
                    tank->ChangeGround(changeNum);
            }
            return;
        case PictureTap::GoldShort:
            OpenGoldShortPage(gameUI.Get());
            return;
        case PictureTap::Buy:
            break;
    }
    data.SetGoldNum(-price);
    // Buying only marks the picture as owned; the next tap takes the Apply branch and puts it in
    // the tank.
    engine::Prefs::SetInt(name, 1);
    currentNum = 1;
    if (home::MainUI* hub = gameUI.Get()) hub->RefreshTxt();
    Redraw();
}

}  // namespace shops
