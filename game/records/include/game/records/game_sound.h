#pragma once
// The one way the player record and the gold counter ask for a sound by name ("pay", "coin2").
//
// The audio service (AudioPlayer.PlaySound) lives above this library, so it installs itself
// here when it starts; this keeps the dependency arrow pointing from the audio service down to
// the record. Until one is installed, a request plays nothing.
#include <string_view>

namespace records {

using SoundPlayer = void (*)(std::string_view soundName);

// Installs the player (nullptr: none); returns the previous one.
SoundPlayer SetSoundPlayer(SoundPlayer player);
// Plays `soundName` once through the installed player.
void PlayGameSound(std::string_view soundName);

}  // namespace records
