#pragma once
// Every bundle file starts with a prefix that readers skip without reading
// it. Its length is fixed by the file's name: for a file name of L characters
// (UTF-16 code units; ASCII names: bytes) it is
//     L + 4 * ceil(8 * (floor(L / 4) + 1) / 3)
// which is L plus the length of the name enciphered with the game's text
// cipher (UTF-16LE, DES-CBC with PKCS#7 padding, Base64). "mainatlas.ab"
// gives 12 + 44 = 56 bytes. The bytes themselves are the baker's choice.
#include <cstddef>
#include <string_view>

namespace engine {

// The prefix length for a file name of `nameLength` characters.
constexpr size_t BundlePrefixLength(size_t nameLength) {
    const size_t cipherBytes = 8 * (nameLength / 4 + 1);
    return nameLength + 4 * ((cipherBytes + 2) / 3);
}

// The file name of a bundle path: the part after the last '/'
// ("Atlas/mainatlas.ab" -> "mainatlas.ab").
std::string_view BundleFileName(std::string_view bundlePath);

// The length of `fileName` in UTF-16 code units, counted from its UTF-8.
size_t Utf16Length(std::string_view utf8);

// The prefix length of the file at `bundlePath` (its file name counted in
// UTF-16 code units).
size_t BundlePrefixLengthOf(std::string_view bundlePath);

}  // namespace engine
