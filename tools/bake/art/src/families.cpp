/*
 * Holds the one list of drawing families and looks them up by name, for Draw and for drawings that
 * borrow another family's. A family missing from the list cannot be found, even if it is defined.
 */
#include <vector>

#include "doll_parts.h"
#include "families.h"
#include "tools/bake/art/baby_families.h"
#include "tools/bake/art/dress_families.h"
#include "tools/bake/art/hatchery_families.h"
#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/minigame_families.h"
#include "tools/bake/art/photo_families.h"

namespace bake::art {

std::span<const Family> Families() {
    // Built on the first call, because the constants live in other source files whose
    // initialisation order is not fixed; a call from a static initialiser could copy them too
    // early.
    static const std::vector<Family> families = {
        kFishFamily,    kCoinFamily,     kCounterFamily,    kButtonFamily,  kIconFamily,
        kPanelFamily,   kDimmerFamily,   kHandFamily,       kTapFamily,     kSparkleFamily,
        kStarFamily,    kHeartFamily,    kBubbleFamily,     kDigitKeyFamily, kLoadingBarFamily,
        kLogoFamily,    kBackgroundFamily, kGroundFamily,     kCoinsFamily,   kGlowFamily,
        kRibbonFamily,  kTipFamily,      kFieldFamily,      kSwitchFamily,  kCreatureFamily,
        kCoralFamily,   kWeedFamily,     kDecorFamily,      kToolFamily,    kWishFamily,
        kStructureFamily, kDollFamily,     kGiftBoxFamily,
        kHubBadgeFamily, kHubPieceFamily, kPetFamily,   kCareFamily,
        kDressPieceFamily, kRewardFamily,
        kNestFamily,    kClockFamily,
        kFindCardFamily, kFishingFamily, kCapsuleFamily,
        kPetPieceFamily, kPetTreatFamily,
        kMakeupFamily,
        kHatchPieceFamily,
        kGameCardFamily, kBalloonFamily,
        kBabyPieceFamily,
        kPhotoFamily,
    };
    return families;
}

// Returns a pointer to the list's own copy, valid until the program exits, or null for an unknown
// name. With duplicate names the earlier entry wins.
const Family* FindFamily(std::string_view name) {
    for (const Family& family : Families()) {
        if (family.name == name) return &family;
    }
    return nullptr;
}

}  // namespace bake::art
