// The photo scene played through the whole program: the home's camera takes the picture and opens
// "photoscene", where it shows as a framed photo; stickers are placed from the list, scaled to
// their limits, turned, dragged to the front and removed; a locked sticker opens by its advert
// and stays open; the finished photo is saved into the gallery's folder; the way home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/lists/scroll_view.h"
#include "game/photo/photoscene_game.h"
#include "game/photo/photoscene_ui.h"
#include "game/pictures/picture_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

namespace fs = std::filesystem;

// Steps the program for up to 30 seconds until the scene is usable. The extra 0.3 s runs after a
// timeout too, and the result reports just whether the condition was met.
bool WaitForScene(SceneHarness& h, const std::string& scene) {
    const bool there = h.StepUntil(
                            [&] {
                                // The scene's name alone is not enough: a showing advert still
                                // counts as not there, and both root nodes must exist because Page
                                // and Game look their components up on them.
                                return shell::ResourcesManager::CurrentSceneName() == scene && !h.AdvertShowing() &&
                                       h.Find("Canvas/UI") && h.Find("Game");
                            },
                            30)
                           .has_value();
    h.Step(0.3);
    return there;
}

// Looks the component up afresh on each call and gives null if the root or the component is
// missing. After a scene change call it again, since a pointer kept from before belongs to the
// scene that was left.
photo::PhotosceneUI* Page(SceneHarness& h) {
    engine::Node* root = h.Find("Canvas/UI");
    return root ? root->GetComponent<photo::PhotosceneUI>() : nullptr;
}
photo::PhotosceneGame* Game(SceneHarness& h) {
    engine::Node* root = h.Find("Game");
    return root ? root->GetComponent<photo::PhotosceneGame>() : nullptr;
}
// Item n of the sticker list, scrolled into view (the locked ones are at the far end).
engine::Node* ListItem(SceneHarness& h, int n) {
    photo::PhotosceneUI* page = Page(h);
    ui::ScrollView* list = page ? page->stickerScroll.Get() : nullptr;
    ui::ScrollItem* item = list ? list->GetItem(n) : nullptr;
    if (!item) return nullptr;
    // Jumps to one end of the list, the far end for items past the half. The division is
    // whole-number: with 9 items the half is 4, so item 5 already goes to the far end. The step
    // after it gives the list time to move before the caller taps.
    list->SetNormalizedPosition({n > list->itemCount / 2 ? 1.0f : 0.0f, 0});
    h.Step(0.2);
    return item->GetNode();
}
// True for a button that exists and takes presses. A missing node or a node without a Button reads
// as false, the same as a button that is switched off.
bool Offered(SceneHarness& h, const std::string& button) {
    engine::Node* node = h.Find("Canvas/UI/BtnContainer/" + button);
    auto* b = node ? node->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}
size_t PicturesInGallery() {
    const fs::path folder = engine::Paths::Pictures();
    // A directory_iterator on a folder that does not exist would throw, so a gallery not yet
    // created counts as 0 pictures.
    if (!fs::exists(folder)) return 0;
    size_t n = 0;
    // The condition adds 1 or 0 per entry. Subfolders and files whose names the picture manager
    // does not accept as pictures are left out.
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.is_regular_file() && pictures::PictureManager::IsPictureName(entry.path().filename().string());
    return n;
}

class PhotoScene : public ::testing::Test {
  protected:
    // Shared start of most tests here. It returns void because the ASSERT macros leave the
    // function they stand in with a plain return.
    void OpenFromTheHome() {
        ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
        // Forgets the sounds of booting, so that the count of one below belongs to the camera
        // press.
        h.ClearSounds();
        ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/photoBtn"));
        EXPECT_EQ(h.CountSound("photo"), 1);
        ASSERT_TRUE(WaitForScene(h, "photoscene"));
        ASSERT_NE(Page(h), nullptr);
        ASSERT_NE(Game(h), nullptr);
    }
    // The test framework builds a new fixture for each test, so every test boots its own harness.
    SceneHarness h;
};

