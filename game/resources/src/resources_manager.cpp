#include "game/resources/resources_manager.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/assets/bundle_loader.h"
#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_reader.h"
#include "engine/assets/pending_bundle_read.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/resources/builtin_sprites.h"
#include "game/resources/bundle_decoders.h"
#include "game/context/game_context.h"
#include "game/util/txt_encryption.h"

namespace shell {
namespace {

// The logical scene on screen, for the program's automation (one a run).
struct SceneOnScreen {
    std::string name = "launch";
};
std::string& CurrentScene() { return game::GameContext::Current().Get<SceneOnScreen>().name; }

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Fields separated by single spaces: two spaces in a row make an empty field.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return fields;
}

// The first two "/"-separated segments of `name` (the second may be empty).
std::pair<std::string, std::string> FirstTwoSegments(const std::string& name) {
    const size_t first = name.find('/');
    const size_t second = name.find('/', first + 1);
    return {name.substr(0, first), name.substr(first + 1, second == std::string::npos
                                                              ? std::string::npos
                                                              : second - first - 1)};
}

// The bundle's name less its kind ending ("mainatlas.ab" less 8: "main").
std::string GroupOf(const std::string& bundleName, size_t endingLength) {
    return bundleName.size() >= endingLength ? bundleName.substr(0, bundleName.size() - endingLength)
                                             : std::string();
}

void QueueOnce(std::vector<std::string>& queue, const std::string& path) {
    if (std::find(queue.begin(), queue.end(), path) == queue.end()) queue.push_back(path);
}

}  // namespace

REGISTER_COMPONENT(ResourcesManager) {}

std::string ResourcesManager::AssetbundlePath() {
    return engine::Paths::StreamingAssets() + "/AssetBundle";
}

std::string ResourcesManager::TxtPath() { return AssetbundlePath() + "/SceneInfor/SceneInfor.txt"; }

std::string ResourcesManager::CurrentSceneName() { return CurrentScene(); }

// --- lifecycle -------------------------------------------------------------------

void ResourcesManager::Awake() {
    // Taken as the instance at once, so its node survives the first change
    // even when nothing asked for the instance before it.
    Instance();
    InstallBundleDecoders(engine::BundleLoader::Shared());
    // Layouts name their sprites; they resolve through this manager's maps
    // (common sprites first), so templates built from a scene's bundles find
    // the atlases loaded before them.
    // Names under "Texture/" are whole pictures of the built-in resources.
    engine::Sprite::SetResolver([](std::string_view name) -> engine::SpritePtr {
        if (IsBuiltinSpritePath(name)) return LoadBuiltinSprite(std::string(name));
        ResourcesManager* rm = ResourcesManager::Instance();
        return rm ? rm->GetSprite(std::string(name)) : nullptr;
    });
    if (!loadData) loadData = std::make_unique<LoadData>();
    CurrentScene() = "launch";
    if (engine::Engine* e = engine::Engine::Current())
        sceneLoadedListener_ =
            e->Scenes().sceneLoaded.Add(this, &ResourcesManager::OnEngineSceneLoaded);
}

void ResourcesManager::Start() {
    if (!loadData) loadData = std::make_unique<LoadData>();
    ReadRecords();
}

void ResourcesManager::OnDestroy() {
    ComponentSingleton<ResourcesManager>::OnDestroy();
    // The block's listener points at this manager: it goes with it.
    if (changing_) SetChanging(false);
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().sceneLoaded.Remove(sceneLoadedListener_);
    // Application end: every bundle goes, with what was taken from it.
    spritesMap.Clear();
    textureMap.clear();
    objectsMap.Clear();
    objectsList.clear();
    resList.clear();
    commonSpritesMap.Clear();
    commonAssetBundle.reset();
    olderCommonBundles_.clear();
}

void ResourcesManager::OnEngineSceneLoaded(engine::Scene& scene) {
    if (scene.GetName() != "GameScene") return;
    CurrentScene() = nextSceneName;
    SetChanging(false);
}

