/*
 * Loads images, sprite sheets, sounds, text and raw bytes, from built-in resources or from files
 * by web request, and keeps the results in a table keyed by folder name and url. LoadAsset answers
 * at once from the failed or loaded table, waits when the same id is already loading, or starts
 * Load, which takes one of maxLoadingCount slots, runs the route for the folder, files the outcome
 * and then calls back. DisposeAll stops what is running and empties the tables, on request sparing
 * cached assets. The streaming-asset loaders share the fetching but use neither tables nor slots.
 */
#include "game/resources/res_manager.h"

#include "game/context/game_context.h"

#include <algorithm>
#include <array>

#include "engine/assets/builtin_resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "engine/text/xml.h"

namespace shell {

using engine::Handle;
using engine::Log;
using engine::Routine;
using engine::SpritePtr;
using engine::TexturePtr;

REGISTER_COMPONENT(ResManager) {
    t.Field("searchPath", &ResManager::searchPath);
    t.Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad);
    t.Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted);
    t.Field("maxLoadingCount", &ResManager::maxLoadingCount);
    t.Field("debug", &ResManager::debug);
}

// Tables and instance handle belong to the context, not to the component, so static calls such as
// IsInited can read them with no manager alive.
ResManager::Kept& ResManager::K() { return game::GameContext::Current().Get<Kept>(); }

