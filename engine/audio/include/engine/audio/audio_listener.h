#pragma once
// The listener: one global volume that gates every sound (the mixer's master
// volume) and pause-all. The settings live here, not in the device, so they
// hold across device changes; the open device applies them at once.
namespace engine {

class AudioListener {
  public:
    // 0 (silent) to 1 (as mixed); values outside are clamped.
    static void SetVolume(float volume);
    static float GetVolume();
    // Pause-all: every voice holds its place (sources still count as
    // playing) and voices started meanwhile wait; un-pausing resumes all of
    // them except those their source paused itself.
    static void SetPause(bool paused);
    static bool IsPaused();
};

}  // namespace engine