void ResourcesManager::SetChanging(bool on) {
    changing_ = on;
    // The old scene takes no input while its change runs: a second tap on a
    // scene button, or on any other button, reaches nothing.
    engine::UiSystem* ui = engine::UiSystem::Find();
    if (!ui) return;
    ui->GetEventSystem().SetBlocked(on, [this] {
        engine::Log::Info("ResourcesManager: a tap is ignored; the change to " + nextSceneName + " is running");
    });
}

// --- scene records -----------------------------------------------------------

void ResourcesManager::ReadRecords() {
    const std::string url = engine::WebRequest::StreamingAssetsUrl("AssetBundle/SceneInfor/SceneInfor.txt");
    const engine::WebRequestId id =
        url.empty() ? 0
                    : engine::WebRequest::Get(url, this, [this](const engine::WebResponse& r) { OnRecords(r); });
    if (id == 0) {
        engine::WebResponse failed;
        failed.error = "no request could be made for " + TxtPath();
        OnRecords(failed);
    }
}

void ResourcesManager::OnRecords(const engine::WebResponse& response) {
    if (!response.ok) {
        ReportDamaged(TxtPath(), "the scene records could not be read: " + response.error);
    } else {
        std::vector<std::string> lines;
        const std::string text = response.Text();
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();  // files saved with CRLF
            lines.push_back(std::move(line));
            start = end + 1;
        }
        Init(lines);
        if (!damaged_ && !hasCommonTemplates_)
            ReportDamaged(TxtPath(), "it names no common node-template bundle");
    }
    recordsRead_ = true;
    if (loadWhenRead_ && !damaged_) {
        loadWhenRead_ = false;
        UnloadUnusedAssets();
        LoadResources();
    }
}

void ResourcesManager::Init(const std::vector<std::string>& texts) {
    TxtEncryption& cipher = TxtEncryption::Instance();
    // The baker enciphers every path: a field that does not decipher (a file cut short, another
    // key, a changed byte) is damage. It is still used as it is, as before; the page says so.
    auto decipher = [&](const std::string& field, const std::string& scene) {
        std::optional<std::string> path = cipher.TryDecrypt(field);
        if (path) return *path;
        if (!field.empty())
            ReportDamaged(TxtPath(), "a path of the record " + scene + " does not decipher");
        return field;
    };
    for (const std::string& line : texts) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields[0] == "Common") {
            for (size_t i = 1; i < fields.size(); ++i) {
                const std::string path = decipher(fields[i], fields[0]);
                if (Contains(path, "prefabs")) hasCommonTemplates_ = true;
                if (Contains(path, "atlas")) {
                    ++pendingCommon_;
                    MobileLoad(path, [this](BundlePtr ab) {
                        --pendingCommon_;
                        if (!ab) return;
                        for (const auto& asset : ab->Assets()) {
                            if (asset.kind == engine::AssetKind::TexturePage &&
                                GroupOf(ab->GetName(), 8) == "launch")
                                launchPages_.push_back(asset.object.As<engine::Texture>());
                            if (asset.kind != engine::AssetKind::Sprite) continue;
                            auto sprite = asset.object.As<engine::Sprite>();
                            if (sprite && !commonSpritesMap.Add("Common/" + asset.name, sprite))
                                engine::Log::Error("ResourcesManager: the common sprite " + asset.name +
                                                   " appears twice; the first is kept");
                        }
                    });
                } else if (Contains(path, "prefabs")) {
                    ++pendingCommon_;
                    MobileLoad(path, [this](BundlePtr ab) {
                        --pendingCommon_;
                        if (!ab) return;
                        // The last to arrive is the common bundle; earlier
                        // ones stay open and answer the names it lacks.
                        if (commonAssetBundle) olderCommonBundles_.push_back(std::move(commonAssetBundle));
                        commonAssetBundle = std::move(ab);
                    });
                }
            }
        } else if (!fields[0].empty()) {
            // The baker writes every record with its bundles: a name alone is a file cut short.
            if (fields.size() < 2) ReportDamaged(TxtPath(), "the record " + fields[0] + " names no bundle");
            SceneInfor info;
            for (size_t i = 1; i < fields.size(); ++i) {
                const std::string path = decipher(fields[i], fields[0]);
                if (Contains(path, "prefabs")) {
                    QueueOnce(info.prefabsName, path);
                } else if (Contains(path, "atlas")) {
                    QueueOnce(info.resName, path);
                }
            }
            if (!sceneMap.emplace(fields[0], std::move(info)).second)
                engine::Log::Error("ResourcesManager: the scene " + fields[0] +
                                   " has two records; the first is kept");
        }
    }
}