namespace {

// Shared by every sprite made here: an image 200 pixels wide spans 2 units.
constexpr float kPixelsPerUnit = 100.0f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The part of a url behind its last "/".
std::string LastSegment(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool EndsWith(std::string_view s, std::string_view end) {
    // The length test must come first: for "ml" against ".xml", 2 - 4 would wrap round in size_t
    // and substr would throw.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Null stands for both no bytes and bytes that are no image; on the file route Fetch takes it,
// through `accept`, as the sign to try the other stored form.
TexturePtr DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (bytes.empty()) return nullptr;
    TexturePtr texture = engine::Texture::LoadMemory(bytes.data(), bytes.size(), name);
    if (texture) texture->SetName(name);
    return texture;
}

engine::BuiltinResources Builtins() { return engine::BuiltinResources(engine::Paths::Resources()); }

}  // namespace

// --- records and folders ---------------------------------------------------

const char* ResManager::PathName(AssetPath path) {
    // These names start the keys of the loaded and failed tables, with nothing between name and
    // url ("StreamingAssetsui/a.png"), so they must agree with what Asset::Id gives.
    switch (path) {
        case AssetPath::StreamingAssets: return "StreamingAssets";
        case AssetPath::Resources: return "Resources";
        case AssetPath::PersistentData: return "PersistentData";
        case AssetPath::TemporaryCache: return "TemporaryCache";
    }
    return "StreamingAssets";
}

ResManager::Asset::Asset(std::string url_, AssetType type_, AssetPath path_, bool cached_)
    : url(std::move(url_)), type(type_), path(path_), cached(cached_) {}

SpritePtr ResManager::Asset::CreateSprite(engine::Vec2 pivot) const {
    // Null until a texture has arrived. Each call makes a new sprite over the whole texture, which
    // the asset does not keep.
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(texture, pivot, kPixelsPerUnit, texture->Name());
}

void ResManager::Asset::Dispose() {
    // Needs the asset to be held by a shared pointer; lock gives null otherwise and nothing
    // happens. The manager is read from its handle rather than through Instance(), so that
    // disposing never creates one.
    AssetPtr self = weak_from_this().lock();
    ResManager* manager = K().instance.Get();
    if (self && manager) manager->DisposeAsset(self);
}

namespace {
struct FolderAddresses {
    std::string streaming, persistent, cache;
    bool computed = false;
};
FolderAddresses& Addresses() {
    // Once a run: the folders are set before the first file loads.
    FolderAddresses& a = game::GameContext::Current().Get<FolderAddresses>();
    if (!a.computed) {
        a.streaming = engine::WebRequest::FileUrl(engine::Paths::StreamingAssets()) + "/";
        a.persistent = engine::WebRequest::FileUrl(engine::Paths::PersistentData()) + "/";
        a.cache = engine::WebRequest::FileUrl(engine::Paths::Cache()) + "/";
        a.computed = true;
    }
    return a;
}
}  // namespace

const std::string& ResManager::PathUtil::streamingAssetPath() { return Addresses().streaming; }
const std::string& ResManager::PathUtil::persistentDataPath() { return Addresses().persistent; }
const std::string& ResManager::PathUtil::temporaryCachePath() { return Addresses().cache; }
void ResManager::PathUtil::Refresh() { Addresses().computed = false; }

// The search path is put straight before the url, so it must bring its own final slash: "data/"
// and "a.png" give "data/a.png", but "data" gives "dataa.png". The cache folder takes no search
// path.
std::string ResManager::GetPath(AssetPath path) const {
    switch (path) {
        case AssetPath::StreamingAssets: return PathUtil::streamingAssetPath() + searchPath;
        case AssetPath::PersistentData: return PathUtil::persistentDataPath() + searchPath;
        case AssetPath::TemporaryCache: return PathUtil::temporaryCachePath();
        case AssetPath::Resources: return searchPath;
    }
    return {};
}

// The address that loading really uses, unlike GetPath, which only joins text. Empty means
// refused: a url that leaves its folder, or Resources, which has no file address. Callers must
// test for it.
std::string ResManager::FileAddress(AssetPath path, std::string_view url) const {
    std::string folder;
    std::string relative;
    switch (path) {
        case AssetPath::StreamingAssets:
            folder = engine::Paths::StreamingAssets();
            relative = searchPath + std::string(url);
            break;
        case AssetPath::PersistentData:
            folder = engine::Paths::PersistentData();
            relative = searchPath + std::string(url);
            break;
        case AssetPath::TemporaryCache:
            folder = engine::Paths::Cache();
            relative = std::string(url);
            break;
        case AssetPath::Resources: return {};
    }
    // A url may not climb out of its folder ("../", absolute paths).
    const std::string inside = engine::Paths::JoinInside(folder, relative);
    return inside.empty() ? std::string() : engine::WebRequest::FileUrl(inside);
}

std::vector<uint8_t>& ResManager::ReverseBytes(std::vector<uint8_t>& bytes) {
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Changes a y counted from the top to one counted from the bottom: in an image 256 high, y 10 with
// height 40 gives 256 - 40 - 10 = 206.
engine::Rect ResManager::AtlasRect(float x, float y, float width, float height, float imageHeight) {
    return {x, imageHeight - height - y, width, height};
}

// --- the instance ------------------------------------------------------------

ResManager* ResManager::Instance() {
    if (ResManager* live = K().instance.Get()) return live;
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        Log::Error("ResManager: no engine runs; files cannot be loaded");
        return nullptr;
    }
    // Awake registers the new component, so the result is read from the handle again and is null
    // if that did not happen.
    e->Scenes().Persistent().CreateRoot("[ResManager]")->AddComponent<ResManager>();
    return K().instance.Get();
}

bool ResManager::IsInited() { return K().instance.Get() != nullptr; }

void ResManager::Awake() {
    // A second manager removes its whole node and touches nothing else; the first one keeps the
    // tables.
    if (ResManager* live = K().instance.Get(); live && live != this) {
        engine::Destroy(GetNode());
        return;
    }
    GetNode()->SetName("[ResManager]");
    K().instance = Handle<ResManager>(this);
    // A limit of 0 would leave each load waiting in Load for a slot that never comes.
    maxLoadingCount = std::clamp(maxLoadingCount, 1, 20);
    if (engine::Engine* e = engine::Engine::Current()) {
        e->Scenes().DontDestroyOnLoad(GetNode());
        sceneLoadedSubscription_ = e->Scenes().sceneLoaded.Add(this, &ResManager::OnSceneLoaded);
    }
}

void ResManager::OnDestroy() {
    // A duplicate turned away by Awake also ends here and must not empty the live manager's
    // tables.
    if (K().instance.Get() != this) return;
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().sceneLoaded.Remove(sceneLoadedSubscription_);
    // The program is closing (or a test's engine): nothing may keep
    // textures and sounds past the devices they belong to.
    DisposeAll(true);
    K().instance = {};
}

// Assets marked `cached` survive the change of scene; the others go, and loads still running are
// stopped with them.
void ResManager::OnSceneLoaded(engine::Scene&) {
    // Our scene manager only replaces the open scene; it never adds one.
    if (disposeAssetsOnSceneLoad) DisposeAll(false);
}

void ResManager::LogCount() const {
    if (debug) Log::Info("ResManager>>>>> Load CurrentCount :" + std::to_string(m_CurrentCount));
}

// --- loading -------------------------------------------------------------------

struct ResManager::Callbacks {
    AssetCallback loaded;
    AssetCallback failed;
    Handle<engine::Object> owner;
    // Tells "no owner given" from "owner destroyed"; the handle gives null in both cases.
    bool hasOwner = false;

