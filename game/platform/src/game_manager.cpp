/*
 * Keeps the switch for interstitials, which the remote configuration may change, and answers each
 * press with a sound and a burst of particles. Awake remembers the component, keeps its node
 * through scene loads and finds or makes the particle child; Start sends the configuration
 * request, and ConfigArrived stores its result. Update polls for a press and leads to
 * TouchFeedback. OnDestroy cancels a request still under way and gives up the remembered place.
 */
#include "game/platform/game_manager.h"

#include <algorithm>
#include <cmath>

#include "game/records/game_sound.h"
#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/input.h"

namespace platform {
namespace {

// A soft round dot, white so the particle's colours tint it.
engine::TexturePtr TapDot() {
    constexpr int kSize = 16;
    auto dot = std::make_shared<engine::Texture>(kSize, kSize, "tap3_dot");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half measures from the pixel's centre, which keeps the dot symmetric: x = 0
            // gives 0.5 - 8 = -7.5 and x = 15 gives 7.5.
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
            // d is 1 at a distance of 8 pixels from the centre. A corner pixel lies about 10.6
            // away, so d is about 1.33; without the clamp the square root below would get a
            // negative number.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // The root makes the dot fuller than a straight fade: where a is 0.5, alpha is 180
            // instead of 127.
            dot->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::sqrt(a))});
        }
    return dot;
}

}  // namespace

engine::Node* GameManager::MakeTapParticle(engine::Node* parent) {
    // The launch scene normally brings its own "tap3"; this one is a short
    // burst of pale bubbles, so a touch never goes without its feedback.
    engine::Node* tap = parent->CreateChild(kTapParticleName);
    auto* emitter = tap->AddComponent<engine::ParticleEmitter2D>();
    emitter->texture = TapDot();
    // The emitter does not loop; TouchFeedback starts it again with Play for every press.
    emitter->isLooop = false;
    emitter->defaultDuration = 0.1f;
    emitter->maxParticles = 14;
    emitter->lifespan = 0.45f;
    emitter->lifespanVariance = 0.15f;
    emitter->startSize = 26;
    emitter->startSizeVariance = 10;
    emitter->endSize = 4;
    emitter->endSizeVariance = 2;
    emitter->emitAngleVariance = 3.1416f;
    emitter->speed = 170;
    emitter->speedVariance = 50;
    emitter->startColor = {0.75f, 0.95f, 1.0f, 0.95f};
    emitter->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    return tap;
}

REGISTER_COMPONENT(GameManager) {
    t.Field("isChild", &GameManager::isChild);
    t.Field("bundleID", &GameManager::bundleID);
    t.Field("isshowInterstitalAD", &GameManager::isshowInterstitalAD);
}

void GameManager::Awake() {
    game::Remembered<GameManager>() = engine::Handle<GameManager>(this);
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().DontDestroyOnLoad(GetNode());
    engine::Node* tap = GetNode()->FindChild(kTapParticleName);
    if (!tap) tap = MakeTapParticle(GetNode());
    particleTrans = engine::Handle<engine::Node>(tap);
}

void GameManager::Start() {
    // The lambda holds a handle, not `this`, so an answer after the manager is gone finds nothing
    // to call.
    request_ = RequestRemoteConfig(this, [h = engine::Handle<GameManager>(this)](const std::optional<ExtConfig>& c) {
        if (GameManager* m = h.Get()) m->ConfigArrived(c);
    });
}

void GameManager::ConfigArrived(const std::optional<ExtConfig>& config) {
    // Cleared on failure too, since 0 tells OnDestroy that there is nothing left to cancel.
    request_ = 0;
    if (!config) return;  // no answer: the switch keeps its value
    remoteConfig_ = config;
    // An answer without the key, even an empty list, turns the switch off, because only the value
    // "1" counts as on. That differs from no answer, which changes nothing.
    isshowInterstitalAD = ExtSwitchOn(*config, kInsertAdKey);
    engine::Log::Info(std::string("GameManager: interstitials ") + (isshowInterstitalAD ? "on" : "off") +
                      " by the remote configuration");
}

void GameManager::Update() {
    if (engine::Input::GetMouseButtonDown(0)) TouchFeedback();
}

void GameManager::TouchFeedback() {
    // The first call fetches the hook and the second pair of parentheses runs it; an unset hook
    // falls back to the "button" sound.
    if (playClickSound()) playClickSound()();
    else records::PlayGameSound("button");
    if (engine::Node* tap = particleTrans.Get()) {
        if (engine::Camera* camera = engine::Camera::Main()) {
            engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
            // The depth of the converted point is dropped so that the burst lies in the plane z =
            // 0.
            world.z = 0;
            tap->SetPosition(world);
        }
        // Outside the camera check on purpose: without a main camera the burst still plays, at the
        // place it had before.
        if (auto* emitter = tap->GetComponent<engine::ParticleEmitter2D>()) emitter->Play();
    }
    if (hideTip()) hideTip()();
}

void GameManager::OnDestroy() {
    if (request_) engine::WebRequest::Cancel(request_);
    game::ForgetRemembered<GameManager>(this);
}

}  // namespace platform
