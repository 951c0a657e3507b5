/*
 * Keeps the global volume and pause flag in process-wide variables and tells the open device, if
 * any, to read them back through ApplyListener. A NaN volume counts as silence.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {
float gVolume = 1;
bool gPaused = false;
}  // namespace

void AudioListener::SetVolume(float volume) {
    gVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::Current()) device->ApplyListener();
}

float AudioListener::GetVolume() {
    return gVolume;
}

void AudioListener::SetPause(bool paused) {
    gPaused = paused;
    if (AudioDevice* device = AudioDevice::Current()) device->ApplyListener();
}

bool AudioListener::IsPaused() {
    return gPaused;
}

}  // namespace engine
