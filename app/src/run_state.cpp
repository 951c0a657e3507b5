/*
 * Condenses a running program into a small record that can be saved as JSON and compared with
 * another. CurrentRunState reads the frame count and scene name, then hashes the dumped node tree
 * and the current preferences into two hex strings. Differences can therefore tell that the tree
 * or store changed, but not where.
 */
#include "app/run_state.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/node_path.h"
#include "app/node_report.h"
#include "app/program.h"
#include "engine/prefs/prefs.h"

namespace app {
namespace {

// FNV-1a, 64 bits: stable across machines and runs (std::hash is not).
class Digest {
  public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            hash_ ^= c;
            hash_ *= 1099511628211ull;
        }
        // A separator, so ("ab","c") and ("a","bc") differ.
        hash_ ^= 0xff;
        hash_ *= 1099511628211ull;
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

  private:
    // Running hash, starting at the FNV offset basis; each Add continues from it, so the order of
    // calls matters.
    uint64_t hash_ = 14695981039346656037ull;
};

std::string TreeDigest(Program& program) {
    std::vector<engine::Node*> roots;
    OpenRoots(program.GetEngine().Scenes(), roots);
    Digest d;
    // Roots are hashed in the order OpenRoots gives them, so reordering alone changes the digest.
    for (const engine::Node* root : roots) d.Add(DescribeNode(*root, -1).dump());
    return d.Hex();
}

std::string StoreDigest() {
    engine::PrefsStore& store = engine::Prefs::Current();
    Digest d;
    for (const std::string& key : store.Keys()) {
        d.Add(key);
        // The type letter keeps an int 1 ("i1") apart from a string "1" ("s1").
        switch (store.Kind(key)) {
            case engine::PrefsKind::Int: d.Add("i" + std::to_string(store.GetInt(key))); break;
            case engine::PrefsKind::Float: {
                const float f = store.GetFloat(key);
                d.Add(std::string_view("f", 1));
                // Hashes the raw bits, so even 0.0 and -0.0 differ.
                d.Add(std::string_view(reinterpret_cast<const char*>(&f), sizeof f));
                break;
            }
            case engine::PrefsKind::String: d.Add("s" + store.GetString(key)); break;
            case engine::PrefsKind::None: break;
        }
    }
    return d.Hex();
}

}  // namespace

nlohmann::ordered_json RunState::ToJson() const {
    nlohmann::ordered_json j;
    j["frame"] = frame;
    j["scene"] = scene;
    j["tree"] = tree;
    j["store"] = store;
    return j;
}

RunState RunState::FromJson(const nlohmann::json& j) {
    RunState s;
    // A non-object gives a default state; a missing key gives zero or "", but a value of the wrong
    // type throws.
    if (!j.is_object()) return s;
    s.frame = j.value("frame", uint64_t{0});
    s.scene = j.value("scene", std::string());
    s.tree = j.value("tree", std::string());
    s.store = j.value("store", std::string());
    return s;
}

// Empty means a match, and frame is not compared; differing scene and store give "scene, store".
std::string RunState::Differences(const RunState& other) const {
    std::string out;
    auto add = [&out](const char* what) { out += out.empty() ? what : std::string(", ") + what; };
    if (scene != other.scene) add("scene");
    if (tree != other.tree) add("tree");
    if (store != other.store) add("store");
    return out;
}

RunState CurrentRunState(Program& program) {
    RunState s;
    s.frame = program.FramesRun();
    s.scene = program.LogicalScene();
    s.tree = TreeDigest(program);
    s.store = StoreDigest();
    return s;
}

}  // namespace app
