/*
 * Finds where a word may be broken, using libhyphen pattern dictionaries. Hyphenation::Get turns a
 * resource path into a file, looking at the overrides first, and keeps the outcome in a registry,
 * failures included. Points then lowers the word, puts it in the dictionary's encoding, runs the
 * library and maps the marked bytes back to character positions. Changing an override drops the
 * loaded entry, so the next Get reads the new file.
 */
#include "engine/ui/hyphenation.h"

#include <hyphen.h>
#include <iconv.h>

#include <cstdlib>
#include <map>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/text/utf16.h"

namespace engine {

namespace {

// Transparent std::less<> lets both maps be searched with a string_view without building a string.
// The loaded map owns the dictionaries that Get hands out as plain pointers.
struct HyphenationRegistry {
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, std::unique_ptr<Hyphenation>, std::less<>> loaded;  // null: none
};

HyphenationRegistry& Dictionaries() {
    static HyphenationRegistry r;
    return r;
}

std::string DictionaryFile(std::string_view resourcePath) {
    HyphenationRegistry& r = Dictionaries();
    // An override is returned as it stands; whether the file can be read shows only when Get loads
    // it. An empty result means that nothing was found.
    if (auto it = r.overrides.find(resourcePath); it != r.overrides.end()) return it->second;
    auto path = BuiltinResources().Resolve(resourcePath, ResourceKind::Hyphenation);
    return path ? path->string() : std::string();
}

// Lower case for the letters the pattern files know (their patterns are all lower case).
char32_t LowerLetter(char32_t c) {
    // Each code point maps to exactly one other, so the lowered word keeps its length and Points
    // can use the same indexes for both.
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;          // À..Þ
    if (c >= 0x410 && c <= 0x42F) return c + 32;                     // А..Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;                     // Ѐ..Џ
    if (c == 0x178) return 0xFF;                                     // Ÿ
    // 0x130 and 0x138 are even, yet the next code is not their lower case, so they must stay out
    // of the pair rule.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149) {
        // In these two ranges the capitals are the odd codes, so 0x139 becomes 0x13A; in the rest
        // they are the even ones, so 0x100 becomes 0x101.
        const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddLower ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;    // Latin Extended-A pairs
    }
    return c;
}

// `utf8` in `encoding`; false when a character has no place in it.
bool ToEncoding(const std::string& utf8, const std::string& encoding, std::string& out) {
    iconv_t cd = iconv_open(encoding.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Four output bytes for each input byte and four to spare; the string is cut to the bytes
    // written at the end.
    out.assign(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* to = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) return false;
    out.resize(out.size() - outLeft);
    return true;
}

}  // namespace

// The pointer belongs to the registry and dies when SetOverride or ClearOverrides drops its entry,
// so fetch it again after either call. A failed load is stored as null, which keeps the warning
// from being repeated at each call.
const Hyphenation* Hyphenation::Get(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    HyphenationRegistry& r = Dictionaries();
    if (auto it = r.loaded.find(resourcePath); it != r.loaded.end()) return it->second.get();
    std::unique_ptr<Hyphenation> made;
    const std::string file = DictionaryFile(resourcePath);
    if (_HyphenDict* dict = file.empty() ? nullptr : hnj_hyphen_load(file.c_str())) {
        made.reset(new Hyphenation());
        made->dict_ = dict;
        made->encoding_ = dict->cset[0] ? dict->cset : "ISO8859-1";
    } else {
        Log::Warning("Text: no hyphenation dictionary \"" + std::string(resourcePath) + "\"" +
                     (file.empty() ? std::string() : " (" + file + " cannot be read)"));
    }
    return r.loaded.emplace(std::string(resourcePath), std::move(made)).first->second.get();
}

void Hyphenation::SetOverride(std::string resourcePath, std::string filePath) {
    // Must come before the next statement, which moves resourcePath away.
    Dictionaries().loaded.erase(resourcePath);
    Dictionaries().overrides[std::move(resourcePath)] = std::move(filePath);
}

void Hyphenation::ClearOverrides() {
    HyphenationRegistry& r = Dictionaries();
    // Only overridden paths are unloaded; other dictionaries, and pointers to them, stay valid.
    // The overrides are cleared last because they name what to unload.
    for (const auto& [path, file] : r.overrides) r.loaded.erase(path);
    r.overrides.clear();
}

Hyphenation::~Hyphenation() {
    if (dict_) hnj_hyphen_free(dict_);
}

// Appends to `points` without clearing it. Each value is the number of characters before the
// break, so a break after the third character gives 3. A word that the encoding cannot hold adds
// nothing.
void Hyphenation::Points(std::u32string_view word, std::vector<size_t>& points) const {
    if (word.size() < 2) return;
    const bool utf8 = encoding_ == "UTF-8";
    // The word in the file's encoding, and where each character's last byte is in it.
    std::u32string lowerCodes(word);
    for (char32_t& c : lowerCodes) c = LowerLetter(c);
    const std::string lowered = CodePointsToUtf8(lowerCodes);
    std::string encoded;
    std::vector<size_t> lastByte;
    if (utf8)
        for (size_t i = 0, end = 0; i < lowerCodes.size(); ++i) {
            // A two-byte letter followed by a one-byte letter gives lastByte = {1, 2}.
            end += CodePointsToUtf8(std::u32string_view(lowerCodes).substr(i, 1)).size();
            lastByte.push_back(end - 1);
        }
    if (utf8) {
        encoded = lowered;
    } else {
        // Outside UTF-8 one byte must stand for one character, or byte and character indexes would
        // drift apart; a word of any other length is given up.
        if (!ToEncoding(lowered, encoding_, encoded) || encoded.size() != word.size()) return;
        for (size_t i = 0; i < word.size(); ++i) lastByte.push_back(i);
    }
    // libhyphen asks for the word's length plus 5 here.
    std::vector<char> hyphens(encoded.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    // Two letters at least on either side of a break; the files may ask for more.
    if (hnj_hyphen_hyphenate3(dict_, encoded.data(), static_cast<int>(encoded.size()), hyphens.data(),
                              nullptr, &rep, &pos, &cut, 2, 2, 2, 2) == 0) {
        for (size_t i = 0; i + 1 < word.size(); ++i) {
            const size_t b = lastByte[i];
            // Odd: a break after this character. A break that changes the letters (the
            // old German "Schiffahrt" -> "Schiff-fahrt") is left out.
            if ((hyphens[b] - '0') % 2 == 1 && !(rep && rep[b])) points.push_back(i + 1);
        }
    }
    // The library allocates these arrays and the caller frees them, also when the call failed.
    // They may still be null, which free() accepts but the loop over rep does not.
    if (rep) {
        for (size_t i = 0; i < encoded.size(); ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
}

}  // namespace engine
