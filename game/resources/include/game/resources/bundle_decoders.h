#pragma once
// Decoders that turn a bundle's texture pages into Textures and its sprite
// records into Sprites (engine/render types), for the bundle loader the
// game's bundles are opened with. Kinds that already have a decoder keep it.
#include "engine/assets/bundle_loader.h"

namespace shell {

void InstallBundleDecoders(engine::BundleLoader& loader);

}  // namespace shell
