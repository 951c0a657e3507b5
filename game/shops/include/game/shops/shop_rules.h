#pragma once
// The shops' catalogue and their rules, apart from any page: which lists each shop shows, what a
// cell shows for an owned count, and what a tap on a cell does.
//
// Owned counts are the int keys named like the item ("fish3", "coral_2"); backgrounds and
// grounds keep a bought flag under the cell name ("tankbg2" = 1), number 1 of each being free.
// Prices and limits come from the home's info files (FishData, DecorData).
#include <span>
#include <string>
#include <string_view>

namespace shops {

// How a list's cells are set up: fish (price, limit and gold per production from the fish
// info), items (price and limit from the decor info: creatures, coral, decor, structures,
// weeds) or tank pictures (a price, bought once, applied on the next tap).
enum class CellKind { Fish, Item, Picture };

struct ShopList {
    std::string_view tab;            // the child of "allchoose" and its tab toggle
    std::string_view cellPrefix;     // cell name = prefix + n
    std::string_view picturePrefix;  // the cell's sprite = prefix + n
    int count;                       // cells 1..count
    float contentHeight;             // the list content is 768 wide and this tall
    CellKind kind;
};

inline constexpr float kListWidth = 768;

inline constexpr ShopList kFishShopLists[] = {
    {"fish", "fish", "ui_fish", 40, 2180, CellKind::Fish},
    {"creatures", "creatures_", "ui_creatures_", 17, 1190, CellKind::Item},
};

// Decor numbers 16 to 21 of the decor info are never offered.
inline constexpr ShopList kDecorShopLists[] = {
    {"coral", "coral_", "ui_coral_", 16, 992, CellKind::Item},
    {"decor", "decor_", "ui_decor_", 15, 992, CellKind::Item},
    {"structure", "structure_", "ui_structure_", 12, 794, CellKind::Item},
    {"weed", "weed_", "ui_weed_", 15, 992, CellKind::Item},
    {"tankbg", "tankbg", "ui_bg_", 8, 596, CellKind::Picture},
    {"tankdi", "tankdi", "ui_tankdi_", 8, 596, CellKind::Picture},
};

// The decor-info type word of an item list's cells ("coral_3" -> "coral").
std::string_view InfoType(const ShopList& list);

// An item at or over its limit is full: no price, the "full" tag, not for sale. (An owned count
// above the limit comes from older records or a lowered limit; it is full all the same.)
bool IsFull(int owned, int limit);
// "owned/limit", as the cell's count shows it.
std::string CountText(int owned, int limit);

// A tap on an item cell.
enum class ItemTap {
    Buy,        // pay the price, one more owned, the item into the tank
    GoldShort,  // the not-enough-gold page opens
    Full,       // nothing happens: nothing more of it can be had
};
ItemTap DecideItemTap(int gold, int price, int owned, int limit);

// A tap on a background or ground cell.
enum class PictureTap {
    Apply,      // bought (or free): the tank shows it
    Buy,        // paid and stored; the next tap applies it
    GoldShort,  // the not-enough-gold page opens
};
PictureTap DecidePictureTap(bool bought, int gold, int price);
// Number 1 of each is free; the others are bought when their flag is 1.
bool PictureBought(int number, int storedFlag);

}  // namespace shops
