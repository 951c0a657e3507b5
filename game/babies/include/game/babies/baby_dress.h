#pragma once
// BabyDress: draws a baby from its look (baby_look.h) onto the twenty canvas images below the
// baby node's child "slots" (each slot is "<group>/<image>", e.g. "hairb/hairb"). A value whose
// picture does not exist hides its slot: that is how an accessory is left off.
//
//   part       slots (n = the value)
//   btoushi    toushi "btoushi_n"          bearring  earring "bearring_n", earringl "bearringl_n"
//   beye       eye, eyel "beye_n"          bfacedecor facedecor "bfacedecor_n"
//   bnecklace  necklace "bnecklace_n"      eyelash   eyelash "beyelash_n", eyelashl "beyelashl_n",
//   eyebrow    eyebrow "beyebrow_n"                  eyebox "beyelashn_d", eyeboxl "beyelashln_d"
//   hair       hairq "bhair_q_n", hairb "bhair_h_n"  top top "btop_n"
//   eyeshadow  eyeshadow, eyeshadowl "beyeshadow_n"  waist "bwaist_n"  tail "btail_n"
//   byuqi      yuqi "byuqi_n"
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/babies/baby_look.h"

namespace babies {

// The slots in the order of their fields.
enum class BabySlot {
    hairb, yuqi, top, tail, necklace, eyeshadow, eyeshadowl, facedecor, eyelash, eyelashl,
    eyebox, eyeboxl, eye, eyel, eyebrow, waist, earring, earringl, hairq, toushi, count
};
inline constexpr int kSlotCount = static_cast<int>(BabySlot::count);

// The child path of a slot below "slots".
std::string_view SlotPath(BabySlot slot);

// The slots a part's value sets and the picture each shows for value n.
struct SlotPicture {
    BabySlot slot;
    std::string sprite;
};
std::vector<SlotPicture> PicturesOf(std::string_view part, int n);

class BabyDress : public engine::Behaviour {
    COMPONENT(BabyDress, engine::Behaviour)
  public:
    std::array<engine::Handle<engine::Node>, kSlotCount> slots;
    bool issetTrans = false;
    std::vector<int> cData = std::vector<int>(kLookSize, 0);

    // Finds the slots, once.
    void SetTrans();
    // Sets every part of `temp` in index order; missing entries (a short look) are left alone.
    void DressByData(const std::vector<int>& temp);
    // "Change" + part word: sets the part's slots and its entry of cData; false for an unknown
    // part word.
    bool Change(std::string_view part, int temp);
    void SetSprite(engine::Node* tempTrans, const std::string& tempS);

    engine::Node* Slot(BabySlot slot) const { return slots[static_cast<size_t>(slot)].Get(); }

  protected:
    void OnEnable() override;
};

}  // namespace babies
