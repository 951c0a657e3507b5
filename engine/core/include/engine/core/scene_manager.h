#pragma once
// Engine scenes by name. A scene is built by a builder registered under its
// name (the asset layer registers builders that instantiate templates).
// Loading replaces the open scene at the end of the frame: the old scene's
// nodes are destroyed (their exit logic runs) before the new one is built,
// so no code of the old scene runs in the new one. Nodes marked to survive
// live in a scene of their own, "DontDestroyOnLoad", which stays open.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

// An asynchronous load: progress rises to 0.9 when the scene is ready and
// stays there while activation is held (allowSceneActivation false); the
// switch then happens at the end of a frame and progress becomes 1.
class AsyncLoad {
public:
    float progress = 0;
    bool allowSceneActivation = true;
    bool IsDone() const { return done_; }
    const std::string& SceneName() const { return name_; }
    Event<> completed;

private:
    friend class SceneManager;
    std::string name_;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Builders are process-wide: registered once, used by every engine.
    static void RegisterBuilder(std::string name, Builder builder);
    static bool HasBuilder(std::string_view name);

    // Replaces the open scene at the end of this frame. An unknown name
    // logs one error and changes nothing. Returns false in that case.
    bool LoadScene(std::string_view name);
    // Starts an asynchronous load; nullptr for an unknown name.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    // Opens an empty scene of that name at once (tests, the program's
    // first scene when it has no builder).
    Scene& OpenEmptyScene(std::string name);

    Scene* GetActiveScene() const { return active_.get(); }
    Scene& Persistent() { return *persistent_; }
    // Moves a root node (or the root of a node) to the surviving scene.
    void DontDestroyOnLoad(Node* node);
    // Open scenes: the active one first, then the surviving one.
    void OpenScenes(std::vector<Scene*>& out) const;
    // Root/child path across the open scenes, first match in order.
    Node* Find(std::string_view path) const;

    // Called after a scene was built and its nodes activated.
    Event<Scene&> sceneLoaded;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        std::vector<Scene*> scenes;
        OpenScenes(scenes);
        for (Scene* s : scenes)
            for (const auto& root : s->Roots())
                if (!root->IsDestroyQueued())
                    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Engine side: runs a pending load (phase 8). True when one ran.
    bool ProcessPending();
    // Destroys every scene (shut-down).
    void CloseAll();

private:
    void Activate(const std::string& name);
    static std::map<std::string, Builder, std::less<>>& Builders();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingName_;
    bool pending_ = false;
    std::shared_ptr<AsyncLoad> pendingAsync_;
};

}  // namespace engine