TEST_F(PhotoScene, TheHomesCameraOpensThePictureAsAFramedPhoto) {
    OpenFromTheHome();
    const engine::TexturePtr picture = records::GameData::Instance().saveTex;
    ASSERT_NE(picture, nullptr) << "the camera handed its picture over";
    engine::Node* photo = h.Find("Game/main");
    ASSERT_NE(photo, nullptr);
    auto* renderer = photo->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->GetTexture(), picture);
    // The scale cancels the picture's resolution: 768 pixels wide gives 0.8 and 1536 gives 0.4, so
    // width times scale stays at 614.4 pixels either way.
    EXPECT_NEAR(photo->GetLocalScale().x, 768.0f / float(picture->Width()) * 0.8f, 1e-4f);
    EXPECT_NEAR(photo->GetLocalPosition().y, 1.0f, 1e-4f);
    EXPECT_FALSE(h.Active("Canvas/UI/BtnContainer")) << "no sticker, no editing buttons";
    EXPECT_FALSE(h.Active("Canvas/UI/SaveBtn"));
    // The check above needs the button still hidden, so kSaveDelay has to outlast the 0.3 s
    // already stepped in WaitForScene. The added 0.1 s avoids testing right on the boundary.
    h.Step(photo::PhotosceneUI::kSaveDelay + 0.1);
    EXPECT_TRUE(h.Active("Canvas/UI/SaveBtn")) << "the save button comes after a while";
    EXPECT_FALSE(h.Logs().Contains("not in the game yet"));
}

