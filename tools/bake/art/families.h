#pragma once
// Internal to the art generator: the families each drawing file defines, for the registry.
#include <cairo.h>

#include "tools/bake/art/family.h"

namespace bake::art {

Family FishFamily();
Family CoinFamily();
Family CounterFamily();
Family ButtonFamily();
Family IconFamily();
Family PanelFamily();
Family DimmerFamily();
Family HandFamily();
Family TapFamily();
Family SparkleFamily();
Family StarFamily();
Family HeartFamily();
Family BubbleFamily();
Family DigitKeyFamily();
Family LoadingBarFamily();
Family LogoFamily();
Family BackgroundFamily();
Family GroundFamily();

// Draws fish kind `kind` into the 256 x 180 design frame of the current user space.
void DrawFishKind(cairo_t* cr, int kind);

}  // namespace bake::art
