/*
 * Turns the font entries of the bake config into source paths with a face index. ResolveFonts
 * settles the path and extension of an entry, then asks FaceIndexOf, which searches the file with
 * FreeType for the configured family. A bad entry is reported and passed over so that one run
 * shows the faults of all fonts, but a single error makes the whole result nullopt.
 */
#include "font_files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake {

std::optional<int> FaceIndexOf(const std::filesystem::path& file, const std::string& family,
                               std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType cannot start";
        return std::nullopt;
    }
    std::optional<int> found;
    FT_Face face = nullptr;
    // Index -1 asks FreeType only for the face count; the face it hands back must still be
    // released before `face` is reused.
    if (FT_New_Face(library, file.c_str(), -1, &face) != 0) {
        error = "the font file " + file.string() + " cannot be opened";
    } else {
        const long faces = face->num_faces;
        FT_Done_Face(face);
        for (long i = 0; i < faces && !found; ++i) {
            if (FT_New_Face(library, file.c_str(), i, &face) != 0) continue;
            // FreeType may leave family_name null, hence the test before comparing. An empty
            // family takes the first face that loads.
            if (family.empty() || (face->family_name && family == face->family_name))
                found = static_cast<int>(i);
            FT_Done_Face(face);
        }
        if (!found) error = "the font file " + file.string() + " has no face of family \"" + family + "\"";
    }
    FT_Done_FreeType(library);
    return found;
}

std::optional<std::vector<FontFile>> ResolveFonts(const BakeConfig& config,
                                                  const std::filesystem::path& assetsFolder,
                                                  std::vector<std::string>& errors) {
    // The caller's list may already hold errors, so only growth from here counts as failure.
    const size_t before = errors.size();
    std::vector<FontFile> fonts;
    for (const auto& [name, desc] : config.fonts) {
        FontFile f;
        f.name = name;
        f.source = std::filesystem::path(desc.file).is_absolute() ? std::filesystem::path(desc.file)
                                                                   : assetsFolder / desc.file;
        f.extension = f.source.extension().string();
        if (f.extension != ".ttf" && f.extension != ".otf" && f.extension != ".ttc") {
            errors.push_back("bake.json: font '" + name + "': " + f.source.string() +
                             " is not a .ttf, .otf or .ttc file");
            continue;
        }
        std::string error;
        const auto face = FaceIndexOf(f.source, desc.family, error);
        if (!face) {
            errors.push_back("bake.json: font '" + name + "': " + error);
            continue;
        }
        f.face = *face;
        fonts.push_back(std::move(f));
    }
    if (errors.size() != before) return std::nullopt;
    return fonts;
}

}  // namespace bake
