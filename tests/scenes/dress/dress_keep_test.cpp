// What the dress-up studio keeps: the doll's new dress written when the studio goes (by its
// buttons or by quitting the program), worn in the home and after a restart byte for byte; and
// the pictures of showing-off mode: shown at their width, saved into the picture folder, shared,
// and released when the next one replaces them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/doll/model_controller.h"
#include "game/dress/dress_ui.h"
#include "game/home/main_game.h"
#include "game/pages/open_web_page.h"
#include "game/pictures/picture_manager.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

namespace fs = std::filesystem;

// Hair 3, top 2 tinted, fish 3 tinted, tail 4: a dress no new player wears.
void DressUp(SceneHarness& h) {
    // Hair is tapped without opening a tab first, unlike the other three kinds.
    ASSERT_TRUE(TapItem(h, "hair", 3));
    ASSERT_TRUE(OpenTab(h, "top"));
    ASSERT_TRUE(TapItem(h, "top", 2));
    ASSERT_TRUE(h.Tap(Studio("Slider")));
    ASSERT_TRUE(OpenTab(h, "fish"));
    ASSERT_TRUE(TapItem(h, "fish", 3));
    engine::Node* track = h.Find(Studio("Slider"));
    const auto middle = h.WindowPointOf(track);
    ASSERT_TRUE(middle);
    // Pressing 60 to the right of the middle gives the fish a higher tint than the top got. With
    // two different values, a mix-up of the two stored colours would show.
    const engine::Vec2 right{middle->x + 60, middle->y};
    h.PointerDown(right);
    h.PointerUp(right);
    ASSERT_TRUE(OpenTab(h, "tail"));
    ASSERT_TRUE(TapItem(h, "tail", 4));
}

struct StoredDress {
    std::string dress;
    int top;
    int fish;
};

StoredDress Stored(const SceneHarness& h) {
    // The default of -1 tells a colour that was never stored from a stored 0.
    return {h.PrefString("SaveDressData"), h.PrefInt("topColor", -1), h.PrefInt("fishColor", -1)};
}

TEST(DressKeep, TheNewDressIsSavedWhenTheStudioGoesWornAtHomeAndKeptAcrossARestart) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    const StoredDress before = Stored(h);
    ASSERT_TRUE(OpenStudioFromHome(h));
    DressUp(h);
    // Copied, because the studio's doll goes away with its scene.
    const std::vector<int> dress = StudioDoll(h)->cData;
    const int top = StudioDoll(h)->topColor, fish = StudioDoll(h)->fishColor;
    // Slot 9 follows the hair and slot 12 the top. Without these checks a tap that missed would
    // leave the old dress on, and the comparisons below would prove little.
    ASSERT_EQ(dress[9], 3);
    ASSERT_EQ(dress[12], 2);
    ASSERT_GT(top, 0);
    ASSERT_GT(fish, top);
    EXPECT_EQ(Stored(h).dress, before.dress) << "saved when the studio goes, not before";

    // The first tap enters showing-off mode, where the camera button is used; the second one
    // leaves for home.
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    h.Step(0.3);
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    ASSERT_TRUE(WaitForScene(h, "main"));
    h.Step(0.2);
    const StoredDress saved = Stored(h);
    EXPECT_NE(saved.dress, before.dress);
    EXPECT_EQ(saved.top, top);
    EXPECT_EQ(saved.fish, fish);
    home::MainGame* tank = TankOf(h);
    ASSERT_TRUE(tank && tank->model.Get());
    EXPECT_EQ(tank->model.Get()->cData, dress) << "the home's doll wears it";
    EXPECT_EQ(tank->model.Get()->topColor, top);

    ASSERT_TRUE(h.Relaunch(ReturningPlayer()));
    // Read before the home opens, so it shows what the restart itself left in the preferences.
    const StoredDress again = Stored(h);
    EXPECT_EQ(again.dress, saved.dress) << "byte for byte";
    EXPECT_EQ(again.top, saved.top);
    EXPECT_EQ(again.fish, saved.fish);
    ASSERT_TRUE(h.OpenMain());
    EXPECT_EQ(TankOf(h)->model.Get()->cData, dress);
}