// --- scene change -------------------------------------------------------------

void ResourcesManager::ChangeScene(const std::string& sceneName, bool withTransition, bool withAds,
                                   std::optional<std::vector<std::string>> manual) {
    // One change at a time: a second one (a double tap on a scene button)
    // would mix the two scenes' bundles and roots.
    if (changing_) {
        engine::Log::Info("ResourcesManager: the change to " + sceneName +
                          " is ignored; the change to " + nextSceneName + " is running");
        return;
    }
    SetChanging(true);
    withTransitionScene = withTransition;
    nextSceneName = sceneName;
    manualRes = std::move(manual);
    if (withTransitionScene) {
        changeWithAds = withAds;
        if (engine::Engine* e = engine::Engine::Current())
            if (e->Scenes().LoadScene("TransitionScene")) CurrentScene() = "loading";
        return;
    }
    if (!recordsRead_) {
        loadWhenRead_ = true;
        return;
    }
    UnloadUnusedAssets();
    LoadResources();
}

LoadData* ResourcesManager::LoadNextScene() {
    if (!loadData) loadData = std::make_unique<LoadData>();
    if (!recordsRead_) {
        loadWhenRead_ = true;
    } else {
        UnloadUnusedAssets();
        LoadResources();
    }
    return loadData.get();
}

void ResourcesManager::UnloadUnusedAssets() {
    engine::Log::Info("释放内存和资源");
    objectsList.clear();
    resList.clear();
    spritesMap.Clear();
    textureMap.clear();
    objectsMap.Clear();
    // Assets are shared: dropping the maps' references frees every one that
    // nothing on screen still uses.
}

void ResourcesManager::LoadResources() {
    if (damaged_) return;
    auto it = sceneMap.find(nextSceneName);
    if (it == sceneMap.end()) {
        engine::Log::Error(nextSceneName + " 未找到对应场景");
        SetChanging(false);
        // Every scene the game changes to has a record: a missing one is a damaged file.
        ReportDamaged(TxtPath(), "it has no record of the scene " + nextSceneName);
        return;
    }
    CurrentScene() = "loading";
    if (nextSceneName != "start") {
        for (const auto& page : launchPages_)
            if (auto texture = page.lock()) texture->Unload();
        launchPages_.clear();
    }
    if (manualRes) {
        for (const std::string& entry : *manualRes)
            QueueOnce(curAssetBundlesName, "Atlas/" + Lower(entry) + "atlas.ab");
        manualRes.reset();
    }
    for (const std::string& path : it->second.resName) QueueOnce(curAssetBundlesName, path);
    for (const std::string& path : it->second.prefabsName) QueueOnce(curAssetBundlesName, path);
    allCount = static_cast<int>(curAssetBundlesName.size());
    LoadNextAB();
}

void ResourcesManager::LoadNextAB() {
    if (damaged_) return;
    while (!curAssetBundlesName.empty()) {
        const std::string path = curAssetBundlesName.front();
        curAssetBundlesName.erase(curAssetBundlesName.begin());
        if (loadData && allCount > 0)
            loadData->progress = static_cast<float>(allCount - static_cast<int>(curAssetBundlesName.size())) /
                                 static_cast<float>(allCount);
        if (Contains(path, "atlas")) {
            MobileLoad(path, [this](BundlePtr ab) { LoadResEnd(std::move(ab)); });
            return;
        }
        if (Contains(path, "prefabs")) {
            // Templates name common sprites too: they are built once the
            // common atlases that load side by side have arrived.
            if (!StartCoroutine(LoadPrefabsAfterCommon(path)))
                LoadPrafebEnd(nullptr);
            return;
        }
        // A path of neither kind (only a manual entry could be one) loads nothing.
    }
    if (allCount > 0)
        ReportDamaged(TxtPath(), "the record of " + nextSceneName +
                                     " ends without a node-template bundle");
}

