#pragma once
// The forty fish kinds of the aquarium: each kind is one row of choices (body, colours,
// pattern, fins, face, extra) for the one fish drawing of fish.cpp.
#include <cstdint>

namespace bake::art {

enum class FishBody { Oval, Round, Long, Tall, Tear, Puffer, Slim, Box };
enum class FishTail { Fan, Fork, Round, Lyre, Veil };
enum class FishDorsal { Bump, Sail, Spiky, Ridge, Flowing, None };
enum class FishPattern {
    Plain,     // gradient only, with a few twinkles
    Stripes,   // white bands bowed towards the head, like the reference
    Chevrons,  // V marks pointing at the head
    Spots,
    Stars,
    Band,      // one band along the body
    Belly,     // a belly of the pattern colour below a soft wave
    Split,     // the back half in the pattern colour
    Scales,
    Patches,   // koi blotches
    Rings,
    Rainbow,   // stripes in the kid palette
};
enum class FishMouth { Smile, Open, Kiss, Grin };
enum class FishExtra { None, Spikes, Lure, Whiskers, Bow, Crown, Crest };

struct FishKind {
    FishBody body;
    std::uint32_t bodyColour;
    std::uint32_t finColour;
    std::uint32_t patternColour;
    FishPattern pattern;
    int count;  // stripes, spots, ... of the pattern
    FishTail tail;
    FishDorsal dorsal;
    double eye;  // eye size, 1 = standard
    FishMouth mouth;
    FishExtra extra;
    bool lashes;
    bool happyEyes;  // closed, smiling eyes instead of open ones
};

inline constexpr int kFishKindCount = 40;

// Kind 1..kFishKindCount.
const FishKind& FishKindOf(int kind);

}  // namespace bake::art
