/*
 * Reads the bake settings file into a BakeConfig and checks its shape key by key. LoadBakeConfig
 * walks the top-level keys once, while a Reader does the repeated checks of strings, asset paths
 * and recipe selections and puts the file's name before its messages. Once the document has
 * parsed, a problem is recorded and the walk goes on, so one run reports as much as it can. The
 * config is handed out only if nothing was added to the shared error list. MatchesAny is the name
 * filter the planner applies to the patterns read here.
 */
#include "bake_config.h"

#include <fnmatch.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/resource_path.h"
#include "scene_records.h"

namespace bake {
namespace {

using Json = nlohmann::json;

// Holds a reference to the caller's error list, so the list must outlive it. Its checks return
// false only after recording a message, so a caller just has to drop the value.
class Reader {
  public:
    Reader(std::string label, std::vector<std::string>& errors) : label_(std::move(label)), errors_(errors) {}

    void Error(const std::string& what) { errors_.push_back(label_ + ": " + what); }
    // The list may already hold messages from elsewhere, so failure means growth since Start, not
    // a non-empty list. With 2 messages at Start, a third makes this true.
    bool Failed() const { return failed_ < errors_.size(); }
    void Start() { failed_ = errors_.size(); }

    bool String(const Json& j, const std::string& where, std::string& out) {
        if (!j.is_string()) {
            Error(where + " must be a string");
            return false;
        }
        out = j.get<std::string>();
        return true;
    }

    // A path inside the assets folder.
    bool AssetPath(const Json& j, const std::string& where, std::string& out) {
        // `out` is already overwritten when the path is refused below, so the value must not be
        // used after false.
        if (!String(j, where, out)) return false;
        const std::string why = engine::CheckResourcePath(out);
        if (!why.empty()) {
            Error(where + " \"" + out + "\" is not a path inside the assets folder (" + why + ")");
            return false;
        }
        return true;
    }

    // Stops at the first entry that is not a string; the entries before it stay in `out`.
    bool Names(const Json& j, const std::string& where, std::vector<std::string>& out) {
        if (!j.is_array()) {
            Error(where + " must be an array of name patterns");
            return false;
        }
        for (const Json& n : j) {
            std::string s;
            if (!String(n, where + " entry", s)) return false;
            out.push_back(s);
        }
        return true;
    }

    // Takes both spellings of a selection. A bare string sets only the file and leaves `names`
    // empty, which selects every recipe of it.
    bool Selection(const Json& j, const std::string& where, RecipeSelection& out) {
        if (j.is_string()) return AssetPath(j, where, out.file);
        if (!j.is_object()) {
            Error(where + " must be a recipe file or {\"file\", \"names\"}");
            return false;
        }
        bool ok = true;
        // Texture rules pass their whole object here, so "folder" is let through without being
        // read. An "ownPages" that is not a boolean ends up as an unknown key.
        for (auto it = j.begin(); it != j.end(); ++it) {
            // `&& ok` stands last so that the check runs, and reports, even after an earlier key
            // has failed.
            if (it.key() == "file")
                ok = AssetPath(*it, where + " \"file\"", out.file) && ok;
            else if (it.key() == "names")
                ok = Names(*it, where + " \"names\"", out.names) && ok;
            else if (it.key() == "ownPages" && it->is_boolean())
                out.ownPages = it->get<bool>();
            else if (it.key() != "folder") {
                Error(where + ": unknown key '" + it.key() + "'");
                ok = false;
            }
        }
        // Skipped after another failure, so a refused "file" is not also reported as absent.
        if (out.file.empty() && ok) {
            Error(where + " needs a \"file\"");
            ok = false;
        }
        return ok;
    }