    bool OwnerGone() const { return hasOwner && !owner.Get(); }
    // The owner is checked at the moment of the call, since it may have been destroyed during the
    // wait.
    void Loaded(const AssetPtr& a) const {
        if (loaded && !OwnerGone()) loaded(a);
    }
    void Failed(const AssetPtr& a) const {
        if (failed && !OwnerGone()) failed(a);
    }
};

// What one web request leaves for its waiting coroutine. It is shared, so a response that comes
// after the coroutine was stopped still has somewhere to write.
struct ResManager::Fetched {
    bool done = false;
    bool ok = false;
    std::vector<uint8_t> body;
};

// Calls back inside this call when the outcome is already known, so callers must be ready for
// that. A null asset is ignored without a callback.
void ResManager::LoadAsset(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed,
                           const engine::Object* owner) {
    if (!asset) return;
    auto callbacks = std::make_shared<Callbacks>();
    callbacks->loaded = std::move(onLoaded);
    callbacks->failed = std::move(onLoadFailed);
    if (owner) {
        callbacks->owner = Handle<engine::Object>(owner);
        callbacks->hasOwner = true;
    }
    const std::string id = asset->Id();
    // A failure is remembered: the same id fails at once until RemoveFailedAsset,
    // ClearFailedAssets or DisposeAll forgets it.
    if (K().failed.count(id)) {
        callbacks->Failed(asset);
        return;
    }
    if (auto it = K().loaded.find(id); it != K().loaded.end()) {
        // The caller gets the record from the table, not the one passed in, which is left as it
        // was. A differing textureReadonly is logged and the stored record is handed over all the
        // same.
        const AssetPtr loaded = it->second;
        if (loaded->textureReadonly != asset->textureReadonly)
            Log::Error("已加载:" + asset->url + ",但textureReadonly不一致!");
        callbacks->Loaded(loaded);
        return;
    }
    // A request for an id in flight rides on the load already running instead of fetching the file
    // again.
    if (K().loading.count(id)) {
        StartCoroutine(WaitForOther(std::move(asset), std::move(callbacks)));
        return;
    }
    StartCoroutine(Load(std::move(asset), std::move(callbacks)));
}

// Polls the tables at every fixed update until the other load has filed its outcome under the same
// id.
Routine ResManager::WaitForOther(AssetPtr asset, std::shared_ptr<Callbacks> callbacks) {
    const std::string id = asset->Id();
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        if (K().failed.count(id)) {
            callbacks->Failed(asset);
            co_return;
        }
        if (auto it = K().loaded.find(id); it != K().loaded.end()) {
            const AssetPtr loaded = it->second;
            callbacks->Loaded(loaded);
            co_return;
        }
    }
}

