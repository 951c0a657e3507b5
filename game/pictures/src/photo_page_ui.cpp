/*
 * Builds a scrolling gallery from one read of the picture folder and keeps it in step as pictures
 * are deleted. Start loads the pictures, fills the parallel lists TexList and paths_ and clones
 * one cell per picture; a cell's name is its index into both lists. A tap turns that name back
 * into an index, stores it in cChooseTex and opens the large view, where share and delete act on
 * the stored index. Delete therefore has to shrink the lists, renumber the cells and resize the
 * content together.
 */
#include "game/pictures/photo_page_ui.h"

#include <charconv>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/pages/open_web_page.h"
#include "game/pictures/picture_manager.h"

namespace pictures {

REGISTER_COMPONENT(PhotoPageUI) {
    t.Handler("ItemBtnClick", &PhotoPageUI::ItemBtnClick);
    t.Handler("SharebtnClick", &PhotoPageUI::SharebtnClick);
    t.Handler("DeleteBtnClick", &PhotoPageUI::DeleteBtnClick);
    t.Handler("BackBtnClick", &PhotoPageUI::BackBtnClick);
    t.Handler("QuitBtnClick", &PhotoPageUI::QuitBtnClick);
}

namespace {

// Shows `sprite` on the image at "main/main" of `holder`, at its own size scaled to `height`.
void ShowPicture(engine::Node* holder, const engine::SpritePtr& sprite, float height) {
    engine::Node* node = holder ? holder->Find("main/main") : nullptr;
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    // The scale comes from the native height: a picture 1076 high shown at 538 gets 0.5. Width
    // follows by the same factor, so proportions hold, and a zero height keeps scale 1 rather than
    // dividing by zero.
    const float h = image->NativeSize().y;
    const float scale = h > 0 ? height / h : 1;
    node->SetLocalScale({scale, scale, 1});
}

void ClearPicture(engine::Node* holder) {
    engine::Node* node = holder ? holder->Find("main/main") : nullptr;
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->SetSprite(nullptr);
}

void PlayButton() {
    ui::AudioPlayer::Instance().PlaySound("button");
}

}  // namespace

void PhotoPageUI::Awake() {
    engine::Node* node = GetNode();
    if (engine::Node* c = node->Find("Rect/Content")) ContentTrans = c->GetHandle();
    if (engine::Node* s = node->FindChild("single")) singleTrans = s->GetHandle();
    if (engine::Node* b = node->FindChild("bigPage")) bigPage = b->GetHandle();
    if (!ContentTrans.Get() || !singleTrans.Get() || !bigPage.Get())
        engine::Log::Error("PhotoPageUI: the page lacks \"Rect/Content\", \"single\" or \"bigPage\"");
}

void PhotoPageUI::Start() {
    // One read of the folder: the sprites share the textures (pivot lower-left, as cells draw).
    std::vector<Picture> pictures = PictureManager::Instance().LoadPictures();
    AllTex.clear();
    AllSprite.clear();
    paths_.clear();
    for (Picture& p : pictures) {
        // The sprite must be made before the next line moves the texture out of p, which leaves
        // p.texture empty.
        AllSprite.push_back(engine::Sprite::FromTexture(p.texture, {0, 0}, 100, "picture"));
        AllTex.push_back(std::move(p.texture));
        paths_.push_back(std::move(p.path));
    }
    // Copies pointers, not pixels. Deleting shrinks TexList and paths_ only, so after a first
    // delete the indices of AllTex and AllSprite may no longer match the cells.
    TexList = AllTex;
    CTexCount = static_cast<int>(TexList.size());
    if (engine::Node* b = bigPage.Get()) b->SetActive(false);
    engine::Node* content = ContentTrans.Get();
    engine::Node* single = singleTrans.Get();
    if (single) single->SetActive(false);
    SizeContent();
    if (!content || !single) return;
    for (int i = 0; i < CTexCount; ++i) {
        engine::Node* cell = engine::Instantiate(*single, content);
        if (!cell) continue;
        cell->SetName(std::to_string(i));
        cell->SetLocalScale(engine::Vec3::One());
        ShowPicture(cell, AllSprite[static_cast<size_t>(i)], kCellHeight);
        cell->SetActive(true);
    }
}

void PhotoPageUI::SizeContent() {
    engine::Node* content = ContentTrans.Get();
    auto* rt = content ? engine::RectTransform::Of(content) : nullptr;
    if (!rt) return;
    // Integer division gives the column count: 5 pictures need 5 / 2 + 1 = 3 columns, 1560 wide.
    // An even count gets one spare column, 4 also giving 3, and an empty gallery keeps one.
    rt->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, static_cast<float>(CTexCount / 2 + 1) * kCellStep);
    rt->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 768);
}

