// The Game root follows its canvas's scale, 100 times over.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "game/scenes/native_2d_layer_scaler.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

using engine::Node;
using engine::Vec3;

TEST(Native2DLayerScaler, ScalesTheRootToTheCanvasAndFollowsItWhileEnabled) {
    ShellFixture f;
    Node* canvas = f.scene->CreateRoot("Canvas");
    canvas->SetLocalScale({0.01f, 0.02f, 1});
    Node* game = f.scene->CreateRoot("Game");
    auto* scaler = game->AddComponent<Native2DLayerScaler>();

    scaler->SetCanvas(canvas);
    EXPECT_EQ(scaler->referenceCanvas.Get(), canvas);
    EXPECT_NEAR(game->GetLocalScale().x, 1, 1e-6);
    EXPECT_NEAR(game->GetLocalScale().y, 2, 1e-6);
    EXPECT_NEAR(game->GetLocalScale().z, 100, 1e-4);

    canvas->SetLocalScale({0.005f, 0.005f, 0.005f});  // the window was resized
    f.Frames(1);
    EXPECT_NEAR(game->GetLocalScale().x, 0.5, 1e-6);

    scaler->SetEnabled(false);  // a scene that moves its camera itself
    game->SetLocalScale({3, 3, 3});
    canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
    f.Frames(1);
    EXPECT_EQ(game->GetLocalScale(), Vec3(3, 3, 3));

    scaler->SetEnabled(true);
    engine::Destroy(canvas);  // a canvas that is gone leaves the scale alone
    f.Frames(1);
    EXPECT_EQ(game->GetLocalScale(), Vec3(3, 3, 3));
}

}  // namespace
}  // namespace shell::test
