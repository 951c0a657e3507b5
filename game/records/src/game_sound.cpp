/*
 * Routes sound requests through one file-level function pointer; a request made while it is null
 * is dropped.
 */
#include "game/records/game_sound.h"

namespace records {
namespace {
SoundPlayer installedPlayer = nullptr;
}

SoundPlayer SetSoundPlayer(SoundPlayer player) {
    SoundPlayer previous = installedPlayer;
    installedPlayer = player;
    return previous;
}

void PlayGameSound(std::string_view soundName) {
    if (installedPlayer) installedPlayer(soundName);
}

}  // namespace records
