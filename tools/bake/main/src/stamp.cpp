/*
 * Remembers a 64-bit fingerprint for each unit and mirrors the map to a JSON file. Load comes
 * first, since it discards whatever is in memory; IsCurrent then answers from the map, Set updates
 * it, and nothing reaches the disk until Save.
 */
#include "stamp.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {

void StampFile::Load() {
    stamps_.clear();
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) return;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) continue;
        const std::string hex = it->get<std::string>();
        // Sixteen hex digits fill 64 bits exactly, so the value cannot overflow. An entry that
        // makes stoull throw is left out, and its unit counts as not made.
        if (hex.size() != 16) continue;
        try {
            stamps_[it.key()] = std::stoull(hex, nullptr, 16);
        } catch (...) {
        }
    }
}

bool StampFile::IsCurrent(const std::string& unit, uint64_t fingerprint,
                          const std::vector<std::filesystem::path>& outputs) const {
    auto it = stamps_.find(unit);
    if (it == stamps_.end() || it->second != fingerprint) return false;
    std::error_code ec;
    for (const auto& out : outputs)
        if (!std::filesystem::exists(out, ec)) return false;
    return true;
}

void StampFile::Set(const std::string& unit, uint64_t fingerprint) { stamps_[unit] = fingerprint; }

void StampFile::KeepOnly(const std::vector<std::string>& units) {
    std::map<std::string, uint64_t> kept;
    for (const auto& u : units)
        if (auto it = stamps_.find(u); it != stamps_.end()) kept.insert(*it);
    stamps_ = std::move(kept);
}

bool StampFile::Save() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [unit, value] : stamps_) {
        char hex[17];
        // Zero padding keeps the length that Load insists on: 255 is written as 00000000000000ff.
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
        doc[unit] = hex;
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        // The enclosing block destroys the stream before the rename, because Windows does not
        // rename a file that is still open this way.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << doc.dump(2) << "\n";
        if (!out) return false;
    }
    std::filesystem::rename(temp, file_, ec);
    return !ec;
}

}  // namespace bake
