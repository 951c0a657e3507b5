/*
 * Shows a single node template in a scene of its own. RegisterPreviewScene opens the baked
 * bundles, installs a sprite resolver over them, loads the template from a bundle or else from a
 * layout file, and registers BuildPreview as the scene's builder. BuildPreview later makes a
 * camera and instantiates the template. The template, bundles and placeholder sprites live in
 * function-local statics until ReleasePreview drops them.
 */
#include "app/preview.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "game_bridge.h"
#include "source_tree.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/assets/layout_loader.h"
#include "engine/assets/resource_path.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include "game/resources/bundle_decoders.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// What the preview shows, kept for the run: the template and the bundles
// its sprites come from.
struct PreviewState {
    // Declared before the template so that it is destroyed after it: members go in reverse order,
    // and the template may use sprites from these bundles.
    std::vector<std::unique_ptr<engine::AssetBundle>> bundles;
    std::shared_ptr<const engine::Node> root;
    // Holds a template built from a layout file, while root holds one shared with its bundle.
    // Template() prefers root and is null when neither is set.
    std::unique_ptr<engine::Node> ownedRoot;
    const engine::Node* Template() const { return root ? root.get() : ownedRoot.get(); }
};

PreviewState& State() {
    static PreviewState s;
    return s;
}

// A sprite no open bundle has: a checkered square that shows where it
// belongs (one warning per name), so a layout can be looked at before its
// art is baked.
std::map<std::string, engine::SpritePtr, std::less<>>& Placeholders() {
    // The transparent comparison lets a string_view be looked up without first making a string.
    static std::map<std::string, engine::SpritePtr, std::less<>> made;
    return made;
}

engine::SpritePtr Placeholder(std::string_view name) {
    auto& made = Placeholders();
    if (auto it = made.find(name); it != made.end()) return it->second;
    engine::Log::Warning("Preview: no baked sprite '" + std::string(name) + "'; showing a placeholder");
    auto t = std::make_shared<engine::Texture>(64, 64, std::string(name));
    // Squares are 16 pixels wide, four to a side. Pixel (0, 0) gives 0 and is dark, (16, 0) gives
    // 1 and is pink, and (16, 16) gives 2 and is dark again.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(x, y, ((x / 16 + y / 16) % 2) ? engine::Rgba8{255, 0, 200, 255}
                                                      : engine::Rgba8{40, 40, 40, 255});
    auto sprite = engine::Sprite::FromTexture(t, {0.5f, 0.5f}, 100, std::string(name));
    made.emplace(std::string(name), sprite);
    return sprite;
}

// Bare names and "group/name" keys both find a sprite of the open bundles.
engine::SpritePtr FindSprite(std::string_view name) {
    // An empty name means no sprite at all, so it gets neither a placeholder nor a warning.
    if (name.empty()) return nullptr;
    const size_t slash = name.rfind('/');
    // For "icons/star" this is "star". Each bundle is tried with the full name and then the bare
    // one before the next bundle, so a bare match in an earlier bundle wins over a full match in a
    // later one.
    const std::string_view bare = slash == std::string_view::npos ? name : name.substr(slash + 1);
    for (const auto& b : State().bundles)
        for (std::string_view n : {name, bare})
            if (auto s = b->Get<engine::Sprite>(engine::AssetKind::Sprite, n)) return s;
    return Placeholder(name);
}

// Opens every baked bundle (the loader logs the ones it cannot read).
void OpenBundles() {
    const fs::path folder = fs::path(engine::Paths::StreamingAssets()) / "AssetBundle";
    // The error code overloads keep a missing folder from throwing; the preview then goes on
    // without bundles and can still use a layout file.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // The decoders are installed before the first bundle is opened through the same shared loader.
    shell::InstallBundleDecoders(engine::BundleLoader::Shared());
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".ab") files.push_back(it->path());
    // Directory iteration has no fixed order. Sorting makes the same bundle win on each run when
    // several hold the same name.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        if (auto opened = engine::BundleLoader::Shared().OpenFile(f))
            State().bundles.push_back(std::move(opened).Value());
}

