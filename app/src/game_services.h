#pragma once
// The program's game context: made when the program starts, filled with the
// game's services in the order they lean on each other, and ended with the
// program's engine (after its scenes, newest service first).
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct Options;

// Makes the context of `engine` with the settings of the command line (the
// device language of --lang, the maker's service of --service-url) and the
// services every scene uses. Call once the preference store, the folders and
// the audio device are in place, before the first scene.
void StartGameServices(engine::Engine& engine, const Options& options);

}  // namespace app
