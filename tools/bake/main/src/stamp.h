#pragma once
// The stamp file of an output tree: for each unit of the bake (an atlas bundle, a template
// bundle, the texts, ...) the fingerprint of every input it was made from. A unit whose
// fingerprint is unchanged and whose outputs still exist is not made again.
//
// The file is JSON, {"unit": "16 hex digits", ...}, keys sorted, so it is the same bytes for
// the same inputs. A missing or damaged stamp file simply means "redo everything".
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

class StampFile {
  public:
    explicit StampFile(std::filesystem::path file) : file_(std::move(file)) {}

    void Load();
    // True when `unit` was last made from `fingerprint` and every one of `outputs` exists.
    bool IsCurrent(const std::string& unit, uint64_t fingerprint,
                   const std::vector<std::filesystem::path>& outputs) const;
    void Set(const std::string& unit, uint64_t fingerprint);
    // Forgets units that this run did not set (their outputs are no longer made).
    void KeepOnly(const std::vector<std::string>& units);
    // Written through a temporary file; false when it cannot be written.
    bool Save() const;

    const std::filesystem::path& Path() const { return file_; }

  private:
    std::filesystem::path file_;
    std::map<std::string, uint64_t> stamps_;
};

}  // namespace bake
