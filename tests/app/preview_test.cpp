// --preview in-process: a layout file's template alone on a canvas, and the
// names it refuses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "app/preview.h"
#include "automation_test_support.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Runs the whole program on a throwaway source tree that holds a single layout file, so the result
// does not depend on the real assets.
class PreviewProgram : public test::ProgramFixture {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/coralcove-preview-src-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        source_ = tmpl;
        fs::create_directories(source_ / "assets/layouts/test");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program starts and reads it.
        std::ofstream(source_ / "assets/layouts/test/badge.json") << R"({
          "name": "Badge",
          "components": [{"type": "RectTransform", "sizeDelta": [120, 60]}],
          "children": [{"name": "icon", "components": [{"type": "SpriteRenderer", "sprite": "not_baked"}]}]
        })";
        // Copied into a string, because the pointer from getenv may go stale once setenv changes
        // the variable.
        saved_ = std::getenv("CORAL_SOURCE_DIR") ? std::getenv("CORAL_SOURCE_DIR") : "";
        // Has to come before the base SetUp, which creates and starts the program.
        setenv("CORAL_SOURCE_DIR", source_.c_str(), 1);
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        // The program goes first, while its source tree still exists.
        ProgramFixture::TearDown();
        setenv("CORAL_SOURCE_DIR", saved_.c_str(), 1);
        std::error_code ec;
        fs::remove_all(source_, ec);
    }
    void Adjust(Options& o) override {
        o.engineDemo = false;
        o.preview = "test/badge";
    }
    fs::path source_;
    std::string saved_;
};

TEST_F(PreviewProgram, ShowsTheTemplateOnACanvasWithPlaceholdersForMissingArt) {
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], kPreviewScene);
    const nlohmann::json badge = Ok(R"({"cmd":"find","path":"Canvas/Badge"})");
    // On the 768 x 1024 canvas the left edge is (768 - 120) / 2 = 324 and the top is (1024 - 60) /
    // 2 = 482.
    EXPECT_EQ(badge["rect"], nlohmann::json::array({324, 482, 120, 60})) << "centred on the screen";
    EXPECT_EQ(Ok(R"({"cmd":"find","path":"Canvas/Badge/icon"})")["sprite"], "not_baked");
}

TEST(PreviewNames, RefusesNamesThatLeaveTheLayoutFolder) {
    for (const char* name : {"../etc/passwd", "/abs", "a//b", ""}) {
        std::string error;
        EXPECT_FALSE(RegisterPreviewScene(name, &error)) << name;
        EXPECT_NE(error.find("not a template name"), std::string::npos) << name << ": " << error;
    }
}

}  // namespace
}  // namespace app
