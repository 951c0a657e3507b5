#pragma once
// Small helpers the baby maker's pages share: the game's random draw, setting a picture by name,
// and where the celebrations' falling pictures start and go.
#include <string>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

// A whole number in [lo, hi) from the game's seeded random source.
inline int EngineDraw(int lo, int hi) { return engine::Random::Range(lo, hi); }

// The node's image shows the sprite of that name (none, with the lookup's log line, if absent).
inline void SetImage(engine::Node* node, const std::string& sprite) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(sprite));
}

// Falling pictures start above the page at a random x and drop below it (canvas pixels).
inline constexpr float kFallTop = 950;
inline constexpr float kFallDrop = 2200;
inline constexpr int kFallLeft = -260;
inline constexpr int kFallRight = 269;

}  // namespace babies
