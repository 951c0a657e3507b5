/*
 * Drives the makeup studio for the scene tests by tapping and dragging as a player would, and
 * reads the outcome from the live page, game and doll objects. A test first gets into the studio
 * from the aquarium, then turns the strip to a page, opens a category there and taps an item or
 * rubs a tool over a zone of the face. Each step counts on the one before it, since only what is
 * on screen can be tapped. The objects are looked up afresh on each call, so no pointer is kept
 * from one scene to the next.
 */
#include "tests/scenes/makeup/makeup_probe.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/doll/dress_part.h"
#include "game/makeup/makeup_game.h"
#include "game/makeup/makeup_ui.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {
// Upper limit on the taps in ShowStripPage, so a strip that does not move ends in a failure and
// not in an endless loop.
constexpr int kStripPagesMax = 6;
}  // namespace

std::string Studio(const std::string& path) { return std::string(kStudio) + "/" + path; }
std::string Strip(const std::string& path) { return Studio("allfun/" + path); }

// Needs the aquarium on screen. Both ways to fail add a test failure of their own, so the log
// tells a missing button from a studio that never opened.
bool OpenStudio(SceneHarness& h) {
    if (!h.Tap(Button("makeBtn"))) {
        ADD_FAILURE() << "the makeup button is not on screen";
        return false;
    }
    // The scene's name can change before its roots are there, so the wait also asks for the page
    // and the game, which the other helpers read.
    const bool open = h.StepUntil(
                           [&h] {
                               return shell::ResourcesManager::CurrentSceneName() == "makeup" &&
                                      !h.AdvertShowing() && PageOf(h) && StudioGameOf(h);
                           },
                           30)
                          .has_value();
    if (!open) ADD_FAILURE() << "the studio did not open: scene " << shell::ResourcesManager::CurrentSceneName();
    // The roots' start hooks, the lists' scroll-in and the first layout pass.
    h.Step(1.2);
    return open;
}

// The studio is tried only if the boot succeeded.
bool BootIntoStudio(SceneHarness& h, const BootSetup& setup) { return h.BootIntoMain(setup) && OpenStudio(h); }

makeup::MakeupUI* PageOf(const SceneHarness& h) {
    engine::Node* node = h.Find(kStudio);
    return node ? node->GetComponent<makeup::MakeupUI>() : nullptr;
}

makeup::MakeupGame* StudioGameOf(const SceneHarness& h) {
    engine::Node* node = h.Find("Game");
    return node ? node->GetComponent<makeup::MakeupGame>() : nullptr;
}

// Reads the studio's own doll through the game's model handle. Gives -1 without a studio, without
// a doll or for an unknown part name.
int DollPart(const SceneHarness& h, const std::string& word) {
    makeup::MakeupGame* game = StudioGameOf(h);
    doll::ModelController* doll = game ? game->model.Get() : nullptr;
    const auto index = doll::DressIndex(word);
    return doll && index ? doll->cData[size_t(*index)] : -1;
}

// Turns the strip one tap at a time, reading listNum again after each to choose the direction, so
// it works from whichever page is showing.
bool ShowStripPage(SceneHarness& h, int page) {
    makeup::MakeupUI* ui = PageOf(h);
    if (!ui) return false;
    for (int taps = 0; ui->listNum != page; ++taps) {
        if (taps >= kStripPagesMax || !h.Tap(Studio(ui->listNum < page ? "rightBtn" : "leftBtn"))) {
            ADD_FAILURE() << "the strip stays on page " << ui->listNum;
            return false;
        }
        // Lets the strip finish sliding before listNum is compared and the next arrow is tapped.
        h.Step(0.7);
    }
    h.Step(0.6);
    return true;
}

// The category's button must be on the strip page that is showing. A category already chosen is
// not tapped again, and the result comes from the page's own state, not from the tap.
bool OpenCategory(SceneHarness& h, const std::string& category) {
    makeup::MakeupUI* ui = PageOf(h);
    if (!ui) return false;
    if (ui->cChoose != category && !h.Tap(Strip(category))) return false;
    h.Step(1.2);
    return ui->cChoose == category;
}

namespace {

// Searches depth first, starting with the node itself, and returns the first match. Items may
// therefore sit at any depth below their list.
engine::Node* FindNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->GetName() == name) return node;
    for (size_t i = 0; i < node->GetChildCount(); ++i)
        if (engine::Node* found = FindNamed(node->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

engine::Node* ItemOf(const SceneHarness& h, const std::string& listPath, int n) {
    return FindNamed(h.Find(listPath), "Item_" + std::to_string(n));
}

// The category must be open already. True means that the item was tapped; whether the doll wears
// it is for DollPart to tell.
bool TapItem(SceneHarness& h, const std::string& category, int n) {
    engine::Node* item = ItemOf(h, Studio("allchoose/" + category), n);
    if (!item || !h.Tap(item)) return false;
    h.Step(0.2);
    return true;
}

std::optional<engine::Vec2> ZonePoint(const SceneHarness& h, int k) {
    engine::Node* zone = h.Find("Game/alldraw/" + std::to_string(k));
    auto* box = zone ? zone->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box) return std::nullopt;
    // The box may be set off from its node, so its centre is taken in the zone's own space and
    // then carried to the world and on to the window.
    return h.WindowPointOfWorld(zone->TransformPoint({box->offset.x, box->offset.y, 0}));
}

engine::Vec2 OffFacePoint(const SceneHarness& h) {
    const engine::Vec2 size = h.WindowSize();
    // Right of the mirror, left of the lists, level with the doll's eyes.
    return {size.x * 0.70f, size.y * 0.36f};
}

// With `release` the whole drag is carried out and given half a second to take effect. Without it
// the finger stays down at the last point and no time is stepped, so the caller has to step before
// looking and lift the finger itself.
bool Rub(SceneHarness& h, const std::string& category, const std::vector<engine::Vec2>& path, bool release) {
    engine::Node* tool = h.Find(Strip(category + "/main"));
    if (!tool) return false;
    if (release) {
        if (!h.DragAlong(tool, path, 0.15)) return false;
        h.Step(0.5);
        return true;
    }
    const std::optional<engine::Vec2> start = h.WindowPointOf(tool);
    if (!start) return false;
    h.PointerDown(*start);
    engine::Vec2 at = *start;
    for (const engine::Vec2& point : path) {
        // Nine even moves for each leg, so the tool passes over what lies between. From x = 0 to x
        // = 90 they land on 10, 20 and so on up to 90, and the last one hits the point itself.
        for (int i = 1; i <= 9; ++i) {
            const float t = float(i) / 9.0f;
            h.PointerMove({at.x + (point.x - at.x) * t, at.y + (point.y - at.y) * t});
        }
        at = point;
    }
    return true;
}

// Counts the pixels with any alpha at all, however faint. Zero also comes back when zone `k` has
// no painter or texture, so a zero alone does not show that the zone exists.
int PaintedPixels(const SceneHarness& h, int k) {
    makeup::MakeupGame* game = StudioGameOf(h);
    paint::RenderTexturePainter* painter = game ? game->Painter(k) : nullptr;
    const engine::RenderTexture* rt = painter ? painter->renderTexture().get() : nullptr;
    if (!rt) return 0;
    int painted = 0;
    for (int row = 0; row < rt->Height(); ++row)
        for (int x = 0; x < rt->Width(); ++x)
            if (rt->ReadPixel(x, row).a > 0) ++painted;
    return painted;
}

}  // namespace scenes::test