Routine ResManager::Load(AssetPtr asset, std::shared_ptr<Callbacks> callbacks) {
    const std::string id = asset->Id();
    if (K().failed.count(id)) {
        callbacks->Failed(asset);
        co_return;
    }
    while (m_CurrentCount >= maxLoadingCount) co_yield nullptr;
    // Looked up again because an earlier request for the same id may have finished while this one
    // waited for a slot; `loading` is filled only below.
    if (auto it = K().loaded.find(id); it != K().loaded.end()) {
        const AssetPtr loaded = it->second;
        if (loaded->textureReadonly != asset->textureReadonly)
            Log::Error("ResManager>>>>> 已加载:" + asset->url + ",但textureReadonly不一致!");
        callbacks->Loaded(loaded);
        co_return;
    }
    // The slot is held until the callback has returned: with a limit of 1, a load started from the
    // callback has to wait first.
    ++m_CurrentCount;
    LogCount();
    // DisposeAll raises the generation and sets the count to 0. Without the comparison below, a
    // callback that calls it would bring the count to -1, and a limit of 4 would then let 5 loads
    // run.
    const uint32_t generation = disposeGeneration_;
    K().loading[id] = asset;
    bool ok = false;
    if (asset->path == AssetPath::Resources)
        co_await LoadFromResources(asset, ok);
    else
        co_await LoadFromFiles(asset, ok);
    // Done before the callback, so that a callback which disposes the asset and asks for it again
    // starts a new load instead of waiting on this one.
    K().loading.erase(id);
    FinishLoad(asset, ok, *callbacks);
    // A callback that freed everything has already reset the count.
    if (generation == disposeGeneration_) {
        --m_CurrentCount;
        LogCount();
    }
}

// Files the outcome before calling back, so a callback that asks for the same id is answered from
// the table.
void ResManager::FinishLoad(const AssetPtr& asset, bool ok, const Callbacks& callbacks) {
    const std::string id = asset->Id();
    if (ok) {
        K().loaded[id] = asset;
        K().failed.erase(id);
        callbacks.Loaded(asset);
        return;
    }
    if (debug)
        Log::Warning(std::string("ResManager>>>>> Load error :") + asset->pathName() + "->" + asset->url);
    K().failed[id] = asset;
    callbacks.Failed(asset);
}

// The url is used as given, without the search path. `ok` refers to a variable of Load, which
// stays alive because Load awaits this coroutine.
Routine ResManager::LoadFromResources(AssetPtr asset, bool& ok) {
    const engine::BuiltinResources store = Builtins();
    const std::string& url = asset->url;
    ok = false;
    if (asset->type == AssetType::Sprites) {
        // Synchronous, as the engine's resource store hands over a sheet's
        // sprites at once: the description "<url>.xml" beside the image.
        const auto description = store.ReadText(url);
        const auto imageBytes = store.ReadBytes(url, engine::ResourceKind::Texture);
        if (!description || !imageBytes) co_return;
        TexturePtr image = DecodeImage(*imageBytes, LastSegment(url));
        // A sheet without a single usable sprite counts as failed on this route; the texture is
        // stored only on success.
        ok = image && BuildAtlas(*asset, *description, image) && !asset->sprites.empty();
        if (ok) asset->texture = image;
        co_return;
    }
    // The other kinds arrive a frame later, as an asynchronous load does.
    co_yield nullptr;
    switch (asset->type) {
        case AssetType::Sprite:
        case AssetType::Texture2D: {
            const auto bytes = store.ReadBytes(url, engine::ResourceKind::Texture);
            TexturePtr texture = bytes ? DecodeImage(*bytes, LastSegment(url)) : nullptr;
            if (!texture) co_return;
            asset->texture = texture;
            if (asset->type == AssetType::Sprite)
                asset->sprite = engine::Sprite::FromTexture(texture, kCentre, kPixelsPerUnit, texture->Name());
            ok = true;
            break;
        }
        case AssetType::AudioClip:
            asset->audioClip = engine::AudioResources::Load(url);
            ok = asset->audioClip != nullptr;
            break;
        case AssetType::Text:
            if (auto text = store.ReadText(url)) {
                asset->text = std::move(*text);
                ok = true;
            }
            break;
        case AssetType::Bytes:
            if (auto bytes = store.ReadBytes(url, engine::ResourceKind::Text)) {
                asset->bytes = std::move(*bytes);
                ok = true;
            }
            break;
        case AssetType::Sprites: break;
    }
}