engine::Routine ResourcesManager::LoadPrefabsAfterCommon(std::string path) {
    co_await engine::WaitUntil([this] { return pendingCommon_ == 0; });
    MobileLoad(path, [this](BundlePtr ab) { LoadPrafebEnd(std::move(ab)); });
}

void ResourcesManager::LoadResEnd(BundlePtr ab) {
    if (ab) {
        const std::string& name = ab->GetName();
        engine::Log::Info("LoadRes " + name + " 完成");
        const std::string group = GroupOf(name, 8);
        for (const auto& asset : ab->Assets()) {
            if (asset.kind == engine::AssetKind::TexturePage) {
                if (auto texture = asset.object.As<engine::Texture>()) textureMap.emplace(asset.name, texture);
            } else if (asset.kind == engine::AssetKind::Sprite) {
                if (auto sprite = asset.object.As<engine::Sprite>()) spritesMap.Add(group + "/" + asset.name, sprite);
            }
        }
        resList.push_back(std::move(ab));
    }
    LoadNextAB();
}

void ResourcesManager::LoadPrafebEnd(BundlePtr ab) {
    if (ab) {
        const std::string& name = ab->GetName();
        engine::Log::Info("LoadPrafeb " + name + " 完成");
        const std::string group = GroupOf(name, 10);
        for (const auto& asset : ab->Assets()) {
            auto object = std::make_shared<BundleObject>();
            object->name = asset.name;
            if (asset.kind == engine::AssetKind::NodeTemplate) {
                object->nodeTemplate = ab->LoadTemplateShared(asset.name);
                if (!object->nodeTemplate) continue;  // its layout errors are logged by the bundle
            } else if (asset.kind == engine::AssetKind::Text) {
                if (const std::string* text = ab->GetText(asset.name)) object->text = *text;
            } else {
                continue;
            }
            objectsMap.Add(group + "/" + asset.name, std::move(object));
        }
        objectsList.push_back(std::move(ab));
    }
    if (!curAssetBundlesName.empty()) {
        LoadNextAB();
        return;
    }
    LoadEnded();
}

void ResourcesManager::LoadEnded() {
    if (damaged_) return;
    engine::Log::Info("Load All 完成");
    allCount = 0;
    if (!withTransitionScene) {
        if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene("GameScene");
    } else {
        OnLoadEnded.Invoke();
    }
}

void ResourcesManager::ReleaseMemory() {
    for (const auto* list : {&resList, &objectsList})
        for (const BundlePtr& b : *list) {
            engine::Log::Info("释放 " + b->GetName() + " 镜像内存");
            b->Close();
        }
}

// --- lookups --------------------------------------------------------------------

engine::SpritePtr ResourcesManager::GetSprite(const std::string& name) const {
    const engine::SpritePtr* found = nullptr;
    if (name.find('/') != std::string::npos) {
        auto [group, sprite] = FirstTwoSegments(name);
        group = Lower(group);
        if (group == "common") found = commonSpritesMap.Find("Common/" + sprite);
        if (!found) found = spritesMap.Find(group + "/" + sprite);
    } else {
        found = commonSpritesMap.FindBySecondSegment(name);
        if (!found) found = spritesMap.FindBySecondSegment(name);
    }
    if (!found) {
        engine::Log::Warning("未找到" + name + "资源");
        return nullptr;
    }
    return *found;
}

ObjectPtr ResourcesManager::GetObject(const std::string& name) const {
    const ObjectPtr* found = nullptr;
    if (name.find('/') != std::string::npos) {
        auto [group, asset] = FirstTwoSegments(name);
        found = objectsMap.Find(Lower(group) + "/" + asset);
    } else {
        found = objectsMap.FindBySecondSegment(name);
    }
    if (!found) {
        engine::Log::Warning("找不到" + name + "，请检查名字或查看ab原始资源");
        return nullptr;
    }
    return *found;
}

engine::TexturePtr ResourcesManager::GetTexture2D(const std::string& name) const {
    auto it = textureMap.find(name);
    return it == textureMap.end() ? nullptr : it->second;
}

