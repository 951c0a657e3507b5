// The gallery page: its cells, the large view, and delete aimed at the shown picture's file.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/pictures/photo_page_ui.h"
#include "tests/game/pictures/picture_test_support.h"

namespace pictures::test {
namespace {

// Builds a gallery page by hand over a temporary picture folder and works it through its button
// handlers. Pictures have to be on disk before OpenPage, which adds the component and steps one
// frame so that it loads them. A cell's name is its index in TexList, and the same index leads to
// the file path and to the large view. The tests check that cells, textures and files still agree
// after a delete, and that the textures are freed when the page closes.
class PhotoPageTest : public PictureFixture {
  protected:
    // Returns the new child so that calls can be nested; the inner call makes the parent.
    static engine::Node* Rect(engine::Node* parent, const std::string& name) {
        engine::Node* n = parent->CreateChild(name);
        n->AddComponent<engine::RectTransform>();
        return n;
    }
    // Builds the main/main path below the holder, which Shown and the scale checks look up again.
    static void Picture(engine::Node* holder) {
        Rect(Rect(holder, "main"), "main")->AddComponent<engine::Image>();
    }
    // The page as its layout builds it, started.
    PhotoPageUI* OpenPage() {
        engine::Node* page = engine_->Scenes().GetActiveScene()->CreateRoot("PhotoPage");
        page->AddComponent<engine::RectTransform>();
        Rect(Rect(page, "Rect"), "Content");
        Picture(Rect(page, "single"));
        Picture(Rect(page, "bigPage"));
        // The component comes after all its children, so the whole layout is in place when the
        // next frame starts it.
        auto* ui = page->AddComponent<PhotoPageUI>();
        Frames(1);
        return ui;
    }
    static std::vector<std::string> CellNames(PhotoPageUI& page) {
        std::vector<std::string> names;
        engine::Node* content = page.ContentTrans.Get();
        // Destroyed cells can remain children until the frame ends, so those already queued are
        // left out.
        for (size_t i = 0; i < content->GetChildCount(); ++i)
            if (!content->GetChild(i)->IsDestroyQueued()) names.push_back(content->GetChild(i)->GetName());
        return names;
    }
    static engine::Image* Shown(engine::Node* holder) {
        return holder->Find("main/main")->GetComponent<engine::Image>();
    }
    void ThreePictures() {
        // Heights 100, 200, 300 from newest to oldest.
        for (int i = 0; i < 3; ++i) {
            // Index 0 gets the latest time, ending in 3, so the newest-first list has the same
            // order as this loop.
            const std::string name = "2024030514070" + std::to_string(3 - i) + ".png";
            ASSERT_TRUE(Pixels(50, 100 * (i + 1), {static_cast<uint8_t>(10 * i), 0, 0, 255})->SavePng((Folder() / name).string()));
        }
    }
};

TEST_F(PhotoPageTest, ContentWidthFollowsThePictureCount) {
    // The widths follow (count / 2 + 1) * 520 in whole numbers: 3 pictures give 2 * 520 = 1040,
    // and 4 give 3 * 520 = 1560.
    const std::pair<int, float> cases[] = {{0, 520}, {1, 520}, {2, 1040}, {3, 1040}, {4, 1560}};
    fs::create_directories(Folder());
    for (auto [count, width] : cases) {
        SCOPED_TRACE(count);
        // The folder is emptied each round, or the pictures of the round before would be counted
        // again.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Pixels(4, 4, {1, 1, 1, 255})->SavePng((Folder() / ("2024010100000" + std::to_string(i) + ".png")).string()));
        PhotoPageUI* page = OpenPage();
        EXPECT_EQ(page->CTexCount, count);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(page->ContentTrans.Get())->GetSize().x, width);
        EXPECT_EQ(CellNames(*page).size(), static_cast<size_t>(count));
        engine::DestroyImmediate(page->GetNode());
    }
}

TEST_F(PhotoPageTest, ShowsTheRealPicturesOnlyAndOneLarge) {
    ThreePictures();
    // Three files that must not become cells: a name that is not a time, a name one digit short,
    // and a proper name whose content does not decode.
    WritePicture(Folder(), "photo.png", {0, 0, 0, 255});
    WritePicture(Folder(), "2024030514070.png", {0, 0, 0, 255});
    WriteText(Folder() / "20200101000000.png", "broken");
    PhotoPageUI* page = OpenPage();
    EXPECT_EQ(CellNames(*page), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_FALSE(page->singleTrans.Get()->IsActiveSelf());
    EXPECT_FALSE(page->bigPage.Get()->IsActiveSelf());
    for (int i = 0; i < 3; ++i) {
        engine::Node* cell = page->ContentTrans.Get()->FindChild(std::to_string(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsActiveSelf());
        // Each picture is scaled to a height of 269: the 100 high one by 2.69, the 200 high one by
        // 1.345. The large view uses 538, so the 200 high picture gets 2.69 there.
        EXPECT_NEAR(cell->Find("main/main")->GetLocalScale().y, 269.0f / (100.0f * static_cast<float>(i + 1)), 1e-4);
    }
    page->ItemBtnClick(page->ContentTrans.Get()->FindChild("1"));
    EXPECT_TRUE(page->bigPage.Get()->IsActiveSelf());
    EXPECT_EQ(page->cChooseTex, 1);
    EXPECT_EQ(Shown(page->bigPage.Get())->GetSprite()->GetTexture(), page->TexList[1]);
    EXPECT_NEAR(page->bigPage.Get()->Find("main/main")->GetLocalScale().y, 538.0f / 200.0f, 1e-4);
    page->BackBtnClick();
    EXPECT_FALSE(page->bigPage.Get()->IsActiveSelf());
}

TEST_F(PhotoPageTest, DeleteRemovesTheShownPicturesFileOnly) {
    ThreePictures();
    PhotoPageUI* page = OpenPage();
    // The paths are noted before the delete, because the indices behind it move down afterwards.
    const std::string shown = page->PathOf(1);
    const std::string kept0 = page->PathOf(0), kept2 = page->PathOf(2);
    const engine::TexturePtr third = page->TexList[2];
    // A picture arrives behind the page's back: the delete still hits the shown file.
    const fs::path newer = WritePicture(Folder(), "20990101000000.png", {0, 0, 0, 255});
    // A fresh listing would now have the new file at index 0 and the kept first picture at index
    // 1. The delete must therefore go by the page's own list.
    page->ItemBtnClick(page->ContentTrans.Get()->FindChild("1"));
    page->DeleteBtnClick();
    EXPECT_FALSE(fs::exists(shown));
    EXPECT_TRUE(fs::exists(kept0));
    EXPECT_TRUE(fs::exists(kept2));
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_FALSE(page->bigPage.Get()->IsActiveSelf());
    Frames(1);
    // The cells are numbered anew without a gap, and the picture that arrived later gets none.
    // Cell 1 now opens what was the third picture.
    EXPECT_EQ(CellNames(*page), (std::vector<std::string>{"0", "1"}));
    page->ItemBtnClick(page->ContentTrans.Get()->FindChild("1"));
    EXPECT_EQ(Shown(page->bigPage.Get())->GetSprite()->GetTexture(), third);
    // Nothing is chosen after a delete, and an index past the end deletes nothing.
    page->BackBtnClick();
    page->cChooseTex = 7;
    page->DeleteBtnClick();
    // The two kept pictures and the late arrival make three, so index 7 removed nothing.
    EXPECT_EQ(Manager().ListPictureFiles().size(), 3u);
}

TEST_F(PhotoPageTest, ClosingTheGalleryLetsItsPicturesGo) {
    ThreePictures();
    PhotoPageUI* page = OpenPage();
    // A weak pointer watches the texture without keeping it alive. It expires only when the page,
    // its list and its sprites have all let go, which needs the frame after quitting.
    std::weak_ptr<engine::Texture> picture = page->TexList[0];
    page->QuitBtnClick();
    Frames(1);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace pictures::test
