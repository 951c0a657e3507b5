// Leaving the makeup studio: back home, into the photo scene ("photogame") and back, showing the
// doll off, and the dress saved when the studio goes and found again after a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/lists/scroll_view.h"
#include "game/photo/photoscene_ui.h"
#include "game/doll/dress_data.h"
#include "game/doll/dress_part.h"
#include "game/doll/model_controller.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/makeup/makeup_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// The scene's name alone is not enough: an advert may still cover the new scene, and its canvas
// has to be findable before a test can tap anything. Gives up after 30 seconds. The extra half
// second lets the new scene settle and is stepped even when the wait failed.
bool WaitForScene(SceneHarness& h, const std::string& scene) {
    const bool there = h.StepUntil(
                            [&] {
                                return shell::ResourcesManager::CurrentSceneName() == scene && !h.AdvertShowing() &&
                                       h.Find("Canvas/UI");
                            },
                            30)
                           .has_value();
    h.Step(0.5);
    return there;
}

// The number of the item the aquarium's doll wears for the part `word`, read from the doll itself
// and not from the save. Gives -1 when the doll, its controller or the part's name is not found,
// so a missing doll fails the comparison instead of crashing the test.
int HomeDollPart(const SceneHarness& h, const std::string& word) {
    engine::Node* doll = h.Find("Game/BG/model");
    auto* controller = doll ? doll->GetComponent<doll::ModelController>() : nullptr;
    const auto index = doll::DressIndex(word);
    return controller && index ? controller->cData[size_t(*index)] : -1;
}

TEST(MakeupExits, TheMakeupIsWornAtHomeAndAfterTheProgramClosesInTheStudio) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    // The blusher's button can be tapped only while its page of the strip is showing, so the page
    // comes first, then the category, then the rub.
    ASSERT_TRUE(ShowStripPage(h, 1));
    ASSERT_TRUE(OpenCategory(h, "blusher"));
    const std::optional<engine::Vec2> cheeks = ZonePoint(h, 1);
    ASSERT_TRUE(cheeks);
    ASSERT_TRUE(Rub(h, "blusher", {*cheeks}));
    ASSERT_EQ(DollPart(h, "blusher"), 1);

    ASSERT_TRUE(h.Tap(Studio("QuitBtn")));
    ASSERT_TRUE(WaitForScene(h, "main"));
    EXPECT_EQ(HomeDollPart(h, "blusher"), 1);
    // The place in the saved dress is written out here and not looked up with DressIndex, so a
    // change in the order of the saved parts would show.
    EXPECT_EQ(doll::DressData::Instance().saveDress[4], 1);

    // Back in the studio, new eyes, and the program closes from there: the studio's destroy
    // hook saves the dress before the store is written.
    ASSERT_TRUE(OpenStudio(h));
    // Unlike the blusher, eyes need no rubbing: the tap on the item puts them on. TapItem opens no
    // category, so this counts on the eye list being the one that shows when the studio opens.
    ASSERT_TRUE(TapItem(h, "eye", 2));
    ASSERT_EQ(DollPart(h, "eye"), 2);
    ASSERT_TRUE(h.Relaunch(ReturningPlayer()));
    ASSERT_TRUE(h.OpenMain());
    // The blusher was saved on the first visit and the eyes on the second, so finding both shows
    // that the later save kept the earlier part.
    EXPECT_EQ(HomeDollPart(h, "blusher"), 1);
    EXPECT_EQ(HomeDollPart(h, "eye"), 2);
}

TEST(MakeupExits, ThePhotoButtonTakesTheMadeUpDollIntoThePhotoSceneWhichLeadsHome) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Studio("PhotoBtn")));
    EXPECT_GE(h.CountSound("photo"), 1);
    ASSERT_TRUE(WaitForScene(h, "photogame"));
    // Holds on to the texture itself, so the check below can ask for the very same object and not
    // just a similar picture.
    const engine::TexturePtr picture = records::GameData::Instance().saveTex;
    ASSERT_NE(picture, nullptr);
    // "photogame" is the photo scene: the doll's picture is the photo to decorate.
    engine::Node* photo = h.Find("Game/main");
    ASSERT_NE(photo, nullptr);
    auto* renderer = photo->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->GetTexture(), picture);
    ASSERT_NE(h.Find("Canvas/UI")->GetComponent<photo::PhotosceneUI>(), nullptr);
    engine::Node* list = h.Find("Canvas/UI/sticker");
    ASSERT_NE(list, nullptr);
    ui::ScrollItem* first = list->GetComponent<ui::ScrollView>()->GetItem(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(h.Tap(first->GetNode()));
    // One tap on the list's first item puts exactly one sticker into the photo's container.
    EXPECT_EQ(h.ChildrenNamed("Game/container", "sticker1").size(), 1u);
    ASSERT_TRUE(h.Tap("Canvas/UI/quitBtn"));
    ASSERT_TRUE(WaitForScene(h, "main"));
    // The picture is let go on the way home; left in GameData, it would stay in memory and could
    // turn up in a later visit.
    EXPECT_EQ(records::GameData::Instance().saveTex, nullptr);
}

TEST(MakeupExits, ShowingOffHidesTheToolsAndTheCameraTakesAPicture) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_FALSE(h.Active(Studio("CamBtn")));
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    // Gives the change to the show-off view time to finish, because the doll's place and size are
    // checked as they are at its end.
    h.Step(0.8);
    EXPECT_TRUE(h.Active(Studio("CamBtn")));
    EXPECT_FALSE(h.Active(Studio("allfun")));
    EXPECT_FALSE(h.Active(Studio("allchoose")));
    EXPECT_FALSE(h.Active("Game/BG/BG1"));
    // In the studio the doll hangs directly below Game, while HomeDollPart looks for the
    // aquarium's doll below Game/BG.
    engine::Node* doll = h.Find("Game/model");
    ASSERT_NE(doll, nullptr);
    EXPECT_NEAR(doll->GetLocalPosition().x, 1.42f, 1e-3f);
    EXPECT_NEAR(doll->GetLocalScale().x, 1.0f, 1e-3f);
    ASSERT_TRUE(h.Tap(Studio("CamBtn")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Studio("shotPage")));
    // Closing the picture's page leaves the studio in the show-off view, which is why the next
    // press of SaveBtn counts as the second one.
    ASSERT_TRUE(h.Tap(Studio("shotPage/closeBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(Studio("shotPage")));
    // The second press goes on to the dress-up studio.
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    EXPECT_TRUE(WaitForScene(h, "dress"));
}

// The direct way to the dress-up studio, in one tap and without showing the doll off first.
TEST(MakeupExits, TheDressButtonOpensTheDressUpStudio) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Studio("dressBtn")));
    EXPECT_GE(h.CountSound("button"), 1);
    EXPECT_TRUE(WaitForScene(h, "dress"));
}

}  // namespace
}  // namespace scenes::test
