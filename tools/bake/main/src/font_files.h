#pragma once
// The fonts of the built-in resources: Resources/Font/<name>.<ext of the source> copied from a
// system font file. A font collection (.ttc) holds several faces; the face to use is the one
// whose family name the bake config gives, and its index is written beside the copy as
// Resources/Font/<name>.face (one decimal number and a line feed). Without a .face file the
// font's face 0 is meant.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake_config.h"

namespace bake {

struct FontFile {
    std::string name;                // "Japanese"
    std::filesystem::path source;    // the system file
    int face = 0;                    // index inside the file
    std::string extension;           // ".ttc"
};

// Finds the face of every configured font; errors name the font and the file.
std::optional<std::vector<FontFile>> ResolveFonts(const BakeConfig& config,
                                                  const std::filesystem::path& assetsFolder,
                                                  std::vector<std::string>& errors);

// The index of the face of `family` in `file` (face 0 for an empty family); nullopt with a
// sentence in `error` when the file does not open or holds no such face.
std::optional<int> FaceIndexOf(const std::filesystem::path& file, const std::string& family,
                               std::string& error);

}  // namespace bake
