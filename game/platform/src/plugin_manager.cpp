/*
 * Gives the game one surviving node that requests the picture permission and turns Android's
 * answer into a call of the stored continuation. Instance() returns the existing component or
 * builds the node, and Awake then takes the instance. A request goes out through
 * RuntimePermissionScript; its answer comes back later through the handlers registered by name,
 * and both of these end in Answer. Quitting goes straight to the activity, and the network queries
 * read the host's current state.
 */
#include "game/platform/plugin_manager.h"

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/host/network_state.h"
#include "game/platform/android_helper.h"

namespace platform {

REGISTER_COMPONENT(PluginManager) {
    // The Android side addresses these two by text, so the strings have to stay as they are even
    // if the methods are renamed.
    t.Handler("onPermissionGranted", &PluginManager::onPermissionGranted);
    t.Handler("onPermissionDenied", &PluginManager::onPermissionDenied);
    t.Handler("RequestPermission", &PluginManager::RequestPermission);
    t.Handler("QuitGame", &PluginManager::QuitGame);
}

PluginManager* PluginManager::Instance() {
    if (PluginManager* existing = ComponentSingleton<PluginManager>::Instance()) return existing;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Warning("PluginManager: no engine is running");
        return nullptr;
    }
    // Made straight in the surviving scene; Awake runs at once and takes
    // the instance.
    engine::Node* node = engine->Scenes().Persistent().CreateRoot(kNodeName);
    node->AddComponent<PluginManager>();
    return InstanceHandle().Get();
}

void PluginManager::Awake() {
    PluginManager* existing = InstanceHandle().Get();
    // A second component removes its whole node and returns before it can take the handle, so the
    // first instance and its continuation stay in place.
    if (existing && existing != this) {
        engine::Destroy(GetNode());
        return;
    }
    InstanceHandle() = engine::Handle<PluginManager>(this);
    if (engine::Engine* engine = engine::Engine::Current())
        engine->Scenes().DontDestroyOnLoad(GetNode());
}

void PluginManager::RequestPermission() {
    // The helper is made at the first request and reused. The node's name goes out before the
    // request because the answer is sent to the node of that name; taking it from GetNode() keeps
    // it right on a node named differently.
    if (!m_permissiom) {
        m_permissiom = std::make_unique<RuntimePermissionScript>();
        m_permissiom->setGameletName(GetNode()->GetName());
    }
    m_permissiom->requestRuntimePermissions(kPictureRequestCode, kPicturePermissionMask);
}

void PluginManager::onPermissionGranted(std::string) { Answer(true); }

void PluginManager::onPermissionDenied(std::string) { Answer(false); }

void PluginManager::Answer(bool granted) {
    if (!OnPermissionAction) return;
    // A copy runs, so the continuation may replace OnPermissionAction (or
    // destroy this node) while it runs.
    std::function<void(bool)> action = OnPermissionAction;
    // Nothing of this object may be used after this call, as the continuation may have destroyed
    // it.
    action(granted);
}

bool PluginManager::netAvailable() { return engine::host::CurrentNetworkState().available; }

bool PluginManager::isWifi() { return engine::host::CurrentNetworkState().wifi; }

void PluginManager::QuitGame() { AndroidHelper::getObj().Call("quitGame"); }

engine::Node* PluginManager::SpecialSoundPlayerNode() {
    engine::Node* node = GetNode();
    // No pointer is kept; looking the child up by name gives repeated callers the same node, and
    // makes a new one if it has gone.
    if (engine::Node* child = node->FindChild(kSpecialSoundPlayerName)) return child;
    return node->CreateChild(kSpecialSoundPlayerName);
}

}  // namespace platform
