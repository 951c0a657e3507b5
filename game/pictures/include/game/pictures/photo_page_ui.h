#pragma once
// PhotoPageUI: the gallery of the game's pictures. It reads the picture folder once, when it
// starts, and shows each picture in a copy of the hidden cell "single" under "Rect/Content",
// newest first, cells named "0", "1", ... A tap on a cell shows that picture large on
// "bigPage", which shares it or deletes it; delete removes exactly the file the cell came from.
//
// Nodes: "Rect/Content" (scrolls horizontally), "single" (a button bound to ItemBtnClick with
// itself as argument, its picture on "main/main"), "bigPage" (the picture on "main/main",
// buttons bound to SharebtnClick, DeleteBtnClick, BackBtnClick), a close button bound to
// QuitBtnClick. Closing destroys the page; its textures go with it.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/sched/behaviour.h"

namespace pictures {

class PhotoPageUI : public engine::Behaviour {
    COMPONENT(PhotoPageUI, engine::Behaviour)
  public:
    // Cells stand 2 in a column, columns kCellStep apart; a cell's picture is kCellHeight
    // high and the large one kBigHeight (canvas pixels).
    static constexpr float kCellStep = 520;
    static constexpr float kCellHeight = 269;
    static constexpr float kBigHeight = 538;

    std::vector<engine::TexturePtr> AllTex;
    std::vector<engine::SpritePtr> AllSprite;
    std::vector<engine::TexturePtr> TexList;  // the pictures on the page, newest first
    engine::Handle<engine::Node> ContentTrans;
    engine::Handle<engine::Node> singleTrans;
    int CTexCount = 0;
    int cChooseTex = -1;  // the picture shown large
    engine::Handle<engine::Node> bigPage;

    void ItemBtnClick(engine::Node* button);
    void SharebtnClick();
    void DeleteBtnClick();
    void BackBtnClick();
    void QuitBtnClick();
    // Names the content's cells 0, 1, 2, ... in their order.
    void RefreshItemName();

    // The file picture `index` came from (empty past the end).
    std::string PathOf(int index) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SizeContent();
    std::vector<std::string> paths_;  // the file of each picture of TexList
};

}  // namespace pictures
