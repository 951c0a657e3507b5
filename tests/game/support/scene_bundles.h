#pragma once
// Fixtures of the scene-loading tests: a program folder with a bundle folder
// of real bundle files (PNG pages, sprites, node templates), a scene records
// file whose paths are enciphered with a test key, and an engine on manual
// clocks that runs until a condition holds.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_writer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/resources/resources_manager.h"

namespace shell::test {

inline constexpr const char* kTestCipherKey = "Ab9z";

// A fresh program folder per test, set as the program's folder.
class BundleFolder {
public:
    BundleFolder();
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path BundleDir() const { return root_ / "StreamingAssets" / "AssetBundle"; }

    // An atlas bundle at `path` ("Atlas/mainatlas.ab") with one 8 x 8 page and
    // the named sprites on it.
    void WriteAtlas(const std::string& path, const std::vector<std::string>& sprites);
    // A node-template bundle whose templates are (name, layout text).
    void WritePrefabs(const std::string& path,
                      const std::vector<std::pair<std::string, std::string>>& templates);
    // Cuts an existing bundle file to `bytes` bytes.
    void Truncate(const std::string& path, size_t bytes);
    // The records file; each line is a name followed by plain bundle paths,
    // which are enciphered here ("Common" lines too).
    void WriteRecords(const std::vector<std::vector<std::string>>& lines);
    void WriteRecordsText(const std::string& text);

private:
    void WriteBundle(const std::string& path, const engine::BundleWriter& writer);
    std::filesystem::path root_;
};

// An engine on manual clocks with the game's engine scenes registered.
struct SceneFixture {
    SceneFixture();
    ~SceneFixture();
    // Frames of `seconds` until `done` holds (bounded by the count); bundle
    // files are read off the main thread, so each frame yields a little.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000, double seconds = 1.0 / 60);
    void Frames(int n, double seconds = 1.0 / 60);
    // A ResourcesManager on a node of the open scene.
    ResourcesManager* AddManager();
    std::string ActiveSceneName();

    engine::ManualFrameClock* clock;
    std::unique_ptr<engine::Engine> engine;
};

// Layout text of a root with one component and optional children.
std::string RootLayout(const std::string& name, const std::string& component,
                       const std::string& childName = "");

}  // namespace shell::test
