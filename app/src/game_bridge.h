#pragma once
// The program's view of the engine's interface input (pointer events), the
// game's logical scenes and the desktop host's answers.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace app {

class Program;

// Connects the program's pointer feed to the engine's input; the returned
// object keeps the connection (null when there is no interface input).
std::shared_ptr<void> ConnectInput(Program& program);
// Hands a mouse or touch event of SDL to the engine's input; false when it
// is none of those (or there is no interface input).
bool HandleInputEvent(const SDL_Event& event);
// Adds the automation's view of interface elements (rect transforms, texts,
// images) to the node report.
void InstallInterfaceProbes();

// The shell's current logical scene ("main", "loading" between scenes);
// nullopt without the shell.
std::optional<std::string> ShellSceneName();
// Asks the shell to change to a logical scene; false when there is no shell
// or it does not know the name.
bool ShellChangeScene(const std::string& name);

// How the desktop host answers runtime permission requests ("grant",
// "deny", "silent"); false with a sentence when the name is none of those
// or there is no desktop host.
bool SetPermissionAnswer(const std::string& answer, std::string* error);


}  // namespace app
