/*
 * Builds the registry of families once, on the first call, and finds entries by exact name with a
 * linear search. Both functions return views into that one static vector, so spans and pointers
 * stay valid for the rest of the run.
 */
#include <vector>

#include "tools/bake/art/doll_parts.h"
#include "tools/bake/art/families.h"
#include "tools/bake/art/hub_families.h"

namespace bake::art {

std::span<const Family> Families() {
    static const std::vector<Family> families = {
        FishFamily(),    CoinFamily(),     CounterFamily(),    ButtonFamily(),  IconFamily(),
        PanelFamily(),   DimmerFamily(),   HandFamily(),       TapFamily(),     SparkleFamily(),
        StarFamily(),    HeartFamily(),    BubbleFamily(),     DigitKeyFamily(), LoadingBarFamily(),
        LogoFamily(),    BackgroundFamily(), GroundFamily(),     CoinsFamily(),   GlowFamily(),
        RibbonFamily(),  TipFamily(),      FieldFamily(),      SwitchFamily(),  CreatureFamily(),
        CoralFamily(),   WeedFamily(),     DecorFamily(),      ToolFamily(),    WishFamily(),
        StructureFamily(), DollFamily(),
        HubBadgeFamily(), HubPieceFamily(), PetFamily(),   CareFamily(),
    };
    return families;
}

const Family* FindFamily(std::string_view name) {
    // The first entry wins if two share a name; null means no match.
    for (const Family& family : Families()) {
        if (family.name == name) return &family;
    }
    return nullptr;
}

}  // namespace bake::art