TEST(DressKeep, QuittingTheProgramInTheStudioSavesTheDressFirst) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    DressUp(h);
    const std::vector<int> dress = StudioDoll(h)->cData;
    const int fish = StudioDoll(h)->fishColor;
    // No button has been tapped to leave the studio, so the shutdown is the last chance for the
    // dress to be written.
    h.Shutdown();
    ASSERT_TRUE(h.Boot(ReturningPlayer()));
    ASSERT_TRUE(h.OpenMain());
    EXPECT_EQ(TankOf(h)->model.Get()->cData, dress);
    EXPECT_EQ(h.PrefInt("fishColor"), fish);
}

TEST(DressKeep, TheCameraShowsThePictureSavesItSharesItAndReleasesTheOneBefore) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    h.Step(0.6);
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Studio("CamBtn")));
    EXPECT_GE(h.CountSound("photo"), 1);
    ASSERT_TRUE(h.Active(Studio("shotPage")));
    dress::DressUI* page = StudioPage(h);
    ASSERT_TRUE(page->saveTex);
    engine::Node* shown = h.Find(Studio("shotPage/main"));
    auto* image = shown->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->GetSprite());
    // The page and its sprite share one texture, not two copies, so both must let go of it before
    // it can be released.
    EXPECT_EQ(image->GetSprite()->GetTexture(), page->saveTex);
    // The scale is fitted to the picture: a texture 796 wide would need 0.5 to show at 398.
    EXPECT_NEAR(static_cast<float>(page->saveTex->Width()) * shown->GetLocalScale().x, 398, 0.5);
    // The page's buttons stepped aside for the picture and came back.
    EXPECT_TRUE(h.Active(Studio("SaveBtn")));
    EXPECT_TRUE(h.Active(Studio("CamBtn")));

    ASSERT_TRUE(h.Tap(Studio("shotPage/downloadBtn")));
    h.Step(0.3);
    EXPECT_GE(h.CountSound("saved"), 1);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(engine::Paths::Pictures())) files.push_back(entry.path());
    // Exactly one file also means that the folder was empty before the download.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(pictures::PictureManager::IsPictureName(files[0].filename().string())) << files[0];
    // Loading the file back proves that it holds a readable image of the full width, not just a
    // well-formed name.
    const engine::TexturePtr decoded = engine::Texture::LoadFile(files[0].string());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), page->saveTex->Width());

    std::vector<std::string> opened;
    // The replaced opener collects the address in a list, so the test can count the openings
    // without starting a browser.
    ui::OpenWebPage::Instance().opener = [&](const std::string& url) { opened.push_back(url); };
    ASSERT_TRUE(h.Tap(Studio("shotPage/shareBtn")));
    ASSERT_EQ(opened.size(), 1u);
    // Sharing leaves its own copy under a fixed name in the share folder.
    EXPECT_TRUE(fs::exists(fs::path(ui::OpenWebPage::ShareFolder()) / "temp.png"));

    ASSERT_TRUE(h.Tap(Studio("shotPage/quitBtn")));
    EXPECT_FALSE(h.Active(Studio("shotPage")));

    // A second picture replaces the first, which nothing holds any more.
    const std::weak_ptr<engine::Texture> first = page->saveTex;
    ASSERT_TRUE(h.Tap(Studio("CamBtn")));
    // The weak pointer does not keep the picture alive itself, and the texture decoded above is a
    // separate object. Expiry therefore means that both the page and the shown sprite have dropped
    // the first picture by the end of the tap.
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(page->saveTex);

    // The gallery of showing-off mode opens over the studio.
    ASSERT_TRUE(h.Tap(Studio("shotPage/quitBtn")));
    ASSERT_TRUE(h.Tap(Studio("galleryBtn")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Studio("PhotoPage")));
}

}  // namespace
}  // namespace scenes::test
