#pragma once
// Fingerprints of bake inputs: 64-bit FNV-1a. They only tell "changed or not" between two runs
// of the bake on one tree, so speed matters more than strength.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace bake {

class Fingerprint {
  public:
    Fingerprint& Add(std::span<const uint8_t> bytes);
    Fingerprint& Add(std::string_view text);
    Fingerprint& Add(uint64_t value);
    // The bytes of a file, or a fixed marker when it cannot be read (so a file that disappears
    // changes the fingerprint too).
    Fingerprint& AddFile(const std::filesystem::path& file);
    uint64_t Value() const { return state_; }

  private:
    uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace bake
