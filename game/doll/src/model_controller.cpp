/*
 * Dresses the doll by turning variant numbers into pictures on her slots. Awake finds the slots
 * and gives the hair, the top and the fish body materials that can be tinted, so it has to run
 * before any change. A part's change method builds a picture name, fetches the picture from the
 * source all dolls share, puts it on and passes the number to Record. Saved dresses, suits and
 * changes by name reach those same methods through tables of operations. SaveData writes cData and
 * the two separate piece colours, which DressByData reads back. A repeating timer plays the blink.
 */
#include "game/doll/model_controller.h"
#include "game/doll/suit_table.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_preset.h"
#include "game/doll/dress_data.h"
#include "game/doll/dress_part.h"

namespace doll {
namespace {

using engine::Node;
using engine::SpriteRenderer;

// One source serves every doll. It is made on first use, and replacing it changes later lookups
// only: pictures already on a slot stay there.
DollSpriteSource& Source() {
    static DollSpriteSource source = GameDollSprites();
    return source;
}

// The picture name of variant n of a part; none for variant 0 (the part is off, nothing is drawn
// for it), so the slot is cleared without asking the resources for a picture that is not there.
std::string Named(std::string_view prefix, int n, std::string_view suffix = {}) {
    // Named("eye_", 3, "_l") gives "eye_3_l"; 0 and negative numbers give an empty name.
    if (n <= 0) return {};
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// Null both for an empty slot and for a node that has no renderer, so callers need a single check.
SpriteRenderer* RendererOf(const ModelController::Slot& slot) {
    Node* node = slot.Get();
    return node ? node->GetComponent<SpriteRenderer>() : nullptr;
}

// Gives the slot a hue material of its own unless it already draws with one; `shareWith` then
// draws with the same material, so both take every hue set on it.
void EnsureHueMaterial(const ModelController::Slot& slot, const ModelController::Slot& shareWith) {
    SpriteRenderer* renderer = RendererOf(slot);
    if (!renderer) return;
    // SetHue writes into the material the renderer shares, so a slot left on a common material
    // would pass its tint on to whatever else draws with it.
    if (renderer->GetSharedMaterial()->GetShaderName() != engine::Material::kHueShader) {
        auto material = engine::Material::Create(engine::Material::kHueShader, "DollHue");
        material->SetFloat("_Hue", 0);
        renderer->SetSharedMaterial(material);
    }
    // An empty shareWith has no renderer and is skipped. The sharing is done even when the first
    // slot already had its hue material.
    if (SpriteRenderer* other = RendererOf(shareWith))
        other->SetSharedMaterial(renderer->GetSharedMaterial());
}

constexpr int kBlinkFirstDelay = 1;
// Both indexes have to match the places of Changelip and Changehaircolor in kOperations.
constexpr int kLipIndex = 6;
constexpr int kHueIndex = 17;

// Plain function pointers rather than pointers to members: tables of those index cleanly under
// every sanitizer.
using Operation = void (*)(ModelController&, int);
#define DOLL_OPERATION(name) [](ModelController& doll, int value) { doll.name(value); }
// Index order of the dress array.
constexpr Operation kOperations[kDressLength] = {
    DOLL_OPERATION(Changeeye),       DOLL_OPERATION(Changeeyebrow),
    DOLL_OPERATION(Changeeyelash),   DOLL_OPERATION(Changeeyeshadow),
    DOLL_OPERATION(Changeblusher),   DOLL_OPERATION(Changefacedecor),
    DOLL_OPERATION(Changelip),       DOLL_OPERATION(Changeearring),
    DOLL_OPERATION(Changenecklace),  DOLL_OPERATION(Changehair),
    DOLL_OPERATION(Changetoushi),    DOLL_OPERATION(Changebracelet),
    DOLL_OPERATION(Changetop),       DOLL_OPERATION(Changefish),
    DOLL_OPERATION(Changewaist),     DOLL_OPERATION(Changetail),
    DOLL_OPERATION(Changemagic),     DOLL_OPERATION(Changehaircolor),
};

// The parts a suit dresses, in the order of its numbers.
constexpr std::array<Operation, 8> kSuitParts = {
    DOLL_OPERATION(Changeearring), DOLL_OPERATION(Changenecklace),
    DOLL_OPERATION(Changetoushi),  DOLL_OPERATION(Changetop),
    DOLL_OPERATION(Changefish),    DOLL_OPERATION(Changewaist),
    DOLL_OPERATION(Changetail),    DOLL_OPERATION(Changemagic),
};
#undef DOLL_OPERATION

}  // namespace

REGISTER_COMPONENT(ModelController) {
    // This name is also the string given to InvokeRepeating and CancelInvoke, so the three have to
    // stay equal.
    t.Handler("BlinkEye", &ModelController::BlinkEye);
    t.Handler("BeginBlink", &ModelController::BeginBlink);
    t.Handler("SaveData", &ModelController::SaveData);
    t.Handler("DressBySuit", &ModelController::DressBySuit);
    t.Handler("PlayMouthAnimation", &ModelController::PlayMouthAnimation);
    t.Handler("ChangeMouthAnimation", &ModelController::ChangeMouthAnimation);
    t.Handler("ShowEyebrow", &ModelController::ShowEyebrow);
    t.Handler("ShowFacedecor", &ModelController::ShowFacedecor);
    t.Handler("ChangeTopColor", &ModelController::ChangeTopColor);
    t.Handler("ChangeFishColor", &ModelController::ChangeFishColor);
    t.Handler("Changeeye", &ModelController::Changeeye);
    t.Handler("Changeeyebrow", &ModelController::Changeeyebrow);
    t.Handler("Changeeyelash", &ModelController::Changeeyelash);
    t.Handler("Changeeyeshadow", &ModelController::Changeeyeshadow);
    t.Handler("Changeblusher", &ModelController::Changeblusher);
    t.Handler("Changefacedecor", &ModelController::Changefacedecor);
    t.Handler("Changelip", &ModelController::Changelip);
    t.Handler("Changeearring", &ModelController::Changeearring);
    t.Handler("Changenecklace", &ModelController::Changenecklace);
    t.Handler("Changehair", &ModelController::Changehair);
    t.Handler("Changetoushi", &ModelController::Changetoushi);
    t.Handler("Changebracelet", &ModelController::Changebracelet);
    t.Handler("Changetop", &ModelController::Changetop);
    t.Handler("Changefish", &ModelController::Changefish);
    t.Handler("Changewaist", &ModelController::Changewaist);
    t.Handler("Changetail", &ModelController::Changetail);
    t.Handler("Changemagic", &ModelController::Changemagic);
    t.Handler("Changehaircolor", &ModelController::Changehaircolor);
}

// The numbers reach the change methods unaltered: suit 1 puts on earring 4, necklace 5, toushi 5,
// top 2, fish 2, waist 2, tail 2 and the picture magic_1. A new row has to keep the order of
// kSuitParts.
const std::map<int, std::vector<int>>& SuitTable() {
    static const std::map<int, std::vector<int>> kSuits = {
        {1, {4, 5, 5, 2, 2, 2, 2, 1}},
        {2, {19, 4, 4, 4, 10, 4, 4, 3}},
        {3, {13, 9, 3, 3, 15, 13, 7, 5}},
    };
    return kSuits;
}

ModelController::ModelController() {
    suitNum = SuitTable();
}

void ModelController::SetSpriteSource(DollSpriteSource source) { Source() = std::move(source); }

// The slot nodes have to exist by now, which is why BuildDoll adds this component after creating
// them.
void ModelController::Awake() { FindSlots(); }

void ModelController::OnEnable() {
    // Enabling the doll again leaves the timer as it is; only the first time starts it.
    if (blinkStarted_) return;
    blinkStarted_ = true;
    BeginBlink();
}

void ModelController::OnDestroy() { CancelInvoke("BlinkEye"); }

// Looks up every slot by the path BuildDoll gave it, so the two have to change together. A missing
// node is logged and leaves an empty slot, on which later changes draw nothing.
void ModelController::FindSlots() {
    Node* doll = GetNode();
    Node* slots = doll->Find("body/slots");
    auto at = [&](Node* root, std::string_view path) {
        Node* n = root ? root->Find(path) : nullptr;
        if (!n) engine::Log::Warning("The doll has no slot " + std::string(path));
        return n ? n->GetHandle() : Slot();
    };
    hairb = at(slots, "hairb/library_hairb");
    braceletl = at(slots, "braceletl/library_braceletl");
    braceletr = at(slots, "braceletr/library_braceletr");
    blusher = at(slots, "blusher/library_blusher");
    eyeshadowr = at(slots, "eyeshadowr/library_eyeshadowr");
    eyeshadowl = at(slots, "eyeshadowl/library_eyeshadowl");
    eyemaskl = at(slots, "LeftEye/eyemaskl");
    eyemaskr = at(slots, "RightEye/eyemaskr");
    eyer = at(slots, "RightEye/eyer");
    eyel = at(slots, "LeftEye/eyel");
    eyelashl = at(slots, "LeftEye/eyelashl");
    eyelashr = at(slots, "RightEye/eyelashr");
    fstciker = at(slots, "fsticker/library_fsticker");
    earringl = at(slots, "earringl/library_earringl");
    earringr = at(slots, "earringr/library_earringr");
    lip = at(slots, "lip/library_lip");
    magic = at(slots, "magic/library_magic");
    top = at(slots, "top/library_top");
    necklace = at(slots, "necklace/library_necklace");
    eyebrow = at(slots, "eyebrowl/library_eyebrowl");
    hairf = at(slots, "hairf/library_hairf");
    hairacc = at(slots, "hairacc/library_hairacc");
    under1 = at(doll, "tail/slots/under1/library_under1");
    // The node names differ by one character: under1 ends in the digit one, while "underl" and
    // "underl2" have the letter l. The waist is drawn on "underl" and the tail on "underl2".
    under2 = at(doll, "tail/slots/underl/library_underl");
    under3 = at(doll, "tail/slots/underl2/library_underl2");
    leftEye = at(slots, "LeftEye");
    rightEye = at(slots, "RightEye");
    // The painted body under the slots, when the doll's tree has one still bare.
    if (Node* base = doll->Find("body/base"))
        if (auto* renderer = base->GetComponent<SpriteRenderer>(); renderer && !renderer->sprite)
            Put(base->GetHandle(), "doll_body");
    // Back and front hair share one material, so a hue set on hairb colours both. Only the slots
    // prepared here are given to SetHue.
    EnsureHueMaterial(hairb, hairf);
    EnsureHueMaterial(top, {});
    EnsureHueMaterial(under1, {});
}

// A null picture is passed on as well, since that is how a slot is cleared.
void ModelController::SetSprite(Node* tempTrans, engine::SpritePtr tempS) {
    if (!tempTrans) return;
    if (auto* renderer = tempTrans->GetComponent<SpriteRenderer>()) renderer->SetSprite(std::move(tempS));
}

void ModelController::Put(const Slot& slot, const std::string& name) {
    // An empty name, or a source without a byName function, gives a null picture and so takes off
    // what the slot was showing.
    SetSprite(slot.Get(), !name.empty() && Source().byName ? Source().byName(name) : nullptr);
}

void ModelController::SetHue(const Slot& slot, int hue) {
    if (SpriteRenderer* renderer = RendererOf(slot))
        renderer->GetSharedMaterial()->SetFloat("_Hue", static_cast<float>(hue));
}

// Reads the hue back as a whole number, dropping any fraction; 0 also stands for a slot without a
// renderer.
int ModelController::HueOf(Node* slot) {
    auto* renderer = slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? static_cast<int>(renderer->GetSharedMaterial()->GetFloat("_Hue")) : 0;
}

// The right eye uses the plain picture and the left one the "_l" picture: variant 3 gives eye_3
// and eye_3_l. The number given to Record here and in the methods below is the part's index in
// kOperations, the order in which DressByData plays a dress back.
void ModelController::Changeeye(int temp) {
    Put(eyer, Named("eye_", temp));
    Put(eyel, Named("eye_", temp, "_l"));
    Record(0, temp);
}
void ModelController::Changeeyebrow(int temp) {
    // One slot carries the eyebrow picture, so there is no "_l" half to set.
    Put(eyebrow, Named("eyebrow_", temp));
    Record(1, temp);
}
void ModelController::Changeeyelash(int temp) {
    // The lashes are drawn the other way round from the eyes: the "_l" picture is the right one.
    Put(eyelashl, Named("eyelash_", temp));
    Put(eyelashr, Named("eyelash_", temp, "_l"));
    Record(2, temp);
}
void ModelController::Changeeyeshadow(int temp) {
    Put(eyeshadowl, Named("eyeshadow_", temp, "_l"));
    Put(eyeshadowr, Named("eyeshadow_", temp));
    Record(3, temp);
}
void ModelController::Changeblusher(int temp) {
    Put(blusher, Named("blusher_", temp));
    Record(4, temp);
}
void ModelController::Changefacedecor(int temp) {
    Put(fstciker, Named("facedecor_", temp));
    Record(5, temp);
}
void ModelController::Changelip(int temp) {
    // Frame 1 is the resting mouth: variant 3 shows r_lipstick3_1, and PlayMouthAnimation swaps in
    // the other frames.
    Put(lip, Named("r_lipstick", temp, "_1"));
    Record(kLipIndex, temp);
}
void ModelController::Changeearring(int temp) {
    Put(earringr, Named("earring_", temp));
    Put(earringl, Named("earring_", temp, "_l"));
    Record(7, temp);
}
void ModelController::Changenecklace(int temp) {
    Put(necklace, Named("necklace_", temp));
    Record(8, temp);
}
// Hair pictures are fetched by path, not by name, and one variant fills two slots, behind and in
// front of the head.
void ModelController::Changehair(int temp) {
    auto byPath = [](const std::string& path) {
        return !path.empty() && Source().byPath ? Source().byPath(path) : nullptr;
    };
    SetSprite(hairb.Get(), byPath(Named("Texture/hair/hair_h_", temp)));
    SetSprite(hairf.Get(), byPath(Named("Texture/hair/hair_q_", temp)));
    Record(9, temp);
    // New hair starts in its own colours. This also records 0 as the hair colour, so a caller that
    // wants a tint has to set it after the hair.
    Changehaircolor(0);
}
void ModelController::Changetoushi(int temp) {
    Put(hairacc, Named("toushi_", temp));
    Record(10, temp);
}
void ModelController::Changebracelet(int temp) {
    Put(braceletr, Named("bracelet_", temp));
    Put(braceletl, Named("bracelet_", temp, "_l"));
    Record(11, temp);
}
void ModelController::Changetop(int temp) {
    Put(top, Named("top_", temp));
    Record(12, temp);
    // Clears the tint of the previous top and sets topColor to 0, so a colour to be kept has to be
    // applied after this call.
    ChangeTopColor(0);
}
void ModelController::Changefish(int temp) {
    // The new fish body starts untinted and fishColor becomes 0, as with the top.
    ChangeFishColor(0);
    Put(under1, Named("fish_", temp));
    Record(13, temp);
}
void ModelController::Changewaist(int temp) {
    Put(under2, Named("waist_", temp));
    Record(14, temp);
}
void ModelController::Changetail(int temp) {
    Put(under3, Named("tail_", temp));
    Record(15, temp);
}
void ModelController::Changemagic(int temp) {
    Put(magic, Named("magic_", temp));
    Record(16, temp);
}
void ModelController::Changehaircolor(int temp) {
    // The front hair follows without a call of its own, because it draws with the same material.
    SetHue(hairb, temp);
    Record(kHueIndex, temp);
}
// Unlike the hair colour, this one has no place in the dress array; topColor holds it until
// SaveData writes it under its own key.
void ModelController::ChangeTopColor(int temp) {
    SetHue(top, temp);
    topColor = temp;
}
void ModelController::ChangeFishColor(int temp) {
    // Only the fish body is tinted; the waist and tail slots keep their own colours.
    SetHue(under1, temp);
    fishColor = temp;
}

// "Changehair" loses its first six letters and "hair" is looked up with DressIndex, whose
// numbering has to agree with kOperations. A wrong prefix or an unknown word is logged and returns
// false with the doll unchanged.
bool ModelController::ChangeByName(std::string_view operation, int temp) {
    constexpr std::string_view kPrefix = "Change";
    if (operation.substr(0, kPrefix.size()) == kPrefix) {
        if (auto index = DressIndex(operation.substr(kPrefix.size()))) {
            kOperations[*index](*this, temp);
            return true;
        }
    }
    engine::Log::Error("The doll has no change operation " + std::string(operation));
    return false;
}

void ModelController::DressByData(const std::vector<int>& temp) {
    const std::vector<int> dress = DressData::Completed(temp);
    // The order matters: Changehair at index 9 resets the hair colour, and index 17 then puts the
    // dress's own colour back.
    for (int i = 0; i < kDressLength; ++i) kOperations[i](*this, dress[static_cast<size_t>(i)]);
    // Changetop and Changefish have just set both colours to 0, so they are restored after the
    // loop. They come from the preferences whichever dress was passed in.
    ChangeTopColor(engine::Prefs::GetInt("topColor", 0));
    ChangeFishColor(engine::Prefs::GetInt("fishColor", 0));
}

// Replaces the eight suit parts only: face, hair and bracelets stay as they are. The top and the
// fish body lose their tint, because their change methods reset it. An unknown suit number is
// logged and changes nothing.
void ModelController::DressBySuit(int temp) {
    auto suit = suitNum.find(temp);
    if (suit == suitNum.end()) {
        engine::Log::Warning("The doll has no suit " + std::to_string(temp));
        return;
    }
    const std::vector<int>& pieces = suit->second;
    // The shorter length wins, so a row with fewer numbers dresses just its first parts.
    const size_t count = std::min(pieces.size(), kSuitParts.size());
    for (size_t i = 0; i < count; ++i) kSuitParts[i](*this, pieces[i]);
}

void ModelController::SaveData() {
    DressData::Instance().SaveDressData(cData);
    // DressByData reads these same two keys, so they have to be renamed in both places.
    engine::Prefs::SetInt("topColor", topColor);
    engine::Prefs::SetInt("fishColor", fishColor);
}

// Shows another frame of the lipstick being worn without recording anything: with lipstick 3,
// frame 2 is r_lipstick3_2. With lipstick 0 the name is empty and the slot stays clear.
void ModelController::PlayMouthAnimation(int temp) {
    Put(lip, Named("r_lipstick", cData[kLipIndex], "_" + std::to_string(temp)));
}

void ModelController::SetAlpha(const Slot& slot, int on) {
    constexpr float kFaded = 130.0f / 255.0f;
    // Zero fades the part to 130/255, about half, and any other number shows it fully. The whole
    // colour is replaced, so another tint on this renderer would be lost.
    if (SpriteRenderer* renderer = RendererOf(slot)) renderer->color = {1, 1, 1, on == 0 ? kFaded : 1.0f};
}
void ModelController::ShowEyebrow(int temp) { SetAlpha(eyebrow, temp); }
void ModelController::ShowFacedecor(int temp) { SetAlpha(fstciker, temp); }

void ModelController::BeginBlink() {
    // The interval is drawn once and kept, with 0 meaning not drawn yet, so later calls blink at
    // the same pace.
    if (blinkInterval_ == 0) blinkInterval_ = engine::Random::Range(3, 6);
    // Without this, a second call would leave two timers running.
    CancelInvoke("BlinkEye");
    InvokeRepeating("BlinkEye", kBlinkFirstDelay, static_cast<float>(blinkInterval_));
}

// Both eyes restart in the same call and so close together; an eye without a preset is skipped. On
// a doll from BuildDoll this restart is what plays the blink, as its preset does not start by
// itself.
void ModelController::BlinkEye() {
    for (const Slot& eye : {leftEye, rightEye})
        if (engine::TweenPreset* blink = engine::TweenPreset::Find(eye.Get(), ""))
            blink->DORestart();
}

}  // namespace doll