// Tries two stored forms of one file, beginning with `first`: "a.png" as it is, and "a.png.txt"
// with its bytes in reverse order. A failed request or a refusal by `accept` moves on to the other
// form; `ok` becomes true only when `accept` takes the bytes, which it may change or move away.
Routine ResManager::Fetch(std::string address, Form first,
                          std::function<bool(std::vector<uint8_t>&, Form)> accept, bool& ok) {
    ok = false;
    const std::array<Form, 2> forms = {first, first == Form::Plain ? Form::Reversed : Form::Plain};
    for (size_t attempt = 0; attempt < forms.size(); ++attempt) {
        const Form form = forms[attempt];
        const std::string url = form == Form::Reversed ? address + ".txt" : address;
        auto state = std::make_shared<Fetched>();
        const engine::WebRequestId id =
            engine::WebRequest::Get(url, this, [state](const engine::WebResponse& r) {
                state->done = true;
                state->ok = r.ok;
                if (r.ok) state->body = r.body;
            });
        // No request was started, so no response would end the wait below.
        if (id == 0) continue;
        // Listed while open so that DisposeAll can cancel it.
        requests_.push_back(id);
        // The awaiter holds a plain pointer: `state` keeps the record alive,
        // and GCC mishandles awaiter temporaries that own resources.
        const Fetched* pending = state.get();
        co_await engine::WaitUntil([pending] { return pending->done; });
        std::erase(requests_, id);
        if (!state->ok) continue;
        // Must come before `accept`, which expects the bytes in their proper order.
        if (form == Form::Reversed) ReverseBytes(state->body);
        if (accept(state->body, form)) {
            ok = true;
            co_return;
        }
    }
}

Routine ResManager::LoadFromFiles(AssetPtr asset, bool& ok) {
    ok = false;
    if (debug)
        Log::Info(std::string("ResManager>>>>> Load Start :") + asset->pathName() + "->" + asset->url);
    const std::string address = FileAddress(asset->path, asset->url);
    if (address.empty()) {
        Log::Warning("ResManager>>>>> '" + asset->url + "' would leave its folder; not loaded");
        co_return;
    }
    const std::string name = LastSegment(asset->url);
    switch (asset->type) {
        case AssetType::Sprite:
        case AssetType::Texture2D:
            // The lambda captures by reference; that holds because this coroutine stays suspended,
            // with its locals, until Fetch is done.
            co_await Fetch(address, PreferredImageForm(),
                           [&](std::vector<uint8_t>& bytes, Form) {
                               asset->texture = DecodeImage(bytes, name);
                               return asset->texture != nullptr;
                           },
                           ok);
            if (ok && asset->type == AssetType::Sprite)
                asset->sprite = engine::Sprite::FromTexture(asset->texture, kCentre, kPixelsPerUnit, name);
            break;
        case AssetType::Sprites: {
            // Without an ".xml" description there is nothing to cut the
            // image by: a failure, not a wait without end.
            if (!EndsWith(asset->url, ".xml")) {
                Log::Warning("ResManager>>>>> a sprite sheet needs an .xml description: " + asset->url);
                break;
            }
            std::string description;
            // Any body is taken as the description here, even an empty one; BuildAtlas judges it
            // later. Hence the reversed file is tried only when the plain request fails.
            co_await Fetch(address, Form::Plain,
                           [&](std::vector<uint8_t>& bytes, Form) {
                               description.assign(bytes.begin(), bytes.end());
                               return true;
                           },
                           ok);
            if (!ok) break;
            // Swaps the four characters of ".xml", whose presence was tested above: "fish.xml"
            // becomes "fish.png".
            const std::string imageAddress = address.substr(0, address.size() - 4) + ".png";
            co_await LoadAtlasImage(asset, imageAddress, ok);
            if (ok) ok = BuildAtlas(*asset, description, asset->texture);
            break;
        }
        case AssetType::AudioClip:
            co_await Fetch(address, PreferredImageForm(),
                           [&](std::vector<uint8_t>& bytes, Form) {
                               if (bytes.empty()) return false;
                               asset->audioClip = engine::AudioClip::LoadMemory(asset->url, bytes.data(), bytes.size());
                               return asset->audioClip != nullptr;
                           },
                           ok);
            break;
        case AssetType::Text:
            co_await Fetch(address, PreferredImageForm(),
                           [&](std::vector<uint8_t>& bytes, Form) {
                               asset->text.assign(bytes.begin(), bytes.end());
                               return true;
                           },
                           ok);
            break;
        case AssetType::Bytes:
            co_await Fetch(address, PreferredImageForm(),
                           [&](std::vector<uint8_t>& bytes, Form) {
                               asset->bytes = std::move(bytes);
                               return true;
                           },
                           ok);
            break;
    }
    if (ok && debug)
        Log::Info(std::string("ResManager>>>>> Load Success :") + asset->pathName() + "->" + asset->url);
}

