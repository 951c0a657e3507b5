/*
 * Captures two consecutive engine frames as SDL calls once, on first request, and gives every
 * caller that same recording.
 */
#include "bench/frame/bare_aquarium.h"

#include "bench/frame/engine_aquarium.h"

namespace bench {

namespace {

SdlRecording Record() {
    // Tracking starts before the aquarium exists, so it covers textures made during construction.
    SdlRecorder::TrackTextures();
    EngineAquarium aq;
    aq.Frame();  // frame 1: glyphs rendered, textures uploaded
    SdlRecorder::Record(aq.display->GetRenderer());
    for (int frame = 0; frame < 2; ++frame) {
        SdlRecorder::BeginFrame();
        aq.Frame();
        SdlRecorder::EndFrame();
    }
    return SdlRecorder::Finish();
}

}  // namespace

const SdlRecording& RecordedEngineDrawing() {
    static const SdlRecording drawing = Record();
    return drawing;
}

}  // namespace bench
