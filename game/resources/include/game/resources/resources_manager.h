#pragma once
// ResourcesManager: logical scenes and their asset bundles.
//
// One instance lives on a node of the launch scene and survives every scene
// change (a component singleton). When first enabled it reads the scene
// records file (TxtPath) through a web request and starts the loads of the
// "Common" bundles, which run side by side and stay for the whole run.
//
// A scene change (ChangeScene) unloads the previous scene's assets, queues
// the bundles named by the new scene's record (atlas bundles first, then
// node-template bundles), loads them one at a time into name-keyed maps and
// then opens the engine scene "GameScene", where GameController makes the
// scene's UI and Game roots. With the loading screen the engine scene
// "TransitionScene" is shown first; it starts the loads and opens
// "GameScene" once they ended (OnLoadEnded) and its minimum time passed.
//
// Keys: sprites of scene atlases are "group/name" (group = the bundle's name
// less "atlas.ab"), common sprites "Common/name"; assets of node-template
// bundles "group/name" (group = the name less "prefabs.ab"); textures by bare
// name. The first bundle loaded wins a key. Lookups compare exactly.
//
// For the program: CurrentSceneName() is the logical scene on screen —
// "launch" before the first one, "loading" from the moment a change shows
// the loading screen or starts its loads until "GameScene" is open again.
//
// Repairs of the plain load sequence:
// - a change asked for while another runs (from ChangeScene until its
//   "GameScene" opens) is ignored with one log line;
// - a change asked for before the scene records are read is kept and
//   carried out once they are read (or failed to read);
// - a damaged installation is told, not left frozen: records that cannot be
//   read, a field of them that does not decipher (it is still used as it
//   is), no common node-template bundle, no record of the scene a change
//   asks for, a record without a node-template bundle, or a bundle that a
//   scene needs and cannot open stop the loads and open the engine scene
//   kDamagedFilesScene (the page saying the game's files are damaged, built
//   by the pages' library) with one error line naming the file. Only the
//   first damage is told; CurrentSceneName() is "damaged" from then on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/core/event.h"
#include "engine/net/web_request.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/resources/bundle_object.h"
#include "game/context/component_singleton.h"
#include "game/resources/load_data.h"
#include "game/util/ordered_map.h"
#include "game/resources/scene_infor.h"

namespace shell {

class ResourcesManager : public ComponentSingleton<ResourcesManager> {
    COMPONENT(ResourcesManager, ComponentSingleton<ResourcesManager>)
public:
    using BundlePtr = std::unique_ptr<engine::AssetBundle>;
    // Receives the loaded bundle, or nullptr when it could not be opened.
    using EndAction = std::function<void(BundlePtr)>;

    // Raised when every bundle of a change with the loading screen loaded.
    engine::Event<> OnLoadEnded;

    // The bundle folder: the streaming-assets folder + "/AssetBundle".
    static std::string AssetbundlePath();
    // AssetbundlePath() + "/SceneInfor/SceneInfor.txt".
    static std::string TxtPath();

    OrderedMap<engine::SpritePtr> spritesMap;
    std::unordered_map<std::string, engine::TexturePtr> textureMap;
    OrderedMap<ObjectPtr> objectsMap;
    std::vector<BundlePtr> objectsList;
    std::vector<BundlePtr> resList;
    std::unordered_map<std::string, SceneInfor> sceneMap;
    std::vector<std::string> curAssetBundlesName;
    OrderedMap<engine::SpritePtr> commonSpritesMap;
    BundlePtr commonAssetBundle;
    bool withTransitionScene = true;
    // Whether the loading screen of the running change shows an interstitial (it reads this when
    // it opens).
    bool changeWithAds = false;
    std::string nextSceneName;
    std::optional<std::vector<std::string>> manualRes;
    int allCount = 0;
    std::unique_ptr<LoadData> loadData;

    // Starts a change to a logical scene (see the header comment).
    void ChangeScene(const std::string& sceneName, bool withTransitionScene = true,
                     bool withAds = false,
                     std::optional<std::vector<std::string>> manual = std::nullopt);
    // The loading screen's call: the unload step, then the load step;
    // returns the progress record of the change.
    LoadData* LoadNextScene();
    // Closes the current scene's bundles, keeping what was taken from them.
    void ReleaseMemory();

    // Lookups; none (with the log lines of the game) when absent.
    engine::SpritePtr GetSprite(const std::string& name) const;
    ObjectPtr GetObject(const std::string& name) const;
    engine::TexturePtr GetTexture2D(const std::string& name) const;
    ObjectPtr GetCommonObject(const std::string& name) const;

    // Loads one bundle by path (relative to the bundle folder) and hands it
    // to `endAction` in a later frame. MobileLoad opens the file in place at
    // its prefix offset (read off the main thread); WebLoad reads the whole
    // file by web request and opens it from memory.
    void MobileLoad(const std::string& abStr, EndAction endAction);
    void WebLoad(const std::string& abStr, EndAction endAction);

    // The records file's lines, in file order.
    void Init(const std::vector<std::string>& texts);
    // The unload and load steps of a change.
    void UnloadUnusedAssets();
    void LoadResources();

    bool RecordsRead() const { return recordsRead_; }
    // The records are read and every common bundle they name has loaded (or failed to).
    bool CommonLoaded() const { return recordsRead_ && pendingCommon_ == 0; }
    // The logical scene on screen (see the header comment).
    static std::string CurrentSceneName();

    // The engine scene of the damaged-files page.
    static constexpr const char* kDamagedFilesScene = "DamagedFilesScene";
    // The file whose damage was told; empty while the installation reads well.
    const std::string& DamagedFile() const { return damagedFile_; }
    // Tells the damage of `file` (`why`, for the log): see the header comment.
    void ReportDamaged(const std::string& file, const std::string& why);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadRecords();
    void OnRecords(const engine::WebResponse& response);
    void LoadNextAB();
    void LoadResEnd(BundlePtr ab);
    void LoadPrafebEnd(BundlePtr ab);
    void LoadEnded();
    void OnEngineSceneLoaded(engine::Scene& scene);
    // Starts or ends a change; the engine's pointer input is blocked while one runs.
    void SetChanging(bool on);
    engine::Routine OpenInPlace(std::string abStr, EndAction endAction);
    engine::Routine LoadPrefabsAfterCommon(std::string path);

    bool changing_ = false;        // from ChangeScene until its "GameScene" opens
    bool recordsRead_ = false;
    bool hasCommonTemplates_ = false;  // the records name a common node-template bundle
    bool damaged_ = false;
    std::string damagedFile_;
    bool loadWhenRead_ = false;    // a change waits for the records
    int pendingCommon_ = 0;        // common bundles still loading
    std::vector<BundlePtr> olderCommonBundles_;  // common node-template bundles before the last
    // The pages of the common atlas "launch" (the consent page): only the
    // launch and start pages show them, so they are unloaded when a change
    // goes past the start page (drawn again, they are decoded again).
    std::vector<std::weak_ptr<engine::Texture>> launchPages_;
    uint64_t sceneLoadedListener_ = 0;
};

}  // namespace shell