bool FromBundles(const std::string& name) {
    PreviewState& s = State();
    for (const auto& b : s.bundles)
        if (b->Contains(engine::AssetKind::NodeTemplate, name)) {
            s.root = b->LoadTemplateShared(name);
            // A bundle that lists the template but yields nothing does not end the search; later
            // bundles are still tried.
            if (s.root) return true;
        }
    return false;
}

bool FromLayoutFile(const std::string& name, std::string* error) {
    // Layouts are read from the source tree, not from the baked assets, so a template can be shown
    // before it is baked.
    const fs::path layouts = fs::path(SourceTree()) / "assets" / "layouts";
    const fs::path file = layouts / (name + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        *error = "no bundle holds a template '" + name + "' and there is no " + file.string();
        return false;
    }
    engine::LayoutOptions options;
    // Lets a layout include others from the same folder.
    options.include = engine::IncludeFromFolder(layouts, "layouts");
    engine::LayoutResult result = engine::LoadLayoutFile(file, options);
    if (!result.IsOk()) {
        *error = "the layout does not load:";
        // Every error of the loader goes into the one message, each on its own line.
        for (const std::string& e : result.errors) *error += "\n  " + e;
        return false;
    }
    State().ownedRoot = std::move(result.root);
    return true;
}

void BuildPreview(engine::Scene& scene) {
    engine::Node* cameraNode = scene.CreateRoot("Main Camera");
    // The tag marks this as the scene's main camera.
    cameraNode->SetTag("MainCamera");
    // Set back along z so that a template at z 0 lies in front of the camera and not in its plane.
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::Bytes(128, 128, 128);
    const engine::Node* t = State().Template();
    // With no template held, the scene has only the camera and its grey background.
    if (!t) return;
    // An interface template without its own canvas is shown on one that
    // fits the reference resolution to the screen, as the game's pages are.
    if (t->GetComponent("RectTransform") && !t->GetComponent("Canvas")) {
        engine::Node* canvas = scene.CreateRoot("Canvas");
        for (const char* type : {"RectTransform", "Canvas", "CanvasScaler"})
            if (auto c = engine::ComponentRegistry::Create(type)) canvas->AddComponent(std::move(c));
        engine::Instantiate(*t, canvas);
        return;
    }
    engine::Instantiate(*t, &scene);
}

}  // namespace

bool RegisterPreviewScene(const std::string& templateName, std::string* error) {
    std::string sink;
    // Callers may pass null for the error; the helpers below write through the pointer without
    // testing it.
    if (!error) error = &sink;
    // The name is checked before it becomes part of a file path in FromLayoutFile.
    if (const std::string why = engine::CheckResourcePath(templateName); !why.empty()) {
        *error = "'" + templateName + "' is not a template name (" + why + ")";
        return false;
    }
    if (!State().Template()) {
        OpenBundles();
        // The resolver goes in after the bundles it searches are open and before either loader
        // runs.
        engine::Sprite::SetResolver(FindSprite);
        // Bundles come first; the layout file is tried only when none of them gives the template,
        // and it alone fills in the error.
        if (!FromBundles(templateName) && !FromLayoutFile(templateName, error)) return false;
    }
    // The builder is registered once. It reads the template from the shared state when the scene
    // is built, so it needs no name.
    if (!engine::SceneManager::HasBuilder(kPreviewScene))
        engine::SceneManager::RegisterBuilder(kPreviewScene, BuildPreview);
    engine::Log::Info("Preview: showing template '" + templateName + "'");
    return true;
}

void ReleasePreview() {
    PreviewState& s = State();
    // With nothing held, the sprite resolver is left as it is.
    if (!s.Template() && s.bundles.empty() && Placeholders().empty()) return;
    // Cleared first so that no lookup reaches FindSprite while its bundles go away. The template
    // then goes before the bundles its sprites may come from.
    engine::Sprite::SetResolver({});
    s.root.reset();
    s.ownedRoot.reset();
    s.bundles.clear();
    Placeholders().clear();
}

}  // namespace app
