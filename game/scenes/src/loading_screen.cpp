/*
 * Keeps a transition screen up until the resources report the end of their load and a minimum time
 * has run, then lets "GameScene" take over. Awake subscribes and asks for the next scene, Start
 * launches the coroutine and notes the start time, and Update feeds the elapsed time that the
 * coroutine waits on.
 */
#include "game/scenes/loading_screen.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/node_tweens.h"
#include "game/resources/resources_manager.h"

namespace shell {

REGISTER_COMPONENT(TransitionScene) {
    t.Field("deltaTime", &TransitionScene::deltaTime);
    t.Field("isLoadEnded", &TransitionScene::isLoadEnded);
    t.Field("canJump", &TransitionScene::canJump);
}

REGISTER_COMPONENT(TransitionSceneExt) {}

double TransitionScene::Now() const {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->GetFrameClock().Now() : 0;
}

void TransitionScene::Awake() {
    if (ResourcesManager* rm = ResourcesManager::Instance()) {
        // Subscribed before LoadNextScene, so a load that ends inside that call still reaches
        // LoadEnded.
        rm->OnLoadEnded.Add(this, &TransitionScene::LoadEnded);
        withAds = rm->changeWithAds;
        data = rm->LoadNextScene();
    } else {
        engine::Log::Error("TransitionScene: no ResourcesManager is running; nothing loads");
    }
    if (withAds && adHooks().subscribe) {
        adHooks().subscribe(*this);
        subscribedAds_ = true;
    }
}

void TransitionScene::Start() {
    InitScene();
    StartCoroutine(ChangeRoutine());
    curTime = Now();
}

void TransitionScene::Update() {
    // This is the total time since Start, not a frame's step. It stands still while canJump is
    // false, which also holds up the second wait in ChangeRoutine.
    if (canJump) deltaTime = static_cast<float>(Now() - curTime);
}

engine::Routine TransitionScene::ChangeRoutine() {
    co_await engine::WaitUntil([this] { return isLoadEnded; });
    engine::Engine* e = engine::Engine::Current();
    if (!e) co_return;
    std::shared_ptr<engine::AsyncLoad> load = e->Scenes().LoadSceneAsync("GameScene");
    if (!load) co_return;  // no such engine scene (logged by the scene manager)
    // Holds the loaded scene back; otherwise it could take over before the minimum time is up.
    load->allowSceneActivation = false;
    if (withAds && adHooks().show) adHooks().show();
    co_await engine::WaitUntil([this] { return deltaTime >= kMinimumSeconds; });
    load->allowSceneActivation = true;
}

void TransitionScene::OnDestroy() {
    if (ResourcesManager* rm = ResourcesManager::Instance())
        rm->OnLoadEnded.Remove(this, &TransitionScene::LoadEnded);
    // subscribedAds_ pairs this with the subscribe in Awake, whatever withAds says by now.
    if (subscribedAds_ && adHooks().unsubscribe) adHooks().unsubscribe(*this);
    subscribedAds_ = false;
}

void TransitionSceneExt::InitScene() {
    engine::Node* loading = GetNode()->Find("loading");
    if (!loading) {
        engine::Log::Warning("TransitionScene: no child \"loading\" to move");
        return;
    }
    engine::DOLocalMoveX(loading, 600, 3);
}

}  // namespace shell
