// The orthographic camera's mappings and the main camera lookup.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Checks the orthographic camera's conversions between world, screen and viewport points, and
// which camera the static lookups pick. Every test gets a fresh Engine and an empty scene from the
// fixture, then adds its own cameras to nodes. Converted points are compared per component with a
// small tolerance, since the float arithmetic need not be exact.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

class CameraTest : public ::testing::Test {
  protected:
    Engine engine_{std::make_unique<ManualFrameClock>()};
    // Must stay declared after engine_: members initialise in declaration order, and this
    // reference comes from the engine.
    Scene& scene_ = engine_.Scenes().OpenEmptyScene("camera");
};

TEST_F(CameraTest, ReferenceViewIsHundredPixelsAUnit) {
    // No display: the screen is the reference 768 x 1024.
    Node* n = scene_.CreateRoot("cam");
    n->SetLocalPosition({0, 0, -10});
    auto* cam = n->AddComponent<Camera>();
    EXPECT_EQ(Screen::Width(), 768);
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
    const Rect view = cam->ViewRect();
    EXPECT_NEAR(view.w, 7.68f, 1e-5);
    EXPECT_NEAR(view.h, 10.24f, 1e-5);
    // The camera's position maps to the screen centre (384, 512), so x is 384 + 1 * 100 and y is
    // 512 + 2 * 100. The z of 10 is the distance from the camera at -10.
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {484, 712, 10});
    ExpectNear(cam->WorldToScreenPoint({-3.84f, -5.12f, 0}), {0, 0, 10});
    ExpectNear(cam->ScreenToWorldPoint({484, 712, 10}), {1, 2, 0});
    ExpectNear(cam->WorldToViewportPoint({3.84f, 5.12f, 0}), {1, 1, 10});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 0});
    ExpectNear(Camera::ScreenToViewportPoint({384, 256, 0}), {0.5f, 0.25f, 0});
    ExpectNear(Camera::ViewportToScreenPoint({0.25f, 1, 0}), {192, 1024, 0});
}

TEST_F(CameraTest, FollowsItsNodeAndSize) {
    Node* n = scene_.CreateRoot("cam");
    auto* cam = n->AddComponent<Camera>();
    n->SetLocalPosition({2, -1, 0});
    // The size is half the view height: 1024 / (2 * 2.56) = 200.
    cam->orthographicSize = 2.56f;  // 200 pixels a unit
    ExpectNear(cam->WorldToScreenPoint({2, -1, 0}), {384, 512, 0});
    ExpectNear(cam->WorldToScreenPoint({3, -1, 0}), {584, 512, 0});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {2 - 1.92f, -1 - 2.56f, 0});
    // Explicit screen sizes (off-screen targets).
    ExpectNear(cam->WorldToScreenPoint({3, -1, 0}, {100, 100}), {50 + 100 / 5.12f, 50, 0});
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = scene_.CreateRoot("first")->AddComponent<Camera>();
    auto* second = scene_.CreateRoot("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    second->GetNode()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), second);
    // The tag counts only while the camera is enabled, so the lookup falls back to first.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    first->GetNode()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second->SetEnabled(true);
    std::vector<Camera*> all;
    Camera::AllEnabled(all);
    ASSERT_EQ(all.size(), 1u);
    Destroy(second->GetNode());
    EXPECT_EQ(Camera::Main(), nullptr) << "destroyed at once for lookups";
    first->GetNode()->SetActive(true);
    first->depth = 5;
    auto* low = scene_.CreateRoot("low")->AddComponent<Camera>();
    low->depth = -1;
    // The list still holds second from the earlier call; a size of 2 shows that it is refilled,
    // not appended to.
    Camera::AllEnabled(all);
    ASSERT_EQ(all.size(), 2u);
    // Lower depth comes first, although low was created after first.
    EXPECT_EQ(all[0], low);
    EXPECT_EQ(all[1], first);
}

}  // namespace
}  // namespace engine
