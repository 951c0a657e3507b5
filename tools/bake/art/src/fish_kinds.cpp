/*
 * Holds a constant table of fish looks and hands out one row by its number. The rows are built at
 * compile time and do not change afterwards, so lookups share no mutable state, need no set-up
 * call and can come from several threads at once. The table sits in an unnamed namespace, so other
 * code reaches it through FishKindOf, which turns a number counted from 1 into an index counted
 * from 0. The row order is therefore part of the interface: inserting or moving a row gives
 * existing numbers a different fish, so a new kind belongs at the end, together with a higher
 * kFishKindCount.
 */
#include "fish_kinds.h"

#include <algorithm>

namespace bake::art {

namespace {

using B = FishBody;
using T = FishTail;
using D = FishDorsal;
using P = FishPattern;
using M = FishMouth;
using E = FishExtra;

// body, body colour, fin colour, pattern colour, pattern, count, tail, dorsal, eye, mouth,
// extra, lashes, happy eyes
constexpr FishKind kKinds[kFishKindCount] = {
    {B::Oval, 0xff8a2a, 0xffc02e, 0xffffff, P::Stripes, 3, T::Fan, D::Bump, 1.0, M::Smile, E::None, false, false},              // 1 sunny clownfish
    {B::Tear, 0x3f86f2, 0xffd23f, 0x1f3f8f, P::Band, 1, T::Fork, D::Ridge, 1.1, M::Smile, E::None, false, false},              // 2 blue tang
    {B::Round, 0xff6fae, 0xffa3cf, 0xffffff, P::Spots, 7, T::Round, D::Bump, 1.05, M::Kiss, E::None, true, false},             // 3 bubblegum
    {B::Puffer, 0x86e3b4, 0xbdf6d6, 0x2f9a6a, P::Spots, 10, T::Round, D::None, 1.2, M::Open, E::Spikes, false, false},         // 4 mint puffer
    {B::Tall, 0xffd84a, 0xffa024, 0xff8a2a, P::Chevrons, 2, T::Fan, D::Sail, 0.95, M::Smile, E::None, false, false},           // 5 lemon butterfly
    {B::Oval, 0xa06cf0, 0xffd23f, 0xffd23f, P::Split, 1, T::Round, D::Bump, 1.0, M::Grin, E::None, false, false},              // 6 royal gramma
    {B::Tall, 0xa8dcff, 0xd7efff, 0x2d5fb8, P::Stripes, 3, T::Lyre, D::Sail, 1.0, M::Smile, E::None, true, false},             // 7 angelfish
    {B::Round, 0xff9a1f, 0xffd39a, 0xffc46a, P::Scales, 1, T::Veil, D::Bump, 1.1, M::Open, E::None, false, false},             // 8 goldfish
    {B::Long, 0xfff4ec, 0xffd8c8, 0xff5a3a, P::Patches, 3, T::Veil, D::Ridge, 0.95, M::Smile, E::Whiskers, false, false},      // 9 koi
    {B::Slim, 0x6aa8ff, 0xb8d6ff, 0x4ff3ff, P::Band, 1, T::Fork, D::Bump, 1.15, M::Smile, E::None, false, false},              // 10 neon tetra
    {B::Oval, 0xff5a5a, 0xff9d9d, 0xffb0a8, P::Scales, 1, T::Fork, D::Spiky, 1.0, M::Grin, E::None, false, false},             // 11 red snapper
    {B::Oval, 0x5fd9a0, 0xa6f0cc, 0xffffff, P::Plain, 0, T::Fork, D::Bump, 1.05, M::Smile, E::None, true, false},              // 12 green chromis
    {B::Round, 0x565ca8, 0x8a90dc, 0x9df6ff, P::Spots, 8, T::Round, D::None, 1.25, M::Open, E::Lure, false, false},            // 13 lantern angler
    {B::Box, 0xffe04a, 0xffb52e, 0x26294a, P::Spots, 12, T::Round, D::None, 1.0, M::Kiss, E::None, false, false},              // 14 yellow boxfish
    {B::Oval, 0xf7f8ff, 0xcfd6f5, 0x3a3f6a, P::Stripes, 5, T::Fan, D::Spiky, 1.0, M::Smile, E::None, false, false},            // 15 zebra
    {B::Oval, 0xffa08a, 0xff6fa0, 0xffffff, P::Plain, 0, T::Veil, D::Flowing, 1.0, M::Smile, E::None, true, false},            // 16 peach betta
    {B::Round, 0xc8a6ff, 0xe6d6ff, 0xffffff, P::Stripes, 2, T::Round, D::Bump, 1.1, M::Kiss, E::Bow, true, false},             // 17 lilac bow
    {B::Long, 0xffa030, 0xffcf6a, 0x3a3160, P::Chevrons, 4, T::Fork, D::Spiky, 0.95, M::Grin, E::None, false, false},          // 18 tiger
    {B::Oval, 0x7fd0ff, 0xbfe8ff, 0xffffff, P::Spots, 9, T::Fan, D::Bump, 1.05, M::Smile, E::None, false, false},              // 19 sky dots
    {B::Tear, 0x3fd6c0, 0xff8ac0, 0xff9fd0, P::Scales, 1, T::Fan, D::Ridge, 1.0, M::Grin, E::None, false, false},              // 20 parrotfish
    {B::Tall, 0xfff0a0, 0xffd84a, 0x2f3560, P::Stripes, 2, T::Fork, D::Flowing, 0.95, M::Kiss, E::None, false, false},         // 21 moorish idol
    {B::Round, 0xff4d6d, 0xffc0cc, 0xfff2f4, P::Belly, 1, T::Fan, D::Bump, 1.1, M::Kiss, E::None, true, false},                // 22 cherry
    {B::Long, 0x38c76a, 0x9ae8a8, 0xffe14a, P::Band, 1, T::Fork, D::Ridge, 1.0, M::Smile, E::None, false, false},              // 23 emerald
    {B::Oval, 0xffb3e0, 0xa6dcff, 0xa6dcff, P::Belly, 1, T::Round, D::Bump, 1.05, M::Smile, E::None, true, false},             // 24 cotton candy
    {B::Puffer, 0x6ab8f0, 0xa8d8ff, 0x1f4f9a, P::Spots, 9, T::Round, D::None, 1.15, M::Kiss, E::Spikes, false, false},         // 25 sea puffer
    {B::Oval, 0xff7a3a, 0xff6fae, 0xffe6a0, P::Chevrons, 3, T::Veil, D::Bump, 1.0, M::Smile, E::None, false, false},           // 26 sunset
    {B::Oval, 0x3a4a9a, 0x6a7ad0, 0xffd23f, P::Stars, 7, T::Fan, D::Bump, 1.1, M::Smile, E::None, false, true},                // 27 midnight
    {B::Slim, 0xffe25a, 0xfff0a0, 0x4a8ff0, P::Band, 1, T::Fork, D::Spiky, 1.1, M::Smile, E::None, false, false},              // 28 banana
    {B::Round, 0xff7b5a, 0xffb39a, 0xc0392b, P::Spots, 14, T::Fan, D::Spiky, 1.0, M::Open, E::Crest, false, false},            // 29 coral hawk
    {B::Long, 0xdaf3ff, 0xb0dcf5, 0x8fbde0, P::Scales, 1, T::Lyre, D::Ridge, 1.0, M::Smile, E::None, false, true},             // 30 arctic
    {B::Oval, 0x7a8cff, 0xa8b4ff, 0xffffff, P::Rainbow, 3, T::Fan, D::Bump, 1.05, M::Grin, E::None, false, false},             // 31 rainbow
    {B::Box, 0xa6e86a, 0xd6f7a0, 0xfff06a, P::Spots, 8, T::Round, D::None, 1.1, M::Kiss, E::None, true, false},                // 32 jelly bean
    {B::Tall, 0xffcf3a, 0xff9a2a, 0xfff2b0, P::Belly, 1, T::Fan, D::Sail, 1.0, M::Smile, E::Crown, false, false},              // 33 king
    {B::Tear, 0xff8fb8, 0xffe45a, 0xffffff, P::Chevrons, 2, T::Fork, D::Ridge, 1.05, M::Smile, E::None, true, false},          // 34 pink tang
    {B::Long, 0xc89a72, 0xe6c6a4, 0x8a5f3f, P::Spots, 11, T::Round, D::Bump, 1.0, M::Smile, E::Whiskers, false, true},         // 35 catfish
    {B::Slim, 0x3a6ad0, 0x7aa0f0, 0xeef4ff, P::Belly, 1, T::Fork, D::Spiky, 1.05, M::Smile, E::None, false, false},            // 36 little tuna
    {B::Round, 0xd67ae8, 0xf0b8ff, 0xffd0f6, P::Stripes, 3, T::Lyre, D::Sail, 1.05, M::Kiss, E::None, true, false},            // 37 orchid
    {B::Oval, 0x98a8c4, 0xc4d0e6, 0xffffff, P::Rings, 6, T::Round, D::Bump, 1.0, M::Smile, E::None, false, true},              // 38 pebble
    {B::Tall, 0xffb347, 0xff7a5a, 0xffe08a, P::Scales, 1, T::Veil, D::Flowing, 1.0, M::Open, E::None, false, false},           // 39 mango
    {B::Oval, 0xe8344a, 0xff8aa8, 0xffd0d8, P::Patches, 2, T::Veil, D::Flowing, 1.05, M::Grin, E::Crest, true, false},         // 40 ruby king betta
};

}  // namespace

// Returns a reference into the static table, not a copy, so it stays valid for the whole run and
// callers must not free it. Rows are filled by position, so their values must follow the field
// order of FishKind; swapping two of the three colours, or lashes and happyEyes, would still
// compile and just paint a different fish. A row beyond kFishKindCount does not compile, but a
// missing one does: the rest is zero-filled, which gives a black, Plain, Oval fish with count 0
// and eye size 0.
const FishKind& FishKindOf(int kind) {
    // Numbers out of range fall on the nearest end instead of failing: 0 and -5 become 1 and give
    // index 0, 12 gives index 11, and 41 becomes 40 and gives index 39. The clamp comes before the
    // subtraction so that the smallest int cannot overflow when 1 is taken away. std::clamp needs
    // a lower bound that is not above the upper one, so the count must be at least 1. It returns a
    // reference, possibly to the temporary 1, which must be read within this same expression.
    return kKinds[std::clamp(kind, 1, kFishKindCount) - 1];
}

}  // namespace bake::art
