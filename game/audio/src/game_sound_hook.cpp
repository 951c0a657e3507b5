// The player record and the gold counter (game_data) ask for sounds by name
// through a hook, because the audio service lives above them. It is
// installed once, before main(): every program that links this library
// plays those sounds as effects ("coin2", "pay") under the sound switch.
#include <string>
#include <string_view>

#include "game/records/game_sound.h"
#include "game/audio/audio_player.h"

namespace ui {
namespace {

void PlayGameSound(std::string_view soundName) {
    AudioPlayer::Instance().PlaySound(std::string(soundName), 1, 0);
}

// The hook's slot is constant-initialised (nullptr), so this dynamic
// initialiser can run in any order relative to game_data's.
[[maybe_unused]] const bool kInstalled = (records::SetSoundPlayer(&PlayGameSound), true);

}  // namespace
}  // namespace ui
