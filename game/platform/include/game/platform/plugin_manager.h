#pragma once
// PluginManager: the component on the node "[PluginManager]" (one for the
// run, surviving scene changes) that receives the Android side's answers by
// method name, and offers the permission request of picture saving, quitting
// and two network-state queries.
//
// Permission flow: the caller sets OnPermissionAction to its continuation
// (replacing any earlier one) and calls RequestPermission; later, as a
// message on the main thread, "onPermissionGranted" or "onPermissionDenied"
// (request code as text, not compared) runs the continuation with true or
// false. The continuation is kept, so every further answer runs it again;
// without one an answer does nothing, and a platform that never answers
// never runs it. A continuation that outlives its page should hold handles,
// not raw pointers.
//
// Hook for the audio service: the special sound player lives on the child
// node "SpecilSoundPlayer" of this node; SpecialSoundPlayerNode() finds or
// makes that child, and the audio service adds its player component to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/platform/runtime_permission_script.h"
#include "game/context/component_singleton.h"

namespace engine {
class Node;
}

namespace platform {

class PluginManager : public shell::ComponentSingleton<PluginManager> {
    COMPONENT(PluginManager, shell::ComponentSingleton<PluginManager>)
public:
    static constexpr const char* kNodeName = "[PluginManager]";
    static constexpr const char* kSpecialSoundPlayerName = "SpecilSoundPlayer";
    // The permission that saving pictures needs: request 100, mask bit 23.
    static constexpr int kPictureRequestCode = 100;
    static constexpr int64_t kPicturePermissionMask = 8388608;

    // The instance; the first access makes the node "[PluginManager]" with
    // the component (nullptr only when no engine runs).
    static PluginManager* Instance();

    std::function<void(bool)> OnPermissionAction;
    std::unique_ptr<RuntimePermissionScript> m_permissiom;

    void RequestPermission();
    void onPermissionGranted(std::string requestCode);
    void onPermissionDenied(std::string requestCode);

    // Whether the device has any network / a local (Wi-Fi) network.
    static bool netAvailable();
    static bool isWifi();

    // Asks the activity to quit ("quitGame").
    void QuitGame();

    engine::Node* SpecialSoundPlayerNode();

protected:
    void Awake() override;

private:
    void Answer(bool granted);
};

}  // namespace platform
