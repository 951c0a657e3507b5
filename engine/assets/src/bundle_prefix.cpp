/*
 * Derives a bundle's prefix length from its file name, measured in UTF-16 units; folders do not
 * count.
 */
#include "engine/assets/bundle_prefix.h"

namespace engine {

std::string_view BundleFileName(std::string_view bundlePath) {
    const size_t slash = bundlePath.rfind('/');
    return slash == std::string_view::npos ? bundlePath : bundlePath.substr(slash + 1);
}

// "aé" is three bytes but two units. The input is taken to be valid UTF-8.
size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences need a surrogate pair
    }
    return units;
}

size_t BundlePrefixLengthOf(std::string_view bundlePath) {
    return BundlePrefixLength(Utf16Length(BundleFileName(bundlePath)));
}

}  // namespace engine
