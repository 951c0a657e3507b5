/*
 * Gives the picture tests an engine on hand-driven clocks and a private folder tree, with helpers
 * that write real and broken picture files into it. SetUp points the process-wide paths at the
 * temporary folders before it builds the engine, and TearDown undoes this in reverse. Tests move
 * frames with Frames and the wall clock through wall_.
 */
#pragma once
// The picture tests' fixture: an engine on manual clocks (the wall clock at 2024-03-05
// 14:07:09) whose picture and data folders are fresh temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/wall_time.h"
#include "engine/render/texture.h"
#include "game/pictures/picture_manager.h"

namespace pictures::test {

namespace fs = std::filesystem;

// Red grows by 10 a column and green by 20 a row from the given colour, so pixel (0, 0) is exactly
// that colour. Values wrap at 256: from red 0, column 49 gives 490, stored as 234.
inline engine::TexturePtr Pixels(int w, int h, engine::Rgba8 first) {
    auto t = std::make_shared<engine::Texture>(w, h, "picture");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {static_cast<uint8_t>(first.r + x * 10), static_cast<uint8_t>(first.g + y * 20), first.b, first.a});
    return t;
}

// The temporary stream closes at the end of the statement, so the file is complete on return. The
// folder must already exist.
inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Writes a real picture file named `name` into `folder`.
inline fs::path WritePicture(const fs::path& folder, const std::string& name, engine::Rgba8 colour) {
    fs::create_directories(folder);
    const fs::path path = folder / name;
    EXPECT_TRUE(Pixels(4, 3, colour)->SavePng(path.string()));
    return path;
}

class PictureFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("coral-pictures-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "Pictures");
        // The paths are shared by the whole process, so the old ones are kept for TearDown to put
        // back.
        oldPictures_ = engine::Paths::Pictures();
        oldData_ = engine::Paths::PersistentData();
        engine::Paths::SetPictures((root_ / "Pictures").string());
        engine::Paths::SetPersistentData((root_ / "data").string());
        auto wall = std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromFields(2024, 3, 5, 14, 7, 9));
        // The plain pointer is taken before ownership moves to the engine, and is valid only as
        // long as the engine lives.
        wall_ = wall.get();
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualFrameClock>(), std::move(wall));
        engine_->Scenes().OpenEmptyScene("pictures");
    }
    void TearDown() override {
        // The engine goes first, while the paths still name the temporary folders and those still
        // exist.
        engine_.reset();
        engine::Paths::SetPictures(oldPictures_);
        engine::Paths::SetPersistentData(oldData_);
        fs::remove_all(root_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0 / 60);
    }
    PictureManager& Manager() { return PictureManager::Instance(); }
    fs::path Folder() const { return root_ / "Pictures"; }

    fs::path root_;
    std::string oldPictures_, oldData_;
    engine::ManualWallClock* wall_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace pictures::test
