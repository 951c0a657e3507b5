/*
 * Switches between scenes made by registered builders and keeps a second, persistent scene open
 * beside the active one. A load is only noted when requested; ProcessPending later tears down the
 * old scene, builds the new one and reports completion. DontDestroyOnLoad moves a whole root into
 * the persistent scene, which a switch leaves alone.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/tree_version.h"

namespace engine {

std::map<std::string, SceneManager::Builder, std::less<>>& SceneManager::Builders() {
    // Created on first use, so builders can be registered during static initialisation.
    // Registering a name again replaces its builder.
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() { CloseAll(); }

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) { return Builders().count(name) > 0; }

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasBuilder(name)) {
        Log::Error("SceneManager: no scene named '" + std::string(name) + "'");
        return false;
    }
    // There is one pending request, so a newer one replaces it; the AsyncLoad of a replaced
    // request is dropped and does not complete.
    pendingName_ = std::string(name);
    pending_ = true;
    pendingAsync_.reset();
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!LoadScene(name)) return nullptr;
    // Set after LoadScene, which clears any pending AsyncLoad.
    pendingAsync_ = std::make_shared<AsyncLoad>();
    pendingAsync_->name_ = std::string(name);
    return pendingAsync_;
}

Scene& SceneManager::OpenEmptyScene(std::string name) {
    if (active_) {
        for (auto& r : active_->roots_) Destroy(r.get());
        if (Engine* e = Engine::Current()) e->FlushDeletes();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(std::move(name));
    active_->loaded_ = true;
    return *active_;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    // The whole tree moves, not just the given node, because a scene owns roots.
    Node* root = node->GetRoot();
    if (root->GetScene() == persistent_.get()) return;
    if (!root->GetScene()) {
        Log::Warning("DontDestroyOnLoad: '" + root->GetName() + "' is not in a scene");
        return;
    }
    // Moving between two open scenes keeps it active: no lifecycle runs.
    auto& roots = root->GetScene()->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != root) continue;
        std::unique_ptr<Node> owned = std::move(*it);
        roots.erase(it);
        owned->SetSceneRecursive(persistent_.get());
        persistent_->roots_.push_back(std::move(owned));
        TreeVersion::Changed();
        return;
    }
}

void SceneManager::OpenScenes(std::vector<Scene*>& out) const {
    // The active scene comes first, so Find prefers its nodes to persistent ones with the same
    // path.
    if (active_) out.push_back(active_.get());
    out.push_back(persistent_.get());
}

Node* SceneManager::Find(std::string_view path) const {
    std::vector<Scene*> scenes;
    OpenScenes(scenes);
    for (Scene* s : scenes)
        if (Node* n = s->Find(path)) return n;
    return nullptr;
}

bool SceneManager::ProcessPending() {
    if (!pending_) return false;
    if (pendingAsync_) {
        // Progress rests at 0.9 until allowSceneActivation is set; each call before that returns
        // false and leaves the request pending.
        if (pendingAsync_->progress < 0.9f) pendingAsync_->progress = 0.9f;
        if (!pendingAsync_->allowSceneActivation) return false;
    }
    // Cleared before the switch, so that a load requested by the new scene's builder stays pending
    // for the next call.
    pending_ = false;
    std::shared_ptr<AsyncLoad> async = std::move(pendingAsync_);
    Activate(pendingName_);
    if (async) {
        // The final state is set before the callbacks run, so they see a finished load.
        async->progress = 1;
        async->done_ = true;
        async->completed.Invoke();
    }
    return true;
}

void SceneManager::Activate(const std::string& name) {
    // The old scene goes first, exit logic and memory, so nothing of it
    // can run inside the new one.
    if (active_) {
        active_->loaded_ = false;
        // Exit logic may destroy other roots or change the list, so the loop uses handles instead
        // of iterating over roots_.
        std::vector<Handle<Node>> roots;
        for (auto& r : active_->roots_) roots.emplace_back(r.get());
        for (auto& h : roots)
            if (Node* r = h.Get()) Destroy(r);
        if (Engine* e = Engine::Current()) e->FlushDeletes();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name);
    active_->loaded_ = true;
    auto it = Builders().find(name);
    if (it != Builders().end()) it->second(*active_);
    // Raised after the builder, so listeners find the scene filled.
    sceneLoaded.Invoke(*active_);
}

void SceneManager::CloseAll() {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        std::vector<Handle<Node>> roots;
        for (auto& r : s->roots_) roots.emplace_back(r.get());
        for (auto& h : roots)
            if (Node* r = h.Get()) Destroy(r);
    }
    if (Engine* e = Engine::Current()) e->FlushDeletes();
    // Frees the roots still held, including when no engine is there to flush deletes.
    if (active_) active_->roots_.clear();
    persistent_->roots_.clear();
    TreeVersion::Changed();
}

}  // namespace engine