TEST_F(PhotoScene, StickersArePlacedScaledToTheirLimitsTurnedDraggedAndRemoved) {
    OpenFromTheHome();
    photo::PhotosceneGame* game = Game(h);
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(ListItem(h, 1)));
    ASSERT_EQ(game->things.size(), 1u);
    engine::Node* first = game->things[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(h.SpriteOf(first), "sticker1");
    EXPECT_EQ(game->curDrag.Get(), first) << "a new sticker is selected at once";
    EXPECT_TRUE(h.Active("Canvas/UI/BtnContainer"));
    // Any one of the three clips will do, so the counts are summed: exactly one sound in total may
    // have played.
    EXPECT_EQ(h.CountSound("sticker1") + h.CountSound("sticker2") + h.CountSound("sticker3"), 1);
    const engine::Vec3 at = first->GetPosition();
    EXPECT_LE(std::abs(at.x), 2.0f);
    EXPECT_LE(std::abs(at.y), 2.0f);
    // The punch animates the scale, so reading it earlier could give a passing value instead of
    // the resting 0.9.
    h.Step(0.3);  // the punch is over
    EXPECT_NEAR(first->GetLocalScale().x, 0.9f, 1e-4f);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color, engine::Color(1, 1, 1, 1)) << "no blink yet";

    // Down to 0.7: "smaller" goes off; up to 1.3: "larger" goes off.
    ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/Sub"));
    // Each press changes the scale by 0.1: 0.9 to 0.8 to 0.7, the lower limit.
    ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/Sub"));
    EXPECT_NEAR(first->GetLocalScale().x, 0.7f, 1e-4f);
    EXPECT_FALSE(Offered(h, "Sub"));
    EXPECT_TRUE(Offered(h, "Add"));
    // The result is not asserted because the button is off. The unchanged scale on the next line
    // is what counts.
    h.Tap("Canvas/UI/BtnContainer/Sub");  // not taken
    EXPECT_NEAR(first->GetLocalScale().x, 0.7f, 1e-4f);
    // Six steps of 0.1 lead from 0.7 to exactly the upper limit, 1.3.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/Add"));
    EXPECT_NEAR(first->GetLocalScale().x, 1.3f, 1e-4f);
    EXPECT_FALSE(Offered(h, "Add"));
    EXPECT_TRUE(Offered(h, "Sub"));
    ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/Rot"));
    EXPECT_NEAR(first->GetLocalEulerAngles().z, 30.0f, 1e-3f);

    // A second sticker on top of the first; dragging the first brings it to the front.
    ASSERT_TRUE(h.Tap(ListItem(h, 2)));
    ASSERT_EQ(game->things.size(), 2u);
    engine::Node* second = game->things[1].Get();
    h.Step(0.3);
    // Placement varies, so the overlap is set by hand. The offset of 0.2 covers most of the first
    // sticker but leaves its lower left corner free for the grab.
    second->SetPosition(first->GetPosition() + engine::Vec3{0.2f, 0.2f, 0});
    // Copying the first sticker's position gave both the same z, so the depths must be dealt out
    // again from the order in things. A smaller z is nearer the viewer.
    game->ResetZOrder();
    EXPECT_LT(second->GetLocalPosition().z, first->GetLocalPosition().z) << "the later one is in front";
    bool blinked = false;
    // The hook watches the frames during the drag, because the tint is gone again once the sticker
    // is released. It holds references to locals of this test and is therefore cleared after the
    // drag.
    h.afterFrame = [&] {
        if (game->curDrag.Get() == first && first->GetComponent<engine::SpriteRenderer>()->color.r < 0.99f) blinked = true;
    };
    // Grab the first where the second does not cover it, and drag it across.
    const std::optional<engine::Vec2> grab = h.WindowPointOfWorld(first->GetPosition() + engine::Vec3{-0.45f, -0.45f, 0});
    ASSERT_TRUE(grab.has_value());
    // The first sticker must be the foremost hit here, or the press would pick up the second one
    // and the checks below would be about the wrong sticker.
    ASSERT_EQ(h.NodesAt(*grab).front(), first) << h.HitsAt(*grab);
    h.PointerDown(*grab);
    // Twenty small moves of (-3, 1) add up to (-60, 20), the point where the pointer is then
    // released.
    for (int i = 1; i <= 20; ++i) h.PointerMove(*grab + engine::Vec2{-3.0f * float(i), 1.0f * float(i)});
    h.PointerUp(*grab + engine::Vec2{-60, 20});
    h.Frame();
    h.afterFrame = nullptr;
    EXPECT_EQ(game->curDrag.Get(), first) << "the dragged sticker is selected and stays so";
    EXPECT_TRUE(blinked) << "it blinks while dragged";
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color, engine::Color(1, 1, 1, 1)) << "white once let go";
    // The end of things is the front, so the dragged sticker has to change place in the list as
    // well as in z.
    ASSERT_EQ(game->things.back().Get(), first) << "moved to the front";
    EXPECT_LT(first->GetLocalPosition().z, second->GetLocalPosition().z);

    // Removing the selection hides the buttons; a new sticker shows them again.
    ASSERT_TRUE(h.Tap("Canvas/UI/BtnContainer/Delete"));
    h.Step(0.1);
    EXPECT_EQ(game->things.size(), 1u);
    EXPECT_EQ(game->curDrag.Get(), nullptr);
    EXPECT_FALSE(h.Active("Canvas/UI/BtnContainer"));
    ASSERT_TRUE(h.Tap(ListItem(h, 3)));
    EXPECT_TRUE(h.Active("Canvas/UI/BtnContainer"));
    // The last selection ended at 1.3 with "larger" off. The new sticker starts between the
    // limits, so both buttons must be on again.
    EXPECT_TRUE(Offered(h, "Add"));
    EXPECT_TRUE(Offered(h, "Sub"));
}

