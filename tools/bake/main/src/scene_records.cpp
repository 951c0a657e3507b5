/*
 * Parses the JSON scene list into records, and writes records out as lines of enciphered bundle
 * paths. LoadSceneRecords carries on after a bad record to gather further problems in one pass,
 * but yields records only when it added no error. WriteSceneInfor therefore checks nothing about
 * its input except that each path enciphers. Scenes and groups keep the order in which the source
 * lists them.
 */
#include "scene_records.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {

std::string AtlasBundlePath(const std::string& group) { return "Atlas/" + group + "atlas.ab"; }
std::string TemplateBundlePath(const std::string& group) {
    return "Prefabs/" + group + "prefabs.ab";
}

// The ranges are spelled out so that the locale plays no part: "bg_1" passes, "Main" fails at its
// first letter, and an empty name fails.
bool IsGroupName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::optional<std::vector<SceneRecord>> LoadSceneRecords(const std::filesystem::path& file,
                                                         std::vector<std::string>& errors) {
    const std::string label = file.filename().string();
    // The caller's list may already hold messages from elsewhere, so success is judged by whether
    // it grew during this call.
    const size_t before = errors.size();
    auto error = [&](const std::string& what) { errors.push_back(label + ": " + what); };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error("cannot be read (" + file.string() + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The flags turn exceptions off and allow comments in the JSON. Malformed text gives a
    // discarded value, which is not an object and so fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!doc.is_object() || !doc.contains("records") || !doc["records"].is_array()) {
        error("needs {\"records\": [...]}");
        return std::nullopt;
    }
    std::vector<SceneRecord> records;
    std::set<std::string> seen;
    for (const auto& r : doc["records"]) {
        SceneRecord record;
        if (!r.is_object() || !r.contains("scene") || !r["scene"].is_string()) {
            error("a record needs a \"scene\" name");
            continue;
        }
        record.scene = r["scene"].get<std::string>();
        const std::string where = "scene '" + record.scene + "'";
        if (record.scene.empty() || record.scene.find_first_of(" \t\r\n") != std::string::npos)
            error(where + ": a scene name is one word");
        // A repeated scene is still read to the end, so mistakes in its groups are reported in the
        // same run.
        if (!seen.insert(record.scene).second) error(where + " is listed twice");
        for (auto it = r.begin(); it != r.end(); ++it) {
            if (it.key() == "scene") continue;
            if (it.key() != "atlases" && it.key() != "templates") {
                error(where + ": unknown key '" + it.key() + "'");
                continue;
            }
            auto& list = it.key() == "atlases" ? record.atlases : record.templates;
            if (!it->is_array()) {
                error(where + ": \"" + it.key() + "\" must be an array of groups");
                continue;
            }
            for (const auto& g : *it) {
                if (!g.is_string() || !IsGroupName(g.get<std::string>())) {
                    error(where + ": \"" + it.key() + "\" holds " + g.dump() +
                          ", not a lower-case group name");
                    continue;
                }
                const std::string group = g.get<std::string>();
                bool repeated = false;
                // The scan covers one list only: a group may stand in both "atlases" and
                // "templates", as "common" can, but not twice in either.
                for (const auto& x : list) repeated = repeated || x == group;
                if (repeated)
                    error(where + ": group '" + group + "' is listed twice");
                else
                    list.push_back(group);
            }
        }
        records.push_back(std::move(record));
    }
    if (errors.size() != before) return std::nullopt;
    return records;
}

std::optional<std::string> WriteSceneInfor(const std::vector<SceneRecord>& records,
                                           const TextCipher& cipher) {
    std::string out;
    for (const SceneRecord& r : records) {
        out += r.scene;
        std::vector<std::string> paths;
        for (const auto& g : r.atlases) paths.push_back(AtlasBundlePath(g));
        for (const auto& g : r.templates) paths.push_back(TemplateBundlePath(g));
        for (const auto& p : paths) {
            auto sealed = cipher.Encrypt(p);
            // One path that fails drops the whole text, so no caller receives a line with a bundle
            // left out.
            if (!sealed) return std::nullopt;
            out += " " + *sealed;
        }
        out += "\n";
    }
    return out;
}

}  // namespace bake
