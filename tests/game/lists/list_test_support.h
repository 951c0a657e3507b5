#pragma once
// The item lists' fixture: the interface test canvas (768 x 1024, one canvas pixel a screen
// pixel, canvas (0, 0) at the screen's centre), named dummy sprites of given sizes, a list
// built from a small set-up, and a journal of its callbacks.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "game/lists/scroll_view.h"
#include "tests/engine/ui/ui_test_support.h"

namespace ui::test {

struct ListSetup {
    bool horizontal = true;
    int itemCount = 5;
    std::string texturesName = "ui_hair_";
    int startIndex = 1;
    int rankCount = 1;
    float spacing = 0;
    engine::RectOffset padding;
    std::vector<LockBean> lockBeans;
    engine::Vec2 view{500, 200};
    bool hidden = false;      // the list node is switched off while it builds
    bool background = false;  // every item on the "cell" picture
    bool canDrag = false;
    bool Loop = false;
};

inline LockBean Rule(LockType type, std::string sprite = "lock_1") {
    LockBean bean;
    bean.lockType = type;
    bean.lockSprite = std::move(sprite);
    return bean;
}

// Canvas x of item k's centre in a horizontal list of 100-pixel items with no spacing in a
// 500-pixel view at the start.
inline float ItemX(int k) {
    return -200.0f + 100.0f * static_cast<float>(k - 1);
}

class ListTest : public engine::test::UiTest {
  protected:
    // Every sprite a list may ask for, 100 x 100 unless named here.
    void SetUp() override {
        UiTest::SetUp();
        for (const char* prefix : {"ui_hair_", "icon"})
            for (int i = 0; i <= 12; ++i) AddSprite(std::string(prefix) + std::to_string(i), 100, 100);
        for (int i = 0; i <= 3; ++i) AddSprite("icon" + std::to_string(i) + "b", 100, 100);
        AddSprite("lock_1", 40, 40);
        AddSprite("lock_2", 30, 30);
        AddSprite("cell", 140, 90);
        AddSprite("item_price", 72, 34);
        AddSprite("tall_1", 60, 160);
    }
    void AddSprite(const std::string& name, int w, int h) {
        sprites_[name] = engine::Sprite::FromTexture(engine::test::SolidTexture(w, h, engine::test::kGreen, name),
                                                     {0.5f, 0.5f}, 100, name);
    }
    SpriteLookup Lookup() {
        return [this](const std::string& name) -> engine::SpritePtr {
            auto it = sprites_.find(name);
            if (it != sprites_.end()) return it->second;
            engine::Log::Warning("test sprites: no sprite '" + name + "'");
            return nullptr;
        };
    }

    // The list node (size `view`, centred on the canvas), its viewport and content, built.
    ScrollView* MakeList(const ListSetup& s, bool init = true) {
        engine::RectTransform* root = AddRect("list", nullptr, s.view);
        root->GetNode()->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
        if (s.hidden) root->GetNode()->SetActive(false);
        engine::RectTransform* viewport = AddRect("Viewport", root->GetNode(), s.view);
        viewport->Stretch();
        viewport->GetNode()->AddComponent<engine::RectMask2D>();
        engine::RectTransform* content = AddRect("Content", viewport->GetNode(), s.view);
        engine::LayoutGroup* layout = nullptr;
        if (s.rankCount > 1) {
            auto* grid = content->GetNode()->AddComponent<engine::GridLayoutGroup>();
            grid->spacing = {s.spacing, s.spacing};
            layout = grid;
        } else {
            engine::HorizontalOrVerticalLayoutGroup* line = nullptr;
            if (s.horizontal)
                line = content->GetNode()->AddComponent<engine::HorizontalLayoutGroup>();
            else
                line = content->GetNode()->AddComponent<engine::VerticalLayoutGroup>();
            line->spacing = s.spacing;
            line->childForceExpandWidth = line->childForceExpandHeight = false;
            layout = line;
        }
        layout->padding = s.padding;
        AddRect("placeholder", content->GetNode());
        auto* list = root->GetNode()->AddComponent<ScrollView>();
        list->horizontal = s.horizontal;
        list->vertical = !s.horizontal;
        list->itemCount = s.itemCount;
        list->texturesName = s.texturesName;
        list->startIndex = s.startIndex;
        list->rankCount = s.rankCount;
        list->lockBeans = s.lockBeans;
        list->lockOffset = {20, 20};
        list->canDrag = s.canDrag;
        list->Loop = s.Loop;
        list->spriteLookup = Lookup();
        if (s.background) {
            list->hasBackground = true;
            list->defaultBackgrdound = sprites_["cell"];
        }
        list->OnItemClicked.Add([this](int n, int last) { Note("click", n, last); }, list);
        list->OnItemBeginDrag.Add([this](int n, engine::Vec3, int last) { Note("pull", n, last); }, list);
        list->OnTriggerLock.Add([this](ScrollView*, int n, int rule) { Note("lock", n, rule); }, list);
        if (!init) return list;
        list->ManualInit();
        if (s.hidden) {
            Step();
            root->GetNode()->SetActive(true);
        }
        Step();
        return list;
    }
    void Note(const char* what, int a, int b) {
        journal_.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    std::map<std::string, engine::SpritePtr> sprites_;
    std::vector<std::string> journal_;
};

}  // namespace ui::test