TEST_F(PhotoScene, ALockedStickerOpensByItsAdvertAndStaysOpen) {
    OpenFromTheHome();
    photo::PhotosceneGame* game = Game(h);
    // In this mode the advert is closed before its end, so no reward is due.
    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(ListItem(h, 9)));
    h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
    h.Step(0.5);
    EXPECT_TRUE(game->things.empty()) << "a locked sticker is not placed";
    EXPECT_EQ(h.PrefInt(photo::PhotosceneUI::StickerKey(9)), 0) << "an advert closed early opens nothing";
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(ListItem(h, 9)));
    // Waits for the stored key and for the advert to go, since the next tap needs the list
    // uncovered.
    h.StepUntil([&] { return !h.AdvertShowing() && h.PrefInt(photo::PhotosceneUI::StickerKey(9)) == 1; }, 10);
    h.Step(0.5);
    EXPECT_EQ(h.PrefInt(photo::PhotosceneUI::StickerKey(9)), 1);
    ASSERT_TRUE(h.Tap(ListItem(h, 9)));
    // Exactly one sticker shows that the advert's grant just unlocked the item; placing it took
    // this further tap.
    ASSERT_EQ(game->things.size(), 1u);
    EXPECT_EQ(h.SpriteOf(game->things[0].Get()), "sticker9");

    // The next visit finds it open.
    ASSERT_TRUE(h.Tap("Canvas/UI/quitBtn"));
    ASSERT_TRUE(WaitForScene(h, "main"));
    ASSERT_TRUE(h.ChangeScene("photoscene", true, false));
    h.Step(0.3);
    ASSERT_TRUE(h.Tap(ListItem(h, 9)));
    // Fetched anew, because game still points into the visit that was left.
    ASSERT_NE(Game(h), nullptr);
    EXPECT_EQ(Game(h)->things.size(), 1u);
}

TEST_F(PhotoScene, TheFinishedPhotoIsSavedIntoTheGalleryAndTheWayLeadsHome) {
    OpenFromTheHome();
    photo::PhotosceneGame* game = Game(h);
    ASSERT_TRUE(h.Tap(ListItem(h, 4)));
    h.Step(photo::PhotosceneUI::kSaveDelay + 0.1);
    ASSERT_TRUE(h.Active("Canvas/UI/SaveBtn"));
    ASSERT_TRUE(h.Tap("Canvas/UI/SaveBtn"));
    EXPECT_FALSE(h.Active("Canvas/UI/SaveBtn"));
    EXPECT_FALSE(h.Active("Canvas/UI/sticker"));
    EXPECT_FALSE(h.Active("Canvas/UI/BtnContainer"));
    EXPECT_TRUE(h.Active("Canvas/UI/shotBtn"));
    // This is the page's own finished photo, separate from GameData's saveTex, which holds the
    // picture that was brought in.
    ASSERT_NE(Page(h)->saveTex, nullptr);
    EXPECT_FALSE(game->things[0].Get()->GetComponent<engine::SpriteDrag>()->IsEnabled()) << "stickers are fixed";

    // Compared with a count taken beforehand, so pictures already in the folder do not matter.
    const size_t before = PicturesInGallery();
    h.ClearSounds();
    ASSERT_TRUE(h.Tap("Canvas/UI/shotBtn/download"));
    h.Step(0.3);
    EXPECT_EQ(PicturesInGallery(), before + 1);
    EXPECT_EQ(h.CountSound("saved"), 1);
    const std::vector<std::string> files = pictures::PictureManager::Instance().ListPictureFiles();
    ASSERT_FALSE(files.empty());
    // Loading the file back shows that it holds a readable image and not merely a picture's name.
    const engine::TexturePtr saved = engine::Texture::LoadFile(files[0]);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Width(), Page(h)->saveTex->Width());

    // A write that fails is not reported as kept: no sound, no flash.
    const fs::path folder = engine::Paths::Pictures();
    // Deletes the whole gallery, including the photo just saved. A plain file then takes the
    // folder's name, so no picture can be written beneath it.
    fs::remove_all(folder);
    { std::ofstream blocker(folder); blocker << "not a folder"; }
    h.ClearSounds();
    ASSERT_TRUE(h.Tap("Canvas/UI/shotBtn/download"));
    h.Step(0.3);
    EXPECT_EQ(h.CountSound("saved"), 0);
    EXPECT_TRUE(h.Logs().Contains("PhotosceneUI: the photo was not saved"));
    // Removes the blocking file so that the folder can be created again later.
    fs::remove(folder);
    // A capture that gave nothing: keeping and sharing do nothing but say so.
    Page(h)->saveTex.reset();
    h.ClearSounds();
    ASSERT_TRUE(h.Tap("Canvas/UI/shotBtn/download"));
    ASSERT_TRUE(h.Tap("Canvas/UI/shotBtn/share"));
    EXPECT_EQ(h.CountSound("saved"), 0);
    EXPECT_TRUE(h.Logs().Contains("PhotosceneUI: there is no photo to save"));
    EXPECT_TRUE(h.Logs().Contains("PhotosceneUI: there is no photo to share"));

    // The way home is taken once: a second press while leaving does nothing.
    h.ClearSounds();
    // Both presses are made directly and with no frame between them, so the second arrives while
    // the page is still there and already leaving. One button sound shows that it was ignored.
    Page(h)->QuitBtnClick();
    Page(h)->QuitBtnClick();
    EXPECT_TRUE(Page(h)->Leaving());
    h.Frame();
    EXPECT_EQ(h.CountSound("button"), 1);
    ASSERT_TRUE(WaitForScene(h, "main"));
    EXPECT_EQ(records::GameData::Instance().saveTex, nullptr) << "the picture was for that visit";
}

