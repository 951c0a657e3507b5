// The consent page's atlas ("launch", a common atlas) is only shown by the
// launch and start pages: the change into the aquarium unloads its pages,
// and a page unloaded that is shown again decodes its pixels anew.
#include <gtest/gtest.h>

#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"

namespace scenes::test {
namespace {

TEST(LaunchAtlas, IsUnloadedOnTheWayIntoTheAquarium) {
    SceneHarness h;
    ASSERT_TRUE(h.Boot());
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    ASSERT_NE(rm, nullptr);
    const engine::SpritePtr* panel = rm->commonSpritesMap.Find("Common/consent_panel");
    ASSERT_NE(panel, nullptr);
    const engine::TexturePtr page = (*panel)->GetTexture();
    ASSERT_NE(page, nullptr);
    const engine::Rgba8 before = page->GetPixel(page->Width() / 2, page->Height() / 2);
    EXPECT_TRUE(page->HasCpuPixels()) << "the start page may still show it";

    ASSERT_TRUE(h.OpenMain());
    EXPECT_FALSE(page->HasCpuPixels());
    EXPECT_FALSE(page->HasRendererCopy());
    const engine::Rgba8 after = page->GetPixel(page->Width() / 2, page->Height() / 2);
    EXPECT_TRUE(before.r == after.r && before.g == after.g && before.b == after.b &&
                before.a == after.a)
        << "read again, it is the same picture";
}

}  // namespace
}  // namespace scenes::test
