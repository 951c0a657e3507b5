#pragma once
// Renders a checked recipe into samples: the notes of its layers or tracks are laid on a
// timeline, sent through the echo and reverb, and scaled to the recipe's peak.
//
// Loops are rendered as one period of a periodic signal: every note is also placed whole
// periods earlier, far enough back that the notes, echoes and reverb tails that spill over
// the end are all heard again at the start, so the last sample flows into the first with no
// click. One-shot sounds end with a short fade so that a cut-off tail does not click either.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/bake/sound/recipe.h"

namespace bake::sound {

struct Pcm {
    int channels = 1;
    std::vector<float> samples;  // interleaved, full scale = 1
    bool loop = false;

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const;
    float Peak() const;
};

// A voice whose speech cannot be spoken gives no samples and one sentence naming the recipe in
// `*error`; every other recipe always renders.
Pcm Render(const Recipe& recipe, std::string* error = nullptr);

}  // namespace bake::sound
