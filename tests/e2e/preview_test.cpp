// --preview: one template alone, from a layout file of the source tree.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "engine/render/texture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Each test gets its own small source tree, and CORAL_SOURCE_DIR points at it before Run starts
// the program. The old value is put back afterwards because the variable belongs to the whole test
// process.
class Preview : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/coralcove-preview-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // An ofstream does not create missing folders, so they must exist before the layout is
        // written.
        fs::create_directories(dir_ / "assets/layouts/test");
        // An interface element with no canvas of its own: a red panel
        // 200 x 100 reference pixels, 150 above the centre.
        std::ofstream(dir_ / "assets/layouts/test/panel.json") << R"({
          "name": "Panel",
          "components": [
            {"type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [0, 150]},
            {"type": "Image", "color": "#FF0000"}
          ]
        })";
        const char* source = std::getenv("CORAL_SOURCE_DIR");
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        savedSource_ = source ? source : "";
        setenv("CORAL_SOURCE_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        setenv("CORAL_SOURCE_DIR", savedSource_.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The data folder lies inside dir_, so TearDown removes it with the rest.
    RunResult Run(const std::string& name, const std::string& shot) {
        return RunToEnd({"--preview", name, "--headless", "--frames", "2", "--screenshot", shot,
                         "--data-dir", (dir_ / "data").string()},
                        (dir_ / "stderr.txt").string());
    }
    fs::path dir_;
    std::string savedSource_;
};

TEST_F(Preview, ShowsAnInterfaceTemplateOnACanvas) {
    const std::string shot = (dir_ / "panel.png").string();
    ASSERT_EQ(Run("test/panel", shot).status, 0);
    auto picture = engine::Texture::LoadFile(shot);
    ASSERT_NE(picture, nullptr);
    // Window pixels, top-left origin: the panel spans x 284-484, y 312-412.
    EXPECT_EQ(picture->GetPixel(384, 362), (engine::Rgba8{255, 0, 0, 255}));
    // Six pixels in from the panel's top-left corner (284, 312), so this checks its size as well
    // as its place. The two points below lie 8 and 6 pixels outside its edges.
    EXPECT_EQ(picture->GetPixel(290, 318), (engine::Rgba8{255, 0, 0, 255}));
    EXPECT_NE(picture->GetPixel(384, 420), (engine::Rgba8{255, 0, 0, 255})) << "below it";
    EXPECT_NE(picture->GetPixel(278, 362), (engine::Rgba8{255, 0, 0, 255})) << "left of it";
}

TEST_F(Preview, AnUnknownOrUnsafeNameFailsWithoutAPicture) {
    // A missing file, a path climbing out of the layouts folder and an absolute path. EXPECT lets
    // the loop go on to the remaining names after a failure.
    for (const char* name : {"test/none", "../outside", "/abs"}) {
        const std::string shot = (dir_ / "none.png").string();
        EXPECT_EQ(Run(name, shot).status, 1) << name;
        EXPECT_FALSE(fs::exists(shot)) << name;
    }
}

}  // namespace
}  // namespace e2e