ObjectPtr ResourcesManager::GetCommonObject(const std::string& name) const {
    if (!commonAssetBundle) {
        engine::Log::Warning("未加载Common资源,进入Assetbundle模式查看");
        return nullptr;
    }
    auto object = std::make_shared<BundleObject>();
    object->name = name;
    auto lookIn = [&](engine::AssetBundle& bundle) {
        object->nodeTemplate = bundle.LoadTemplateShared(name);
        if (object->nodeTemplate) return true;
        const std::string* text = bundle.GetText(name);
        if (text) object->text = *text;
        return text != nullptr;
    };
    if (lookIn(*commonAssetBundle)) return object;
    for (auto it = olderCommonBundles_.rbegin(); it != olderCommonBundles_.rend(); ++it)
        if (lookIn(**it)) return object;
    engine::Log::Warning("找不到Common中" + name + "，请检查名字或查看ab原始资源");
    return nullptr;
}

// --- opening bundles ----------------------------------------------------------

void ResourcesManager::MobileLoad(const std::string& abStr, EndAction endAction) {
    if (!StartCoroutine(OpenInPlace(abStr, endAction))) endAction(nullptr);
}

engine::Routine ResourcesManager::OpenInPlace(std::string abStr, EndAction endAction) {
    const std::string file = engine::Paths::JoinInside(AssetbundlePath(), abStr);
    if (file.empty()) {
        ReportDamaged(AssetbundlePath() + "/" + abStr, "the path leaves the bundle folder");
        endAction(nullptr);
        co_return;
    }
    const uint64_t prefix = engine::BundlePrefixLengthOf(abStr);
    // The file is read and checked off the main thread; the bundle is opened
    // (its entries decoded) on the main thread once the bytes are in (with a
    // manual frame clock: in the next frame, which waits for the read).
    engine::PendingBundleRead reading(file, prefix);
    co_yield nullptr;
    co_await engine::WaitUntil([&reading] { return reading.Ready(); });
    auto read = reading.Take();
    if (!read) {
        ReportDamaged(file, read.Error());
        endAction(nullptr);
        co_return;
    }
    auto opened = engine::BundleLoader::Shared().Open(std::move(read).Value());
    if (!opened) ReportDamaged(file, opened.Error());
    endAction(opened ? std::move(opened).Value() : nullptr);
}

// --- a damaged installation ---------------------------------------------------

void ResourcesManager::ReportDamaged(const std::string& file, const std::string& why) {
    if (damaged_) return;  // the first damage is the one told; the page is up from then on
    damaged_ = true;
    damagedFile_ = file;
    // No change ends from here: the damaged-files page must take taps.
    if (engine::UiSystem* ui = engine::UiSystem::Find()) ui->GetEventSystem().SetBlocked(false);
    // Readers' errors start with the file's name already; it is said once.
    const std::string reason = why.rfind(file + ": ", 0) == 0 ? why.substr(file.size() + 2) : why;
    engine::Log::Error("ResourcesManager: the game's files are damaged: " + file + " (" + reason + ")");
    curAssetBundlesName.clear();
    loadWhenRead_ = false;
    CurrentScene() = "damaged";
    engine::Engine* e = engine::Engine::Current();
    if (e && engine::SceneManager::HasBuilder(kDamagedFilesScene)) e->Scenes().LoadScene(kDamagedFilesScene);
}

void ResourcesManager::WebLoad(const std::string& abStr, EndAction endAction) {
    const std::string url = engine::WebRequest::StreamingAssetsUrl("AssetBundle/" + abStr);
    if (url.empty()) {
        engine::Log::Error("ResourcesManager: the bundle path " + abStr + " leaves the bundle folder");
        return;
    }
    engine::WebRequest::Get(url, this, [abStr, endAction](const engine::WebResponse& r) {
        if (!r.ok) {
            engine::Log::Error(r.error);
            return;
        }
        const uint64_t prefix = engine::BundlePrefixLengthOf(abStr);
        std::vector<uint8_t> bytes = r.body;
        auto opened = engine::BundleLoader::Shared().OpenMemory(abStr, std::move(bytes), prefix);
        endAction(opened ? std::move(opened).Value() : nullptr);
        // The memory copy goes with `bytes`; the bundle keeps what it needs.
    });
}

}  // namespace shell
