#include "game/shops/shop_rules.h"

namespace shops {

std::string_view InfoType(const ShopList& list) {
    std::string_view type = list.cellPrefix;
    if (!type.empty() && type.back() == '_') type.remove_suffix(1);
    return type;
}

bool IsFull(int owned, int limit) {
    return owned >= limit;
}

std::string CountText(int owned, int limit) {
    return std::to_string(owned) + "/" + std::to_string(limit);
}

ItemTap DecideItemTap(int gold, int price, int owned, int limit) {
    // Full comes first: a child who cannot have more is not sent to earn gold for it.
    if (IsFull(owned, limit)) return ItemTap::Full;
    return gold >= price ? ItemTap::Buy : ItemTap::GoldShort;
}

PictureTap DecidePictureTap(bool bought, int gold, int price) {
    if (bought) return PictureTap::Apply;
    return gold >= price ? PictureTap::Buy : PictureTap::GoldShort;
}

bool PictureBought(int number, int storedFlag) {
    return number == 1 || storedFlag == 1;
}

}  // namespace shops
