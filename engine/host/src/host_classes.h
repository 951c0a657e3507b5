#pragma once
// Registration of each desktop class on a bridge (used by the installer).
#include <memory>

namespace engine {
class Bridge;
}

namespace engine::host {

class DesktopHost;

void RegisterInternalInterface(Bridge& bridge);
void RegisterPermissionHelper(Bridge& bridge, std::shared_ptr<DesktopHost> host);
void RegisterActivity(Bridge& bridge);
// AdHelper, AnalyHelper and MoreGames: the game looks them up but calls
// nothing on them on the desktop.
void RegisterPlaceholders(Bridge& bridge);

}  // namespace engine::host