Routine ResManager::LoadAtlasImage(AssetPtr asset, std::string imageAddress, bool& ok) {
    const std::string name = LastSegment(asset->url.substr(0, asset->url.size() - 4));
    co_await Fetch(imageAddress, PreferredImageForm(),
                   [&](std::vector<uint8_t>& bytes, Form) {
                       asset->texture = DecodeImage(bytes, name);
                       return asset->texture != nullptr;
                   },
                   ok);
}

// Fails only without an image, with unreadable XML or without a TextureAtlas element. Elements
// that lack a value are logged and skipped, so true may come with few sprites or none.
bool ResManager::BuildAtlas(Asset& asset, const std::string& description, const TexturePtr& image) {
    if (!image) return false;
    std::string error;
    auto doc = engine::ParseXml(description, &error);
    if (!doc) {
        Log::Warning("ResManager>>>>> atlas '" + asset.url + "': " + error);
        return false;
    }
    pugi::xml_node atlas = doc->child("TextureAtlas");
    if (!atlas) {
        Log::Warning("ResManager>>>>> atlas '" + asset.url + "' has no TextureAtlas element");
        return false;
    }
    const float imageHeight = static_cast<float>(image->Height());
    for (pugi::xml_node element : atlas.children()) {
        if (element.type() != pugi::node_element) continue;
        const auto x = engine::XmlFloatAttribute(element, "x");
        const auto y = engine::XmlFloatAttribute(element, "y");
        const auto w = engine::XmlFloatAttribute(element, "width");
        const auto h = engine::XmlFloatAttribute(element, "height");
        std::string name = element.attribute("name").as_string();
        if (name.empty() || !x || !y || !w || !h) {
            Log::Warning("ResManager>>>>> atlas '" + asset.url + "': an element without name, x, y, width or height is skipped");
            continue;
        }
        // Sprites are stored under the changed name: "fish/idle_1" is found as "fish_idle_1".
        std::replace(name.begin(), name.end(), '/', '_');
        // The description counts rows from the top as our sprites do; the
        // bottom-left rectangle says where the sprite sits in the image.
        const engine::Rect fromBottom = AtlasRect(*x, *y, *w, *h, imageHeight);
        // Turns the y back: with 256, 206 and 40 it is 10 again, as the description had it.
        const engine::Rect rows(fromBottom.x, imageHeight - fromBottom.y - fromBottom.h, fromBottom.w,
                                fromBottom.h);
        SpritePtr sprite = engine::Sprite::Create(image, rows, kCentre, kPixelsPerUnit, {}, name);
        if (sprite) asset.sprites[name] = std::move(sprite);  // a repeated name replaces the earlier
    }
    return true;
}

