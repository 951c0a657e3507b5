#pragma once
// The bare SDL program for the synthetic aquarium: the engine's SDL calls of
// two frames in a row (the fish face one way, then the other), recorded once
// from an engine aquarium of its own with copies of the textures they sample,
// replayed on a renderer of its own (sdl_recorder.h), so both programs draw
// the same picture.
#include "bench/frame/sdl_recorder.h"

namespace bench {

// Recorded on first use.
const SdlRecording& RecordedEngineDrawing();

class BareAquarium : public BareReplay {
  public:
    BareAquarium() : BareReplay(RecordedEngineDrawing(), 768, 1024) {}
};

}  // namespace bench
