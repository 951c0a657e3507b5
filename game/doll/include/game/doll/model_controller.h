#pragma once
// ModelController: the component on the doll node ("model"). It turns the 18 numbers of a dress
// into sprites on the doll's slot nodes, tints the top, the fish body and the hair through the
// "_Hue" property of their hue material, shows the mouth frames, blinks the eyes and saves the
// look through DressData.
//
// Slot nodes are looked up once, when the component wakes, by their child paths (doll_tree.h
// builds a doll with all of them). A change operation puts the sprite named after its variant on
// its slot(s) - a name that finds nothing clears the slot - and records the variant in cData.
// Changing the hair, the top or the fish body resets that part's hue to 0, so a new piece starts
// in its own colours; DressByData therefore applies the stored hues last.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "engine/sched/behaviour.h"
#include "game/doll/doll_sprites.h"

namespace doll {

class ModelController : public engine::Behaviour {
    COMPONENT(ModelController, engine::Behaviour)
  public:
    using Slot = engine::Handle<engine::Node>;
    Slot hairb, braceletl, braceletr, blusher, eyeshadowr, eyeshadowl, eyemaskl, eyemaskr, eyer,
        eyel, eyelashl, eyelashr, fstciker, earringl, earringr, lip, magic, top, necklace,
        eyebrow, hairf, hairacc, under1, under2, under3, leftEye, rightEye;

    std::vector<int> cData = std::vector<int>(18, 0);
    int topColor = 0;
    int fishColor = 0;
    // Suit number -> earring, necklace, toushi, top, fish, waist, tail, magic.
    std::map<int, std::vector<int>> suitNum;

    ModelController();

    void Changeeye(int temp);
    void Changeeyebrow(int temp);
    void Changeeyelash(int temp);
    void Changeeyeshadow(int temp);
    void Changeblusher(int temp);
    void Changefacedecor(int temp);
    void Changelip(int temp);
    void Changeearring(int temp);
    void Changenecklace(int temp);
    void Changehair(int temp);
    void Changetoushi(int temp);
    void Changebracelet(int temp);
    void Changetop(int temp);
    void Changefish(int temp);
    void Changewaist(int temp);
    void Changetail(int temp);
    void Changemagic(int temp);
    void Changehaircolor(int temp);
    void ChangeTopColor(int temp);
    void ChangeFishColor(int temp);

    // "Change" + part word ("Changehair"): false, with one log line, for a name no part has.
    bool ChangeByName(std::string_view operation, int temp);

    // Puts on all 18 entries in index order, then the stored "topColor" and "fishColor". An
    // array of another length is completed with the defaults / cut to 18 first.
    void DressByData(const std::vector<int>& temp);
    // Suit 1 to 3; any other number is not in the table and changes nothing (one log line).
    void DressBySuit(int temp);
    // The current look into DressData and "topColor" / "fishColor".
    void SaveData();

    void PlayMouthAnimation(int temp);
    void ChangeMouthAnimation(int mouthNum) { PlayMouthAnimation(mouthNum); }
    void ShowEyebrow(int temp);
    void ShowFacedecor(int temp);
    void BeginBlink();
    void BlinkEye();
    // Puts the sprite (or none) on the node's sprite renderer; skips a node without one.
    static void SetSprite(engine::Node* tempTrans, engine::SpritePtr tempS);

    // The blink interval drawn for this doll, whole seconds 3 to 5 (0 before BeginBlink).
    int BlinkInterval() const { return blinkInterval_; }
    // The hue value now on a slot's material ("_Hue"), 0 without one.
    static int HueOf(engine::Node* slot);

    // Where sprites come from; the game's lookup unless a test installs another.
    static void SetSpriteSource(DollSpriteSource source);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void FindSlots();
    void Put(const Slot& slot, const std::string& name);
    void Record(int index, int value) { cData[static_cast<size_t>(index)] = value; }
    static void SetHue(const Slot& slot, int hue);
    static void SetAlpha(const Slot& slot, int on);

    int blinkInterval_ = 0;
    bool blinkStarted_ = false;
};

}  // namespace doll
