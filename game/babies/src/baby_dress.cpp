/*
 * Turns a baby's look, a list with one number per part, into pictures on the children of the
 * "slots" node. DressByData walks the look and hands each value to Change, which asks PicturesOf
 * for the slots and sprites of that part and then fills or hides each slot. SetTrans looks the
 * slot nodes up once and keeps them as handles. Change also notes the value in cData, which the
 * dress page stores as the baby's new look.
 */
#include "game/babies/baby_dress.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

namespace {

// SlotPath indexes this table by the enum's value, so the entries must stand in the order of
// BabySlot. SetTrans keeps the nodes under the same index.
constexpr std::array<std::string_view, kSlotCount> kSlotPaths = {
    "hairb/hairb",       "yuqi/yuqi",       "top_1/top_1",       "tail/tail",
    "necklace/necklace", "eyeshadow/eyeshadow", "eyeshadow1/eyeshadow", "facedecor/facedecor",
    "eyelash/eyelash",   "eyelashl/eyelashl", "eyelash1/eyelash1", "eyelash1l/eyelash1l",
    "eye/eye",           "eyel/eyel",       "eyebrow/eyebrow",   "waist/waist",
    "earring/earring",   "earringl/earringl", "hairq/hairq",     "toushi/toushi"};

}  // namespace

REGISTER_COMPONENT(BabyDress) {
    t.Field("issetTrans", &BabyDress::issetTrans);
}

std::string_view SlotPath(BabySlot slot) { return kSlotPaths[static_cast<size_t>(slot)]; }

// One part may fill several slots with the same number: "hair" with 3 gives bhair_q_3 for hairq
// and bhair_h_3 for hairb. An unknown part gives an empty list.
std::vector<SlotPicture> PicturesOf(std::string_view part, int n) {
    const std::string v = std::to_string(n);
    using S = BabySlot;
    if (part == "btoushi") return {{S::toushi, "btoushi_" + v}};
    if (part == "bearring") return {{S::earring, "bearring_" + v}, {S::earringl, "bearringl_" + v}};
    // Both slots share one sprite here, while the second earring and eyelash slots have sprite
    // names of their own.
    if (part == "beye") return {{S::eye, "beye_" + v}, {S::eyel, "beye_" + v}};
    if (part == "bfacedecor") return {{S::facedecor, "bfacedecor_" + v}};
    if (part == "bnecklace") return {{S::necklace, "bnecklace_" + v}};
    if (part == "eyelash")
        return {{S::eyelash, "beyelash_" + v},
                {S::eyelashl, "beyelashl_" + v},
                {S::eyebox, "beyelash" + v + "_d"},
                {S::eyeboxl, "beyelashl" + v + "_d"}};
    if (part == "eyebrow") return {{S::eyebrow, "beyebrow_" + v}};
    if (part == "hair") return {{S::hairq, "bhair_q_" + v}, {S::hairb, "bhair_h_" + v}};
    if (part == "top") return {{S::top, "btop_" + v}};
    if (part == "eyeshadow") return {{S::eyeshadow, "beyeshadow_" + v}, {S::eyeshadowl, "beyeshadow_" + v}};
    if (part == "waist") return {{S::waist, "bwaist_" + v}};
    if (part == "tail") return {{S::tail, "btail_" + v}};
    if (part == "byuqi") return {{S::yuqi, "byuqi_" + v}};
    return {};
}

void BabyDress::OnEnable() { SetTrans(); }

void BabyDress::SetTrans() {
    if (issetTrans) return;
    // Set before the lookup, so a node without "slots" is reported once and not searched again.
    issetTrans = true;
    engine::Node* root = GetNode()->FindChild("slots");
    if (!root) {
        engine::Log::Warning("BabyDress: \"" + GetNode()->GetName() + "\" has no \"slots\"");
        return;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node* slot = root->Find(kSlotPaths[static_cast<size_t>(i)]);
        if (!slot)
            engine::Log::Warning("BabyDress: the slot \"slots/" + std::string(kSlotPaths[static_cast<size_t>(i)]) +
                                 "\" is missing");
        // A missing slot is kept as an empty handle, which Change and SetSprite skip.
        slots[static_cast<size_t>(i)] = engine::Handle<engine::Node>(slot);
    }
}

void BabyDress::DressByData(const std::vector<int>& temp) {
    SetTrans();
    // The shorter of the two lengths ends the loop: values past the last part are ignored, and
    // parts past a short look keep their picture.
    for (size_t i = 0; i < temp.size() && i < kPartWords.size(); ++i) Change(kPartWords[i], temp[i]);
}

bool BabyDress::Change(std::string_view part, int temp) {
    const int index = PartIndex(part);
    if (index < 0) return false;
    // Makes Change usable before the node has been enabled.
    SetTrans();
    for (const SlotPicture& picture : PicturesOf(part, temp)) {
        // Value 0 (item 1 of an accessory list) takes the part off: it has no picture by design,
        // so it is hidden without a lookup that would report a missing one.
        if (temp <= 0) {
            if (engine::Node* node = Slot(picture.slot)) node->SetActive(false);
            continue;
        }
        SetSprite(Slot(picture.slot), picture.sprite);
    }
    // Noted even when a slot or sprite was missing, so a saved look keeps the number that was
    // asked for.
    cData[static_cast<size_t>(index)] = temp;
    return true;
}

void BabyDress::SetSprite(engine::Node* tempTrans, const std::string& tempS) {
    if (!tempTrans) return;
    auto* image = tempTrans->GetComponent<engine::Image>();
    if (!image) return;
    engine::SpritePtr sprite = shell::ResourecesSearcher::Instance().GetSprite(tempS);
    image->SetSprite(sprite);
    // A sprite that is not found hides the slot, so no blank picture shows there.
    tempTrans->SetActive(sprite != nullptr);
}

}  // namespace babies
