// The doll component: each change puts the right pictures on the right slots, hues reach the
// hue material, whole dresses and suits, saving, mouth frames, fading and blinking.
#include "game/doll/model_controller.h"

#include "engine/core/destroy.h"
#include "engine/core/type_registry.h"
#include "game/doll/dress_part.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_preset.h"
#include "tests/game/doll/doll_fixture.h"

namespace doll {
namespace {

// Drives the doll through her named and direct operations and reads the result back in three
// places: the variant numbers in cData, the sprite names on her slots and the hues of her
// materials. The fixture's sprite source makes up a sprite for almost any name and notes each
// request in `asked`, so no atlas is needed. The later tests step the engine's manual clock to
// check the blinking, and take away a node or renderer to check that the doll copes.
struct ChangeCase {
    const char* operation;
    int index;
    std::vector<std::pair<std::string, std::string>> slotSprites;  // slot path -> sprite
};

TEST_F(DollTest, EveryChangeOperationPutsItsPicturesAndRecordsTheVariant) {
    const std::string s = "body/slots/";
    // The rows follow the order of cData, entries 0 to 16; entry 17 is the hair hue and is tested
    // separately. Mind the sides: for eyes, eyeshadow, earrings and bracelets the "_l" picture
    // goes on the left slot, but for eyelashes it goes on the right one.
    const ChangeCase cases[] = {
        {"Changeeye", 0, {{s + "RightEye/eyer", "eye_3"}, {s + "LeftEye/eyel", "eye_3_l"}}},
        {"Changeeyebrow", 1, {{s + "eyebrowl/library_eyebrowl", "eyebrow_3"}}},
        {"Changeeyelash", 2, {{s + "LeftEye/eyelashl", "eyelash_3"}, {s + "RightEye/eyelashr", "eyelash_3_l"}}},
        {"Changeeyeshadow", 3,
         {{s + "eyeshadowl/library_eyeshadowl", "eyeshadow_3_l"}, {s + "eyeshadowr/library_eyeshadowr", "eyeshadow_3"}}},
        {"Changeblusher", 4, {{s + "blusher/library_blusher", "blusher_3"}}},
        {"Changefacedecor", 5, {{s + "fsticker/library_fsticker", "facedecor_3"}}},
        {"Changelip", 6, {{s + "lip/library_lip", "r_lipstick3_1"}}},
        {"Changeearring", 7, {{s + "earringr/library_earringr", "earring_3"}, {s + "earringl/library_earringl", "earring_3_l"}}},
        {"Changenecklace", 8, {{s + "necklace/library_necklace", "necklace_3"}}},
        {"Changehair", 9,
         {{s + "hairb/library_hairb", "Texture/hair/hair_h_3"}, {s + "hairf/library_hairf", "Texture/hair/hair_q_3"}}},
        {"Changetoushi", 10, {{s + "hairacc/library_hairacc", "toushi_3"}}},
        {"Changebracelet", 11, {{s + "braceletr/library_braceletr", "bracelet_3"}, {s + "braceletl/library_braceletl", "bracelet_3_l"}}},
        {"Changetop", 12, {{s + "top/library_top", "top_3"}}},
        {"Changefish", 13, {{"tail/slots/under1/library_under1", "fish_3"}}},
        {"Changewaist", 14, {{"tail/slots/underl/library_underl", "waist_3"}}},
        {"Changetail", 15, {{"tail/slots/underl2/library_underl2", "tail_3"}}},
        {"Changemagic", 16, {{s + "magic/library_magic", "magic_3"}}},
    };
    for (const ChangeCase& c : cases) {
        ASSERT_TRUE(doll->ChangeByName(c.operation, 3)) << c.operation;
        EXPECT_EQ(doll->cData[c.index], 3) << c.operation;
        for (const auto& [path, sprite] : c.slotSprites) EXPECT_EQ(On(path), sprite) << c.operation;
    }
    // Variant 0 of a part takes it off: every slot of it is cleared and no picture is asked
    // for (so no "not found" line is logged for the pictures that are never drawn).
    for (const ChangeCase& c : cases) {
        // The loop above and the earlier rows have filled this set, so it is emptied to hold only
        // what taking this part off asks for.
        asked.clear();
        ASSERT_TRUE(doll->ChangeByName(c.operation, 0)) << c.operation;
        EXPECT_EQ(doll->cData[c.index], 0) << c.operation;
        for (const auto& [path, sprite] : c.slotSprites) EXPECT_EQ(On(path), "") << c.operation;
        // The message reads *asked.begin() only when the check fails, and then the set is not
        // empty.
        EXPECT_TRUE(asked.empty()) << c.operation << " asked for " << *asked.begin();
    }
}

TEST_F(DollTest, NameKeyedCallsReachOnlyKnownOperations) {
    // The hair hue is reached by name like the parts, but its number lands in entry 17 and is a
    // hue, not a variant.
    EXPECT_TRUE(doll->ChangeByName("Changehaircolor", 25));
    EXPECT_EQ(doll->cData[17], 25);
    EXPECT_FALSE(doll->ChangeByName("Changehat", 2));
    // The bare part word is refused; the "Change" prefix belongs to the name.
    EXPECT_FALSE(doll->ChangeByName("hair", 2));
    // Layouts and timed calls reach the same operations by handler name.
    const engine::TypeInfo* type = engine::ComponentRegistry::Find("ModelController");
    ASSERT_NE(type, nullptr);
    for (const DressPart& part : kDressParts)
        EXPECT_NE(type->FindHandler("Change" + std::string(part.word)), nullptr) << part.word;
    for (const char* handler : {"BlinkEye", "SaveData", "DressBySuit", "ChangeMouthAnimation"})
        EXPECT_NE(type->FindHandler(handler), nullptr) << handler;
}

TEST_F(DollTest, HuesReachTheMaterialsAndNewPiecesStartInTheirOwnColours) {
    engine::Node* hairb = doll->hairb.Get();
    engine::Node* hairf = doll->hairf.Get();
    doll->Changehaircolor(40);
    EXPECT_EQ(ModelController::HueOf(hairb), 40);
    EXPECT_EQ(ModelController::HueOf(hairf), 40) << "the front hair shares the back hair's material";
    // New hair drops the old hue of 40, both on the material and in entry 17. Code that sets hair
    // and hue together must therefore set the hair first.
    doll->Changehair(5);
    EXPECT_EQ(ModelController::HueOf(hairb), 0);
    EXPECT_EQ(doll->cData[17], 0);

    doll->ChangeTopColor(22);
    doll->ChangeFishColor(33);
    EXPECT_EQ(ModelController::HueOf(doll->top.Get()), 22);
    EXPECT_EQ(ModelController::HueOf(doll->under1.Get()), 33);
    doll->Changetop(2);
    doll->Changefish(2);
    EXPECT_EQ(doll->topColor, 0);
    EXPECT_EQ(doll->fishColor, 0);
    EXPECT_EQ(ModelController::HueOf(doll->top.Get()), 0);
    EXPECT_EQ(ModelController::HueOf(doll->under1.Get()), 0);
    // The stored keys change only on SaveData.
    engine::Prefs::SetInt("topColor", 22);
    // This puts the doll's own top hue back to 0, yet the stored 22 stays.
    doll->Changetop(3);
    EXPECT_EQ(engine::Prefs::GetInt("topColor"), 22);
    // Each doll's materials are its own: another doll keeps its colours.
    ModelController* other = BuildDoll(root, {.name = "model2"});
    other->Changehaircolor(12);
    EXPECT_EQ(ModelController::HueOf(hairb), 0);
}

TEST_F(DollTest, DressByDataAppliesStoredHuesLast) {
    // Entry 9 picks hair 5 and entry 17 its hue, 40. The top and fish hues are not in the array:
    // they come from the two prefs keys. Since changing hair, top or fish resets its hue to 0, the
    // 40, 17 and 29 survive only if they are applied after the pieces.
    std::vector<int> dress = {2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 11, 12, 13, 14, 15, 16, 7, 40};
    engine::Prefs::SetInt("topColor", 17);
    engine::Prefs::SetInt("fishColor", 29);
    doll->DressByData(dress);
    EXPECT_EQ(doll->cData, dress);
    EXPECT_EQ(ModelController::HueOf(doll->hairb.Get()), 40);
    EXPECT_EQ(doll->topColor, 17);
    EXPECT_EQ(doll->fishColor, 29);
    EXPECT_EQ(ModelController::HueOf(doll->top.Get()), 17);
    EXPECT_EQ(ModelController::HueOf(doll->under1.Get()), 29);
    EXPECT_EQ(On(Slot("hairb/library_hairb")), "Texture/hair/hair_h_5");
    // A short array dresses the missing parts in their defaults.
    doll->DressByData({9, 9});
    EXPECT_EQ(doll->cData, DressData::Completed({9, 9}));
    // Entry 15, the tail, is beyond the two given numbers, so it takes its default, 1.
    EXPECT_EQ(On("tail/slots/underl2/library_underl2"), "tail_1");
}

TEST_F(DollTest, SuitsChangeTheirEightPartsOnly) {
    doll->DressByData(DressData::Instance().initializedData);
    const std::vector<int> before = doll->cData;
    doll->DressBySuit(2);
    std::vector<int> expected = before;
    const int parts[] = {7, 8, 10, 12, 13, 14, 15, 16};
    const int suit2[] = {19, 4, 4, 4, 10, 4, 4, 3};
    // Builds the expected dress by overwriting just the suit's entries, for example earring (7)
    // with 19 and fish (13) with 10. Comparing whole arrays then also proves that the other ten
    // entries, hair and its hue among them, were left alone.
    for (int i = 0; i < 8; ++i) expected[parts[i]] = suit2[i];
    EXPECT_EQ(doll->cData, expected);
    EXPECT_EQ(On(Slot("earringl/library_earringl")), "earring_19_l");
    EXPECT_EQ(On("tail/slots/under1/library_under1"), "fish_10");

    // Suits run from 1 to 3. A number outside that range changes nothing, so the doll keeps suit
    // 2.
    for (int outside : {0, 4, -1}) {
        doll->DressBySuit(outside);
        EXPECT_EQ(doll->cData, expected) << "suit " << outside;
    }
}

TEST_F(DollTest, SaveDataStoresTheLookAndItsColours) {
    doll->DressByData(DressData::Instance().initializedData);
    doll->DressBySuit(3);
    // The colours come after the suit because a new top or fish starts at hue 0.
    doll->ChangeTopColor(31);
    doll->ChangeFishColor(-12);
    doll->SaveData();
    EXPECT_EQ(DressData::Instance().saveDress, doll->cData);
    EXPECT_EQ(engine::Prefs::GetInt("topColor"), 31);
    EXPECT_EQ(engine::Prefs::GetInt("fishColor"), -12);
    // Reads the dress back from the store, which shows that SaveData wrote it there and not just
    // into saveDress.
    DressData::Instance().Load();
    EXPECT_EQ(DressData::Instance().saveDress, doll->cData);
}

TEST_F(DollTest, MouthFramesFollowTheLipColour) {
    // A lip picture is named by colour, then mouth frame: colour 4 in frame 2 is "r_lipstick4_2".
    // The frames leave the colour in entry 6 as it is, and a new colour starts again at frame 1.
    doll->Changelip(4);
    doll->PlayMouthAnimation(2);
    EXPECT_EQ(On(Slot("lip/library_lip")), "r_lipstick4_2");
    doll->ChangeMouthAnimation(3);
    EXPECT_EQ(On(Slot("lip/library_lip")), "r_lipstick4_3");
    EXPECT_EQ(doll->cData[6], 4);
    doll->Changelip(6);
    EXPECT_EQ(On(Slot("lip/library_lip")), "r_lipstick6_1");
}

TEST_F(DollTest, BrowsAndStickerFadeWhileATouchHoldsThem) {
    auto alpha = [&](std::string_view path) {
        return doll->GetNode()->Find(path)->GetComponent<engine::SpriteRenderer>()->color.a;
    };
    // 0 fades the piece to 130/255, about half; the non-zero values below, 2 and 1, both bring
    // back full alpha.
    doll->ShowEyebrow(0);
    doll->ShowFacedecor(0);
    EXPECT_NEAR(alpha(Slot("eyebrowl/library_eyebrowl")), 130.0f / 255.0f, 1e-6);
    EXPECT_NEAR(alpha(Slot("fsticker/library_fsticker")), 130.0f / 255.0f, 1e-6);
    doll->ShowEyebrow(2);
    doll->ShowFacedecor(1);
    EXPECT_EQ(alpha(Slot("eyebrowl/library_eyebrowl")), 1.0f);
    EXPECT_EQ(alpha(Slot("fsticker/library_fsticker")), 1.0f);
}

TEST_F(DollTest, EyesBlinkAfterOneSecondThenAtTheDollsInterval) {
    // Scale of the eye while its blink tween runs; 1 when open.
    auto eyeScaleY = [&] { return doll->leftEye.Get()->GetLocalScale().y; };
    // The interval is asked of the doll, not assumed, since it may lie anywhere from 3 to 5
    // seconds.
    const int interval = doll->BlinkInterval();
    ASSERT_GE(interval, 3);
    ASSERT_LE(interval, 5);
    int blinks = 0;
    bool closed = false;
    const double step = 0.02;
    // Runs long enough for three blinks and half a second more. With an interval of 4 they are due
    // at 1, 5 and 9 seconds, and the loop ends at about 9.5.
    for (int frame = 0; frame * step < 1.0 + 2 * interval + 0.5; ++frame) {
        engine.Step(step);
        const bool nowClosed = eyeScaleY() < 0.9f;
        // A blink can last several frames, so only the step from open to closed counts as a new
        // one.
        if (nowClosed && !closed) {
            ++blinks;
            // The step has already been taken, so frame 0 ends at 0.02 seconds, not at 0.
            const double t = (frame + 1) * step;
            const double due = 1.0 + (blinks - 1) * interval;
            EXPECT_NEAR(t, due, 0.1) << "blink " << blinks;
        }
        closed = nowClosed;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_FLOAT_EQ(doll->rightEye.Get()->GetLocalScale().y, 1.0f);
}

TEST_F(DollTest, DestroyedDollStopsBlinking) {
    engine::Node* node = doll->GetNode();
    // Makes sure a blink is really pending; without it the steps below would prove nothing.
    EXPECT_TRUE(doll->IsInvoking("BlinkEye"));
    engine::Destroy(node);
    // 400 steps of 0.02 make 8 seconds, past the first blink at 1 second and the next at 6 at the
    // latest. The test passes if nothing crashes on the way.
    for (int i = 0; i < 400; ++i) engine.Step(0.02);  // nothing may touch the doll any more
    SUCCEED();
}

TEST_F(DollTest, SlotWithoutARendererIsSkippedButTheDressStillChanges) {
    engine::Node* plain = root->CreateChild("plain");
    ModelController::SetSprite(plain, Make("eye_1"));  // nothing to draw on: no effect
    ModelController::SetSprite(nullptr, Make("eye_1"));
    engine::Node* necklace = doll->GetNode()->Find(Slot("necklace/library_necklace"));
    // Removed at once, because no engine step runs before Changenecklace and the slot must already
    // be bare by then.
    engine::DestroyImmediate(necklace->GetComponent<engine::SpriteRenderer>());
    doll->Changenecklace(5);
    EXPECT_EQ(doll->cData[8], 5);
    EXPECT_EQ(necklace->GetComponent<engine::SpriteRenderer>(), nullptr);
}

}  // namespace
}  // namespace doll
