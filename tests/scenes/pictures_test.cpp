// The game's pictures through the whole program: the home's doll captured and saved into the
// picture folder, then found, shown large and deleted in the gallery.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/pages/ui_manager.h"
#include "game/pictures/picture_manager.h"
#include "game/pictures/shot_fun.h"
#include "tests/scenes/scene_harness.h"

namespace scenes::test {
namespace {

namespace fs = std::filesystem;

// The doll's largest piece: the area a picture of her frames.
engine::Node* LargestPiece(engine::Node* doll) {
    // Starting from an area of 0 with a strict comparison, a piece of zero size is never chosen,
    // the first of two equal pieces wins, and a doll showing no sprite gives null, which the test
    // asserts against.
    std::vector<engine::SpriteRenderer*> pieces;
    doll->GetComponentsInChildren(pieces);
    engine::Node* largest = nullptr;
    float area = 0;
    for (engine::SpriteRenderer* r : pieces) {
        if (!r->GetSprite()) continue;
        const engine::Rect b = r->GetWorldBounds();
        if (b.w * b.h > area) {
            area = b.w * b.h;
            largest = r->GetNode();
        }
    }
    return largest;
}

// Subfolders are not entered, and the order of the paths is whatever the file system gives. A
// folder that does not exist makes the iterator throw, so this is called after a picture has been
// saved.
std::vector<fs::path> PicturesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) found.push_back(entry.path());
    return found;
}

TEST(PicturesScene, TheHomesDollIsSavedListedShownLargeAndDeleted) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain());
    engine::Node* shotNode = h.Find("Game/shotFun");
    ASSERT_NE(shotNode, nullptr);
    auto* shot = shotNode->GetComponent<pictures::ShotFun>();
    ASSERT_NE(shot, nullptr);
    engine::Node* doll = h.Find("Game/BG/model");
    ASSERT_NE(doll, nullptr);
    engine::Node* piece = LargestPiece(doll);
    ASSERT_NE(piece, nullptr);
    shot->shotTrans = piece->GetHandle();

    const engine::TexturePtr picture = shot->ShotScreen(pictures::ShotFun::SaveType::SaveToManagePath);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(shot->lastSaveSucceeded);
    // ShotScreen has already returned its texture and set its success flag; the log line is looked
    // for only after these frames have run.
    h.Step(0.2);  // the permission's answer
    EXPECT_TRUE(h.Logs().Contains("ImageSaveSucced"));

    const fs::path folder = engine::Paths::Pictures();
    const std::vector<fs::path> files = PicturesIn(folder);
    // This has to stop the test on failure, because files[0] is read from here on. Exactly one
    // file also shows that a single shot is not stored twice.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(pictures::PictureManager::IsPictureName(files[0].filename().string())) << files[0];
    const engine::TexturePtr decoded = engine::Texture::LoadFile(files[0].string());
    ASSERT_NE(decoded, nullptr) << "the file is a PNG that decodes";
    EXPECT_EQ(decoded->Width(), picture->Width());
    EXPECT_EQ(decoded->Height(), picture->Height());
    // The two size checks above would also agree on a tiny empty picture, so the width gets a
    // lower bound of its own.
    EXPECT_GT(picture->Width(), 20);

    ASSERT_NE(ui::UIManager::Instance().ShowPhotoPage(h.Find("Canvas")), nullptr);
    h.Step(0.1);
    // Cells are named by their index from 0, so one saved picture means a "0" and no "1".
    const std::vector<engine::Node*> cells = h.ChildrenNamed("Canvas/PhotoPage/Rect/Content", "0");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(h.ChildrenNamed("Canvas/PhotoPage/Rect/Content", "1").size(), 0u);
    ASSERT_TRUE(h.Tap(cells[0]));
    ASSERT_TRUE(h.Active("Canvas/PhotoPage/bigPage"));
    auto* big = h.Find("Canvas/PhotoPage/bigPage/main/main")->GetComponent<engine::Image>();
    ASSERT_TRUE(big && big->GetSprite());
    EXPECT_EQ(big->GetSprite()->GetTexture()->Width(), picture->Width());
    // The height on the page is the texture's height times the node's scale: a picture 269 high
    // would need a scale of 2 to reach 538.
    const float shownHeight = static_cast<float>(picture->Height()) * big->GetNode()->GetLocalScale().y;
    EXPECT_NEAR(shownHeight, 538, 1);

    ASSERT_TRUE(h.Tap("Canvas/PhotoPage/bigPage/delete"));
    // No extra step is needed: Tap runs one frame for the press and one for the release, and the
    // file must be gone by then.
    EXPECT_FALSE(fs::exists(files[0]));
    EXPECT_FALSE(h.Active("Canvas/PhotoPage/bigPage"));
    EXPECT_TRUE(h.ChildrenNamed("Canvas/PhotoPage/Rect/Content", "0").empty());
    ASSERT_TRUE(h.Tap("Canvas/PhotoPage/close"));
    h.Step(0.1);
    EXPECT_EQ(h.Find("Canvas/PhotoPage"), nullptr);
}

}  // namespace
}  // namespace scenes::test
