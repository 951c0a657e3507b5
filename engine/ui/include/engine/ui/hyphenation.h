#pragma once
// Hyphenation dictionaries for interface texts: libhyphen's pattern files
// (the ones LibreOffice uses), found by resource path ("Hyphen/German").
//
// By default a path is looked up in the built-in resources
// (Resources/Hyphen/<name>.dic, copied there by the bake); an override maps
// one path to a file. A dictionary is loaded on first use and kept for the
// run; a path with no readable file logs once and hyphenates nothing.
//
// The pattern files come in their own 8-bit or UTF-8 encodings (the first
// line names it); words are lowered and converted here, so callers pass
// code points.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace engine {

class Hyphenation {
  public:
    // The dictionary of a resource path; nullptr for an empty path or one with no dictionary.
    static const Hyphenation* Get(std::string_view resourcePath);
    static void SetOverride(std::string resourcePath, std::string filePath);
    static void ClearOverrides();

    ~Hyphenation();

    // Adds to `points` each i (0 < i < word.size()) where `word` (letters of one word, any
    // case) may be hyphenated before word[i], in increasing order.
    void Points(std::u32string_view word, std::vector<size_t>& points) const;

  private:
    Hyphenation() = default;
    _HyphenDict* dict_ = nullptr;
    std::string encoding_;  // of the pattern file: "UTF-8", "ISO8859-1", "KOI8-R", ...
};

}  // namespace engine
