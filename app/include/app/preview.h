#pragma once
// --preview TEMPLATE: one node template shown alone, with the engine's own
// components, under a camera (and a canvas when the interface library is
// linked), laid out by the ordinary frame; --screenshot saves it.
//
// The template is looked for, in order:
//   1. in the baked bundles (every bundle file below StreamingAssets/
//      AssetBundle that holds a node template of that name);
//   2. as a layout file assets/layouts/<TEMPLATE>.json of the source tree
//      (CORAL_SOURCE_DIR, else the tree the program was built from), read
//      through the engine's layout loader with includes from that folder.
#include <string>

namespace app {

inline constexpr const char* kPreviewScene = "Preview";

// Loads the template and registers the scene that shows it; false with a
// sentence (the loader's errors included) when it cannot be found or read.
bool RegisterPreviewScene(const std::string& templateName, std::string* error);
// Lets go of the template, its bundles and placeholders (the program's end:
// nodes and textures must go while the engine's registries still exist).
void ReleasePreview();

}  // namespace app