// Loads several assets and calls back for them as a group. `onLoaded` follows the last item even
// when some failed; an empty group calls it without any progress call.
void ResManager::LoadGroup(std::vector<AssetPtr> assetGroup, GroupLoaded onLoaded,
                           GroupProgress onProgress, const engine::Object* owner) {
    struct GroupState {
        std::vector<AssetPtr> group;
        size_t count = 0;
        size_t total = 0;
        GroupLoaded loaded;
        GroupProgress progress;
        Handle<engine::Object> owner;
        bool hasOwner = false;

        void Finished(const AssetPtr* record) {
            if (record) group[total - count] = *record;
            --count;
            if (hasOwner && !owner.Get()) return;
            // With four assets, the first to finish leaves count 3 and reports 1 - 3/4 = 0.25.
            if (progress) progress(group, 1.0f - static_cast<float>(count) / static_cast<float>(total));
            if (count == 0 && loaded) loaded(group);
        }
    };
    auto state = std::make_shared<GroupState>();
    state->group = assetGroup;
    // The full count is set before the loop: assets already loaded call back inside LoadAsset, and
    // a count raised step by step could reach 0 early.
    state->count = state->total = assetGroup.size();
    state->loaded = std::move(onLoaded);
    state->progress = std::move(onProgress);
    if (owner) {
        state->owner = Handle<engine::Object>(owner);
        state->hasOwner = true;
    }
    if (assetGroup.empty()) {
        // Nothing to wait for: done at once rather than never.
        if (state->loaded) state->loaded(state->group);
        return;
    }
    // Goes through the parameter, not state->group, whose slots Finished may overwrite during the
    // loop. The owner is not passed on; Finished checks it.
    for (const AssetPtr& item : assetGroup) {
        LoadAsset(
            item, [state](const AssetPtr& a) { state->Finished(&a); },
            [state](const AssetPtr&) { state->Finished(nullptr); });
    }
}

// --- the table ---------------------------------------------------------------------

ResManager::AssetPtr ResManager::GetAsset(std::string_view url, AssetPath path) const {
    auto it = K().loaded.find(std::string(PathName(path)) + std::string(url));
    return it == K().loaded.end() ? nullptr : it->second;
}

// The caller's pointer must not be the table's own entry: the erase would end its life, and the
// log line below still reads the asset.
void ResManager::DisposeAsset(const AssetPtr& asset) {
    if (!asset) return;
    // Shared pointers: whatever still shows the sprite keeps its own
    // reference; the table lets go of everything.
    asset->sprite.reset();
    asset->sprites.clear();
    asset->texture.reset();
    asset->audioClip.reset();
    asset->text.clear();
    asset->bytes.clear();
    K().loaded.erase(asset->Id());
    Log::Info("ResManager>>>>> Dispose Asset:" + asset->url);
}

void ResManager::DisposeAsset(const TexturePtr& texture) {
    if (!texture) return;
    for (const auto& [id, asset] : K().loaded)
        if (asset->texture == texture) {
            // A copy, because `asset` refers into the table and would die with the erase.
            // Returning at once also avoids stepping on from an erased entry; only the first asset
            // with this texture goes.
            const AssetPtr keep = asset;
            DisposeAsset(keep);
            return;
        }
}

// Disposes the asset that holds the sprite's texture, so for a sheet all its sprites go together.
void ResManager::DisposeAsset(const SpritePtr& sprite) {
    if (sprite) DisposeAsset(sprite->GetTexture());
}

void ResManager::DisposeAsset(std::string_view url, AssetPath path) {
    if (AssetPtr asset = GetAsset(url, path)) DisposeAsset(asset);
}

