#pragma once
// The loader of loose files: single sprites, textures, XML-described sprite
// atlases, sounds, texts and byte blocks, from the streaming assets, the
// persistent data folder, the temporary cache folder or the built-in
// resources. Every item lives in one shared table under its id (the folder
// kind's name followed by its url, "StreamingAssets" + "ui/bg.png"), with
// the failures beside it, so many requesters of one item share one load and
// one record.
//
// An id moves: absent -> loading -> loaded or failed. A failed id fails at
// once on every later request until the failure is forgotten
// (RemoveFailedAsset, ClearFailedAssets, DisposeAll). At most
// maxLoadingCount loads run at once; the others wait a frame at a time.
// A failed or already loaded id is answered inside the call; every other
// answer comes in a later frame.
//
// Image files may also be stored under their name + ".txt" with their bytes
// in reverse order. Every load tries the form priorityLoadEncrypted prefers,
// then the other one; a form that cannot be read or does not decode counts
// as missing. An atlas "x.xml" takes its image from "x.png" beside it.
//
// Callbacks may name an owner (a node or component): once it is destroyed
// its callbacks are not called.
//
// Main thread only. The audio service reads PathUtil's folder addresses.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/net/web_request.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/sched/behaviour.h"

namespace engine {
class AudioClip;
}

namespace shell {

class ResManager : public engine::Behaviour {
    COMPONENT(ResManager, engine::Behaviour)
  public:
    enum class AssetType { Sprite = 0, Texture2D = 1, Sprites = 2, AudioClip = 3, Text = 4, Bytes = 5 };
    enum class AssetPath { StreamingAssets = 0, Resources = 1, PersistentData = 2, TemporaryCache = 3 };
    static const char* PathName(AssetPath path);

    // One item, shared by every requester of its id.
    class Asset : public std::enable_shared_from_this<Asset> {
      public:
        Asset(std::string url, AssetType type, AssetPath path, bool cached = false);

        std::string url;
        AssetType type;
        AssetPath path;
        std::map<std::string, engine::SpritePtr> sprites;  // an atlas: sprite name -> sprite
        engine::SpritePtr sprite;
        engine::TexturePtr texture;
        std::shared_ptr<engine::AudioClip> audioClip;
        std::string text;
        std::vector<uint8_t> bytes;
        // Kept for callers that read them back: our sprites always cover
        // their full rectangle, textures keep their pixels and are drawn
        // clamped.
        int meshType = 0;
        bool textureReadonly = true;
        int warpMode = 1;
        bool cached = false;  // survives DisposeAll(false)

        const char* pathName() const { return PathName(path); }
        std::string Id() const { return std::string(pathName()) + url; }
        // A sprite over the whole loaded texture, 100 pixels a unit; none
        // without a texture.
        engine::SpritePtr CreateSprite(engine::Vec2 pivot) const;
        // Frees the item (ResManager::DisposeAsset).
        void Dispose();
    };
    using AssetPtr = std::shared_ptr<Asset>;
    using AssetCallback = std::function<void(const AssetPtr&)>;
    using GroupLoaded = std::function<void(std::vector<AssetPtr>&)>;
    using GroupProgress = std::function<void(std::vector<AssetPtr>&, float)>;

    // Folder addresses, computed once from the program's folders.
    struct PathUtil {
        static const std::string& streamingAssetPath();  // file URL of the streaming assets + "/"
        static const std::string& persistentDataPath();  // "file://" + persistent data + "/"
        static const std::string& temporaryCachePath();  // "file://" + cache + "/"
        // Recomputes them (a test or the program moved a folder).
        static void Refresh();
    };

    std::string searchPath;               // sub-folder appended to the folder addresses
    bool disposeAssetsOnSceneLoad = true;
    bool priorityLoadEncrypted = false;   // try the reversed-bytes form first
    int maxLoadingCount = 5;              // clamped to 1..20 when created
    bool debug = true;                    // progress and failure logs

    // The instance; made on its own node when there is none (nullptr when
    // no engine runs).
    static ResManager* Instance();
    static bool IsInited();

    const std::string& streamingAssetPath() const { return PathUtil::streamingAssetPath(); }
    const std::string& persistentDataPath() const { return PathUtil::persistentDataPath(); }
    const std::string& temporaryCachePath() const { return PathUtil::temporaryCachePath(); }
    // The folder address of a folder kind, with searchPath where it applies.
    std::string GetPath(AssetPath path) const;

    void LoadAsset(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed,
                   const engine::Object* owner = nullptr);
    // onProgress after every item (1/n, 2/n, ... 1), then onLoaded once. The
    // array ends up holding the successful records in order of completion.
    void LoadGroup(std::vector<AssetPtr> assetGroup, GroupLoaded onLoaded, GroupProgress onProgress,
                   const engine::Object* owner = nullptr);

