/*
 * Turns the layout's kind and fill-method names into the numbers that the Image beside it uses.
 * Awake looks both names up by position and writes them together or not at all.
 */
#include "image_kind.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace ui {
namespace {

// The match is exact, including case: "Filled" in kKinds gives 3, "filled" gives -1.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// The order is the meaning: each position is written to the Image as a number, so entries must not
// be reordered.
constexpr std::array<std::string_view, 4> kKinds = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::array<std::string_view, 5> kFillMethods = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                                          "Radial360"};

}  // namespace

REGISTER_COMPONENT(ImageKind) {
    t.Field("kind", &ImageKind::kind);
    t.Field("fillMethod", &ImageKind::fillMethod);
}

void ImageKind::Awake() {
    auto* image = GetNode()->GetComponent<engine::Image>();
    const int k = IndexOf(kKinds, kind);
    const int m = IndexOf(kFillMethods, fillMethod);
    // The fill method must be valid even for kinds that do not fill; the default "Horizontal"
    // passes.
    if (!image || k < 0 || m < 0) {
        engine::Log::Warning("ImageKind on " + GetNode()->GetName() + ": no image, or an unknown kind " + kind +
                             " / fill method " + fillMethod);
        return;
    }
    image->type = k;
    image->fillMethod = m;
}

}  // namespace ui