// The pet corner's photo button hands its picture over the same way.
TEST_F(PhotoScene, ThePetCornersPhotoButtonOpensTheSceneWithItsPicture) {
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(h.ChangeScene("petgame", true, false));
    h.Step(0.5);
    // The free pet is adopted, so nothing covers the corner's buttons.
    ASSERT_TRUE(h.Tap("Canvas/UI/choosePage/allbox/1/Lock"));
    ASSERT_TRUE(h.Tap("Canvas/UI/getPage/GetBtn"));
    // Empties the hand-over first, so a picture found in the photo scene must have come from the
    // pet corner's button.
    records::GameData::Instance().saveTex.reset();
    h.ClearSounds();
    ASSERT_TRUE(h.Tap("Canvas/UI/photoBtn"));
    EXPECT_EQ(h.CountSound("photo"), 1);
    ASSERT_TRUE(WaitForScene(h, "photoscene"));
    const engine::TexturePtr picture = records::GameData::Instance().saveTex;
    ASSERT_NE(picture, nullptr);
    auto* renderer = h.Find("Game/main")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->GetTexture(), picture);
    EXPECT_FALSE(h.Logs().Contains("the photo scene is not in the game yet"));
    ASSERT_TRUE(h.Tap("Canvas/UI/quitBtn"));
    ASSERT_TRUE(WaitForScene(h, "main"));
}

// Without a picture (a scene that handed none over) the photo is an empty sheet to decorate.
TEST_F(PhotoScene, WithoutAPictureThePhotoIsAnEmptySheet) {
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    // GameData is a single shared instance, so a picture left in it would be shown. It is cleared
    // before the scene opens.
    records::GameData::Instance().saveTex.reset();
    ASSERT_TRUE(h.ChangeScene("photoscene", true, false));
    h.Step(0.3);
    engine::Node* photo = h.Find("Game/main");
    ASSERT_NE(photo, nullptr);
    auto* renderer = photo->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer->GetSprite(), nullptr);
    // With no picture the scene makes a texture of its own, recognised here by its fixed width.
    EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), photo::PhotosceneGame::kEmptyWidth);
    ASSERT_TRUE(h.Tap(ListItem(h, 1)));
    EXPECT_EQ(Game(h)->things.size(), 1u);
}

}  // namespace
}  // namespace scenes::test