void ResManager::RemoveFailedAsset(std::string_view url, AssetPath path) {
    K().failed.erase(std::string(PathName(path)) + std::string(url));
}

void ResManager::ClearFailedAssets() { K().failed.clear(); }

// Coroutines stop first, then their requests are cancelled, so nothing files a result into tables
// being emptied. A load stopped this way calls neither of its callbacks.
void ResManager::DisposeAll(bool containCache) {
    StopAllCoroutines();
    for (engine::WebRequestId id : requests_) engine::WebRequest::Cancel(id);
    requests_.clear();
    ++disposeGeneration_;
    m_CurrentCount = 0;
    // Collected first, because DisposeAsset erases from the table that the loop walks.
    std::vector<AssetPtr> doomed;
    for (const auto& [id, asset] : K().loaded)
        if (containCache || !asset->cached) doomed.push_back(asset);
    for (const AssetPtr& asset : doomed) DisposeAsset(asset);
    K().loading.clear();
    K().failed.clear();
}

// --- outside the table ---------------------------------------------------------------

void ResManager::LoadTexture2DFromStreamingAsset(std::string url,
                                                 std::function<void(const TexturePtr&)> onLoaded,
                                                 bool /*isAsyncInIOS*/, bool readOnly,
                                                 std::function<void(const std::string&)> onLoadFailed,
                                                 const engine::Object* owner) {
    StartCoroutine(LoadStreamingTexture(std::move(url), readOnly, kCentre, false, std::move(onLoaded), {},
                                        std::move(onLoadFailed), Handle<engine::Object>(owner),
                                        owner != nullptr));
}

void ResManager::LoadSpriteFromStreamingAsset(std::string url,
                                              std::function<void(const SpritePtr&)> onLoaded,
                                              engine::Vec2 pivot, bool /*isAsyncInIOS*/,
                                              std::function<void(const std::string&)> onLoadFailed,
                                              const engine::Object* owner) {
    StartCoroutine(LoadStreamingTexture(std::move(url), false, pivot, true, {}, std::move(onLoaded),
                                        std::move(onLoadFailed), Handle<engine::Object>(owner),
                                        owner != nullptr));
}

// Takes no slot and files nothing: each call fetches again, and what it makes belongs to the
// receiver of the callback. Its request is still listed by Fetch, so DisposeAll stops it.
Routine ResManager::LoadStreamingTexture(std::string url, bool /*readOnly*/, engine::Vec2 pivot,
                                         bool asSprite,
                                         std::function<void(const TexturePtr&)> onTexture,
                                         std::function<void(const SpritePtr&)> onSprite,
                                         std::function<void(const std::string&)> onLoadFailed,
                                         Handle<engine::Object> owner, bool hasOwner) {
    const std::string address = FileAddress(AssetPath::StreamingAssets, url);
    const std::string name = LastSegment(url);
    TexturePtr texture;
    bool ok = false;
    if (!address.empty()) {
        co_await Fetch(address, PreferredImageForm(),
                       [&](std::vector<uint8_t>& bytes, Form) {
                           texture = DecodeImage(bytes, name);
                           return texture != nullptr;
                       },
                       ok);
    }
    // After the wait the owner may be gone; then neither success nor failure is reported.
    if (hasOwner && !owner.Get()) co_return;
    if (!ok) {
        if (debug) Log::Warning("ResManager>>>>> LoadTexture2DFromStreamingAsset Fail:" + url);
        // The failure text is the address that was tried, or the plain joined path when the url
        // was refused and no address exists.
        if (onLoadFailed) onLoadFailed(address.empty() ? GetPath(AssetPath::StreamingAssets) + url : address);
        co_return;
    }
    if (asSprite) {
        if (onSprite) onSprite(engine::Sprite::FromTexture(texture, pivot, kPixelsPerUnit, name));
    } else if (onTexture) {
        onTexture(texture);
    }
}

}  // namespace shell