    AssetPtr GetAsset(std::string_view url, AssetPath path) const;
    void DisposeAsset(const engine::SpritePtr& sprite);
    void DisposeAsset(const engine::TexturePtr& texture);
    void DisposeAsset(std::string_view url, AssetPath path);
    void DisposeAsset(const AssetPtr& asset);
    void RemoveFailedAsset(std::string_view url, AssetPath path);
    void ClearFailedAssets();
    void DisposeAll(bool containCache);

    // Outside the table: a texture / sprite of the streaming assets. On
    // failure onLoadFailed gets the address that was asked for.
    void LoadTexture2DFromStreamingAsset(std::string url,
                                         std::function<void(const engine::TexturePtr&)> onLoaded,
                                         bool isAsyncInIOS, bool readOnly,
                                         std::function<void(const std::string&)> onLoadFailed,
                                         const engine::Object* owner = nullptr);
    void LoadSpriteFromStreamingAsset(std::string url,
                                      std::function<void(const engine::SpritePtr&)> onLoaded,
                                      engine::Vec2 pivot, bool isAsyncInIOS,
                                      std::function<void(const std::string&)> onLoadFailed,
                                      const engine::Object* owner = nullptr);

    static std::vector<uint8_t>& ReverseBytes(std::vector<uint8_t>& bytes);

    // The sprite rectangle of an atlas element, in the image's pixels with
    // the origin at its bottom-left corner (the description counts from the
    // top-left).
    static engine::Rect AtlasRect(float x, float y, float width, float height, float imageHeight);
    // Cuts the sprites of an atlas description (XML: a TextureAtlas element whose elements have
    // name, x, y, width and height, in the image's pixels from its top-left corner) from `image`
    // into asset.sprites. False, with one warning naming asset.url, when there is no image or the
    // description is not such XML; elements that lack a number are skipped with a warning.
    static bool BuildAtlas(Asset& asset, const std::string& description, const engine::TexturePtr& image);

    int CurrentCount() const { return m_CurrentCount; }
    // The shared table (read-only views for tools and tests).
    static const std::map<std::string, AssetPtr>& LoadedAssets() { return K().loaded; }
    static const std::map<std::string, AssetPtr>& FailedAssets() { return K().failed; }
    static const std::map<std::string, AssetPtr>& LoadingAssets() { return K().loading; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Callbacks;
    struct Fetched;
    enum class Form { Plain, Reversed };

    engine::Routine WaitForOther(AssetPtr asset, std::shared_ptr<Callbacks> callbacks);
    engine::Routine Load(AssetPtr asset, std::shared_ptr<Callbacks> callbacks);
    engine::Routine LoadFromResources(AssetPtr asset, bool& ok);
    engine::Routine LoadFromFiles(AssetPtr asset, bool& ok);
    engine::Routine LoadAtlasImage(AssetPtr asset, std::string imageAddress, bool& ok);
    engine::Routine LoadStreamingTexture(std::string url, bool readOnly, engine::Vec2 pivot,
                                         bool asSprite,
                                         std::function<void(const engine::TexturePtr&)> onTexture,
                                         std::function<void(const engine::SpritePtr&)> onSprite,
                                         std::function<void(const std::string&)> onLoadFailed,
                                         engine::Handle<engine::Object> owner, bool hasOwner);
    // Fetches `address` in the given form first, then the other; the
    // accepted bytes are those `accept` takes (an image that decodes).
    engine::Routine Fetch(std::string address, Form first,
                          std::function<bool(std::vector<uint8_t>&, Form)> accept, bool& ok);
    void FinishLoad(const AssetPtr& asset, bool ok, const Callbacks& callbacks);
    void LogCount() const;
    void OnSceneLoaded(engine::Scene& scene);
    Form PreferredImageForm() const { return priorityLoadEncrypted ? Form::Reversed : Form::Plain; }
    // The file URL of a url inside a folder kind; empty when it would leave it.
    std::string FileAddress(AssetPath path, std::string_view url) const;

    // What outlives the component, for one run (kept in the game context): the instance and the
    // assets by id.
    struct Kept {
        engine::Handle<ResManager> instance;
        std::map<std::string, AssetPtr> loaded, failed, loading;
    };
    static Kept& K();
    int m_CurrentCount = 0;
    uint32_t disposeGeneration_ = 0;  // moves on with every DisposeAll
    uint64_t sceneLoadedSubscription_ = 0;
    std::vector<engine::WebRequestId> requests_;
};

}  // namespace shell
