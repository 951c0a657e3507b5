#pragma once
// The settings record of the 2D particle emitter (engine/anim plays it) and
// the reading of an emitter description, a text asset in JSON whose members
// are the record's field names:
//
//   {"maxParticles": 60, "lifespan": 1.2, "emitAngle": -1.5708,
//    "startColor": [1, 0.9, 0.2, 1], "sprite": "star",
//    "enableLifeColor": true, "lifeColors": "0 1 1 1 1; 1 1 1 1 0"}
//
// Absent members keep the record's defaults. Colours are [r, g, b, a] or
// {"r", "g", "b", "a"} with channels 0-1; "lifeColors" is the gradient's
// text form or a list of {"time", "color"} keys; "sprite" and "texture" are
// names looked up among the loaded sprites and textures. A member of the
// wrong kind, an unknown member or an unknown sprite is reported and skipped;
// the rest of the description still applies.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/particle_config.h"

namespace shell {

using Particle2DConfig = engine::Particle2DConfig;

class Particle2DDescription {
  public:
    // Reads `json` over `config` (which keeps what the text does not set).
    // False when the text is not a JSON object; `problems` gets one sentence
    // per member that was skipped (each is also logged as a warning).
    static bool Read(std::string_view json, Particle2DConfig& config,
                     std::vector<std::string>* problems = nullptr);
};

}  // namespace shell
