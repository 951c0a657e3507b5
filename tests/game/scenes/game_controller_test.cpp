// Making and linking a logical scene's roots in "GameScene".
#include "game/scenes/game_controller.h"

#include <gtest/gtest.h>

#include "game/scenes/game_container.h"
#include "game/scenes/native_2d_layer_scaler.h"
#include "game/resources/resources_manager.h"
#include "game/scenes/ui_container.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

// A Game root that notes its scale when it starts, as a tank placing its fish would see it.
class ScaleAtStart : public GameContainer {
    COMPONENT(ScaleAtStart, GameContainer)
  public:
    engine::Vec3 seen{};

  protected:
    // The scale is sampled once, at Start, so a scaler that corrects it later leaves `seen` at the
    // old value and the two can be compared afterwards.
    void Start() override { seen = GetNode()->GetLocalScale(); }
};

REGISTER_COMPONENT(ScaleAtStart) {}

// The record's name is "UI" or "Game" while the template node is called "UITemplate" or
// "GameTemplate". The tests find the made roots by the record's name, so making a root must also
// rename it.
ObjectPtr TemplateObject(const std::string& name, bool ui) {
    auto root = std::make_shared<engine::Node>(name + "Template");
    // An offset of (5, 6) gives the position check something to catch: the UI root can read x = 0
    // only if its position was reset after copying.
    root->SetLocalPosition({5, 6, 0});
    if (ui) root->AddComponent<UIContainer>();
    else root->AddComponent<GameContainer>();
    root->CreateChild("child");
    auto object = std::make_shared<BundleObject>();
    object->name = name;
    object->nodeTemplate = root;
    return object;
}

TEST(GameControllerTest, MakesBothRootsAndLinksThem) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    f.Frames(2);
    // Both records are in the map before the scene loads. Without them the scene logs a missing
    // template, as the last test here expects for "Game".
    rm->objectsMap.Add("main/UI", TemplateObject("UI", true));
    rm->objectsMap.Add("main/Game", TemplateObject("Game", false));
    f.engine->Scenes().LoadScene("GameScene");
    f.Frames(1);

    engine::Node* canvas = f.engine->Scenes().Find("Canvas");
    engine::Node* ui = f.engine->Scenes().Find("Canvas/UI");
    engine::Node* game = f.engine->Scenes().Find("Game");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ui->GetLocalPosition().x, 0.0f) << "the UI root sits at the canvas's origin";
    EXPECT_EQ(game->GetParent(), nullptr) << "the Game root is at the top of the scene";
    EXPECT_NE(game->FindChild("child"), nullptr);

    auto* gc = canvas->GetComponent<GameController>();
    EXPECT_EQ(gc->uiContainer.Get(), ui);
    EXPECT_EQ(gc->gameContainer.Get(), game);
    EXPECT_EQ(ui->GetComponent<UIContainer>()->gameContainer.Get(), game);
    auto* gameRoot = game->GetComponent<GameContainer>();
    EXPECT_EQ(gameRoot->uiCon.Get(), ui);
    EXPECT_EQ(gameRoot->canvas.Get(), canvas);
    // TemplateObject adds no scaler itself, so finding one here shows that the Game root gets it
    // along the way, already tied to the canvas.
    auto* scaler = game->GetComponent<Native2DLayerScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceCanvas.Get(), canvas);
}

TEST(GameControllerTest, TheGameRootHasItsFinalScaleWhenItStarts) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    f.Frames(2);
    rm->objectsMap.Add("main/UI", TemplateObject("UI", true));
    auto game = std::make_shared<engine::Node>("GameTemplate");
    game->AddComponent<ScaleAtStart>();
    auto object = std::make_shared<BundleObject>();
    object->name = "Game";
    object->nodeTemplate = game;
    rm->objectsMap.Add("main/Game", object);
    f.engine->Scenes().LoadScene("GameScene");
    f.Frames(3);

    engine::Node* root = f.engine->Scenes().Find("Game");
    ASSERT_NE(root, nullptr);
    const engine::Vec3 settled = root->GetLocalScale();
    const engine::Vec3 seen = root->GetComponent<ScaleAtStart>()->seen;
    // A canvas at scale 1 would give 100 on each axis. Ruling that out keeps the comparison below
    // from passing on a canvas that was not scaled at all.
    EXPECT_NE(settled, engine::Vec3(100, 100, 100)) << "the canvas is scaled to the screen";
    EXPECT_NEAR(seen.x, settled.x, 1e-5) << "world positions set at the start stay where they were put";
    EXPECT_NEAR(seen.y, settled.y, 1e-5);
}

TEST(GameControllerTest, AnExistingUiRootIsUsedAndMissingTemplatesAreLogged) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    f.Frames(2);
    // The root lives in the persistent scene, so loading "GameScene" leaves it in place. Its name
    // is not "UI", so what marks it as the UI root is its UIContainer.
    engine::Node* kept = f.engine->Scenes().Persistent().CreateRoot("KeptUI");
    kept->AddComponent<UIContainer>();
    engine::LogCapture log;
    f.engine->Scenes().LoadScene("GameScene");
    f.Frames(1);
    EXPECT_EQ(f.engine->Scenes().Find("Canvas/UI"), nullptr);
    auto* gc = f.engine->Scenes().Find("Canvas")->GetComponent<GameController>();
    EXPECT_EQ(gc->uiContainer.Get(), kept);
    // The text says that Game cannot be found and asks to check its name. "main/UI" is missing
    // from the map as well, but no message about it may appear, because the kept root makes that
    // template unnecessary.
    EXPECT_TRUE(log.Contains("找不到Game，请检查名字或查看ab原始资源"));
    EXPECT_FALSE(log.Contains("找不到UI"));
    (void)rm;
}

}  // namespace
}  // namespace shell