  private:
    std::string label_;
    std::vector<std::string>& errors_;
    size_t failed_ = 0;
};

}  // namespace

// The flags are 0, so '*' also matches '/' and a leading dot. The whole name must match and case
// counts: "bg_*" takes "bg_consent" but not "BG_consent".
bool MatchesAny(const std::vector<std::string>& globs, const std::string& name) {
    if (globs.empty()) return true;
    for (const auto& g : globs)
        if (fnmatch(g.c_str(), name.c_str(), 0) == 0) return true;
    return false;
}

std::optional<BakeConfig> LoadBakeConfig(const std::filesystem::path& file,
                                         std::vector<std::string>& errors) {
    const std::string label = file.filename().string();
    Reader r(label, errors);
    r.Start();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.Error("cannot be read (" + file.string() + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parses with no callback, without exceptions and with comments allowed. Text that is not
    // valid JSON gives a discarded value, which is no object and so gets the message below.
    const Json doc = Json::parse(text.str(), nullptr, false, true);
    if (!doc.is_object()) {
        r.Error("is not a JSON object");
        return std::nullopt;
    }
    BakeConfig config;
    bool haveKey = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        if (key == "cipherKey") {
            haveKey = r.String(v, "\"cipherKey\"", config.cipherKey);
        } else if (key == "atlasPage") {
            if (!v.is_object()) {
                r.Error("\"atlasPage\" must be an object");
                continue;
            }
            for (auto p = v.begin(); p != v.end(); ++p) {
                // Name and type are tested together, so 2.5 or "2048" is refused just like an
                // unknown name.
                if ((p.key() != "maxSize" && p.key() != "padding") || !p->is_number_integer()) {
                    r.Error("\"atlasPage\": bad entry '" + p.key() + "'");
                    continue;
                }
                (p.key() == "maxSize" ? config.pageMaxSize : config.padding) = p->get<int>();
            }
            // Checked after the loop, so a default stands in for an entry left out. Both ends are
            // allowed: 64 and 8192 pass, 63 and 8193 do not.
            if (config.pageMaxSize < 64 || config.pageMaxSize > 8192)
                r.Error("\"atlasPage\" maxSize must be 64 to 8192");
            if (config.padding < 0 || config.padding > 16)
                r.Error("\"atlasPage\" padding must be 0 to 16");
        } else if (key == "atlases") {
            if (!v.is_object()) {
                r.Error("\"atlases\" must be an object of atlas groups");
                continue;
            }
            for (auto g = v.begin(); g != v.end(); ++g) {
                const std::string where = "atlas group '" + g.key() + "'";
                // A bad group name does not stop the reading of its selections, so their errors
                // show in the same run.
                if (!IsGroupName(g.key()))
                    r.Error(where + ": a group is lower-case letters, digits and '_'");
                if (!g->is_array()) {
                    r.Error(where + " must be an array of recipe files");
                    continue;
                }
                // Creates the group even for an empty array, so the planner still makes an atlas
                // entry for it.
                auto& list = config.atlases[g.key()];
                for (const Json& s : *g) {
                    RecipeSelection sel;
                    if (r.Selection(s, where, sel)) list.push_back(std::move(sel));
                }
            }
        } else if (key == "textures") {
            if (!v.is_array()) {
                r.Error("\"textures\" must be an array of rules");
                continue;
            }
            for (const Json& t : v) {
                TextureRule rule;
                // `contains` must come first: [] on a const object needs the key to be present.
                if (!t.is_object() || !t.contains("folder")) {
                    r.Error("a \"textures\" rule needs a \"folder\"");
                    continue;
                }
                // The folder is read first because it names the rule in the messages of Selection,
                // which then reads the same object.
                if (!r.AssetPath(t["folder"], "texture \"folder\"", rule.folder)) continue;
                if (r.Selection(t, "texture rule '" + rule.folder + "'", rule.recipes))
                    config.textures.push_back(std::move(rule));
            }
        } else if (key == "resourceLayouts") {
            if (!v.is_object()) {
                r.Error("\"resourceLayouts\" must map a Resources folder to an assets folder");
                continue;
            }
            for (auto m = v.begin(); m != v.end(); ++m) {
                std::string target;
                if (!engine::CheckResourcePath(m.key()).empty())
                    r.Error("\"resourceLayouts\": bad Resources folder '" + m.key() + "'");
                else if (r.AssetPath(*m, "\"resourceLayouts\" '" + m.key() + "'", target))
                    config.resourceLayouts[m.key()] = target;
            }
        } else if (key == "fonts") {
            if (!v.is_object()) {
                r.Error("\"fonts\" must be an object");
                continue;
            }
            for (auto f = v.begin(); f != v.end(); ++f) {
                FontEntry desc;
                const std::string where = "font '" + f.key() + "'";
                // The name becomes a file name directly in the Font folder, so a '/' is refused
                // besides what CheckResourcePath rejects.
                if (!engine::CheckResourcePath(f.key()).empty() ||
                    f.key().find('/') != std::string::npos) {
                    r.Error(where + ": a font name is one path segment");
                    continue;
                }
                if (!f->is_object() || !f->contains("file")) {
                    r.Error(where + " needs a \"file\"");
                    continue;
                }
                // Checked as a plain string, not with AssetPath, because an absolute system path
                // must pass here.
                if (!r.String((*f)["file"], where + " \"file\"", desc.file)) continue;
                if (f->contains("family") && !r.String((*f)["family"], where + " \"family\"", desc.family))
                    continue;
                config.fonts[f.key()] = desc;
            }
        } else if (key == "hyphenation") {
            if (!v.is_object()) {
                r.Error("\"hyphenation\" must be an object");
                continue;
            }
            for (auto h = v.begin(); h != v.end(); ++h) {
                const std::string where = "hyphenation '" + h.key() + "'";
                if (!engine::CheckResourcePath(h.key()).empty() || h.key().find('/') != std::string::npos) {
                    r.Error(where + ": a dictionary name is one path segment");
                    continue;
                }
                std::string file;
                // Whether the file exists and ends in .dic is checked later, by the planner.
                if (r.String(*h, where, file)) config.hyphenation[h.key()] = file;
            }
        } else if (key == "templates" || key == "texts" || key == "info" || key == "sound" ||
                   key == "scenes" || key == "rigs") {
            // Picks the member to fill. The last case stands for "scenes", the one key of this
            // branch not tested before it.
            std::string& target = key == "templates" ? config.templates
                                  : key == "texts"   ? config.texts
                                  : key == "info"    ? config.info
                                  : key == "sound"   ? config.sound
                                  : key == "rigs"    ? config.rigs
                                                     : config.scenes;
            // The result can be ignored: a refused path has been recorded, and Failed below then
            // discards the whole config.
            r.AssetPath(v, "\"" + key + "\"", target);
        } else if (key != "about") {
            // "about" is accepted without being read. Any other name is an error, so a misspelt
            // key cannot quietly leave a default in place.
            r.Error("unknown key '" + key + "'");
        }
    }
    // A "cipherKey" of the wrong type gets this message as well as the one about its type.
    if (!haveKey) r.Error("needs the \"cipherKey\" of the scene records");
    if (r.Failed()) return std::nullopt;
    return config;
}

}  // namespace bake