std::string PhotoPageUI::PathOf(int index) const {
    if (index < 0 || index >= static_cast<int>(paths_.size())) return {};
    return paths_[static_cast<size_t>(index)];
}

void PhotoPageUI::ItemBtnClick(engine::Node* button) {
    PlayButton();
    if (!button) return;
    const std::string& name = button->GetName();
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number in range: "12a" stops early, an empty name is an error,
    // and "-1" parses but fails the range test.
    if (error != std::errc() || end != name.data() + name.size() || index < 0 || index >= static_cast<int>(TexList.size())) {
        engine::Log::Warning("PhotoPageUI: the cell '" + name + "' shows no picture");
        return;
    }
    cChooseTex = index;
    engine::Node* big = bigPage.Get();
    if (!big) return;
    // The large view gets a sprite of its own because its pivot is the centre, while the cells'
    // sprites pivot at the lower left.
    ShowPicture(big, engine::Sprite::FromTexture(TexList[static_cast<size_t>(index)], {0.5f, 0.5f}, 100, "picture"),
                kBigHeight);
    big->SetActive(true);
}

void PhotoPageUI::SharebtnClick() {
    PlayButton();
    if (cChooseTex < 0 || cChooseTex >= static_cast<int>(TexList.size())) return;
    ui::OpenWebPage::Instance().ShareToAll(TexList[static_cast<size_t>(cChooseTex)]);
}

void PhotoPageUI::DeleteBtnClick() {
    PlayButton();
    engine::Log::Info("================>" + std::to_string(cChooseTex));
    const int index = cChooseTex;
    if (index < 0 || index >= static_cast<int>(TexList.size())) return;
    // The file of the shown picture itself, whatever the folder holds by now.
    PictureManager::Instance().DeletePicture(paths_[static_cast<size_t>(index)]);
    TexList.erase(TexList.begin() + index);
    paths_.erase(paths_.begin() + index);
    CTexCount = static_cast<int>(TexList.size());
    // The cell is looked up by its old name, so this has to come before RefreshItemName. With
    // cells 0, 1, 2 and index 1 deleted, the old cell 2 then becomes 1, where its texture now sits
    // in TexList.
    if (engine::Node* content = ContentTrans.Get())
        if (engine::Node* cell = content->FindChild(std::to_string(index))) engine::Destroy(cell);
    cChooseTex = -1;
    if (engine::Node* big = bigPage.Get()) {
        ClearPicture(big);
        big->SetActive(false);
    }
    RefreshItemName();
    SizeContent();
}

void PhotoPageUI::RefreshItemName() {
    engine::Node* content = ContentTrans.Get();
    if (!content) return;
    // A cell destroyed this frame stays among the children until the frame's end: skip it.
    int n = 0;
    for (size_t i = 0; i < content->GetChildCount(); ++i) {
        engine::Node* cell = content->GetChild(i);
        if (cell->IsDestroyQueued()) continue;
        cell->SetName(std::to_string(n++));
    }
}

// cChooseTex keeps its value here; the next valid tap on a cell overwrites it.
void PhotoPageUI::BackBtnClick() {
    PlayButton();
    if (engine::Node* big = bigPage.Get()) {
        ClearPicture(big);
        big->SetActive(false);
    }
}

void PhotoPageUI::QuitBtnClick() {
    PlayButton();
    engine::Destroy(GetNode());
}

void PhotoPageUI::OnDestroy() {
    // The pictures are the page's alone: they go with it.
    AllTex.clear();
    AllSprite.clear();
    TexList.clear();
    paths_.clear();
}

}  // namespace pictures
