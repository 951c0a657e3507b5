/*
 * Builds the BakePlan from the assets folder and checks it, leaving the writing to others.
 * PlanBake makes one Planner, whose Run loads the settings and then plans art, templates, texts,
 * info files, rigs and sounds. Art comes before the checks of scene records and templates because
 * PlanArt fills the maps that tell which atlas group holds which sprite, and those checks look
 * names up there. Once the settings are read, a failing part adds to the shared error list and the
 * rest still runs. The plan may then be incomplete, so it is fit for writing only when no error
 * was reported.
 */
#include "bake_plan.h"

#include <algorithm>
#include <map>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/bake/main/info_files.h"
#include "engine/anim/skeleton_data.h"
#include "tools/bake/sound/bake.h"
#include "tools/bake/sound/recipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Changes ASCII letters only, so the result does not depend on the locale; other bytes, such as
// those of UTF-8 letters, pass unchanged.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// For a single Run, which moves plan_ out at its end. The error and warning lists belong to the
// caller and must outlive the Planner.
class Planner {
  public:
    Planner(const fs::path& assets, std::vector<std::string>& errors,
            std::vector<std::string>& warnings)
        : errors_(errors), warnings_(warnings) {
        plan_.assets = assets;
    }

    BakePlan Run(bool checkSounds) {
        auto config = LoadBakeConfig(plan_.assets / "bake.json", errors_);
        // The one early end of the run: without settings the other sources cannot be located. The
        // plan returned holds just the assets folder.
        if (!config) return std::move(plan_);
        plan_.config = *config;
        std::string why;
        // With a refused key the cipher stays empty and `why` holds the reason. Planning goes on
        // to find further errors, while the recorded error keeps the plan from the writer, which
        // dereferences the cipher.
        plan_.cipher = TextCipher::FromKey(plan_.config.cipherKey, &why);
        if (!plan_.cipher) errors_.push_back("bake.json: " + why);

        // If the records do not load, the list stays empty and the record checks have nothing to
        // go through. Each template group then also gets the warning that no scene record loads
        // it.
        if (auto records = LoadSceneRecords(plan_.assets / plan_.config.scenes, errors_))
            plan_.records = std::move(*records);
        PlanArt();
        CheckRecords();
        CheckSceneSprites();
        {
            TemplateChecker checker;
            PlanTemplates(checker);
            PlanResourceLayouts(checker);
        }
        PlanTexts();
        PlanInfo();
        PlanRigs();
        PlanSounds(checkSounds);
        // The move is needed because plan_ is a member, not a local; a plain return would copy the
        // whole plan.
        return std::move(plan_);
    }

  private:
    // --- art ---------------------------------------------------------------------------------
    const std::vector<art::Recipe>* Recipes(const std::string& file) {
        // Each recipe file is loaded once and the outcome kept, a failure too, so a broken file
        // named by five selections gives one error instead of five. The returned pointer stays
        // valid while other files are added, because the entries of a std::map do not move.
        auto it = recipes_.find(file);
        if (it != recipes_.end()) return it->second ? &*it->second : nullptr;
        std::string error;
        auto loaded = art::LoadRecipes((plan_.assets / file).string(), &error);
        if (!loaded) {
            errors_.push_back(error);
            recipesFailed_ = true;
        }
        // Set to the path as written in bake.json, which is what later messages show and what the
        // texture rules use to mark a recipe as taken.
        if (loaded)
            for (auto& r : *loaded) r.source = file;
        auto& slot = recipes_[file];
        slot = std::move(loaded);
        return slot ? &*slot : nullptr;
    }

    // The recipes of a selection that `taken` does not hold (those go elsewhere).
    std::vector<art::Recipe> Select(const RecipeSelection& sel, const std::string& where,
                                    const std::set<std::pair<std::string, std::string>>* taken) {
        // The result holds copies, so a caller may move recipes out of it without harming the
        // cached list that another selection may need.
        std::vector<art::Recipe> out;
        const auto* recipes = Recipes(sel.file);
        if (!recipes) return out;
        // Every pattern must match something by itself, so a misspelt one is reported even when
        // its neighbours match. This looks at the whole file before `taken` is applied: a pattern
        // whose recipes all went to texture rules is no error.
        for (const std::string& glob : sel.names) {
            bool any = false;
            for (const auto& r : *recipes) any = any || MatchesAny({glob}, r.name);
            if (!any)
                errors_.push_back("bake.json: " + where + ": \"" + glob + "\" matches no recipe of " +
                                  sel.file);
        }
        for (const auto& r : *recipes) {
            if (!MatchesAny(sel.names, r.name)) continue;
            // The key is file and name together, since two files may each hold a recipe of the
            // same name.
            if (taken && taken->count({sel.file, r.name})) continue;
            out.push_back(r);
        }
        return out;
    }

    // Texture rules must come first: they fill `taken`, and the atlas selections then leave those
    // recipes out. If a file holds "bg_1" and "bg_consent" and a texture rule takes "bg_[0-9]*",
    // an atlas that names the whole file gets only "bg_consent".
    void PlanArt() {
        std::set<std::pair<std::string, std::string>> taken;
        std::set<std::string> paths;
        for (const TextureRule& rule : plan_.config.textures) {
            for (art::Recipe& r : Select(rule.recipes, "texture rule '" + rule.folder + "'", nullptr)) {
                const std::string path = rule.folder + "/" + r.name;
                // Two files with a recipe of the same name, or two rules that match one recipe,
                // can lead to the same path in one folder. The first is kept and the second
                // reported.
                if (!paths.insert(path).second) {
                    errors_.push_back(r.source + ": recipe '" + r.name + "': the texture " + path +
                                      " is made twice");
                    continue;
                }
                // Must stand before the push below, which moves `r` and with it the name.
                taken.insert({rule.recipes.file, r.name});
                texturePaths_.insert(path);
                plan_.textures.push_back({path, std::move(r)});
            }
        }
        for (const auto& [group, selections] : plan_.config.atlases) {
            AtlasGroup atlas{group, {}, {}};
            std::map<std::string, std::string> from;  // sprite -> file
            for (const RecipeSelection& sel : selections) {
                for (art::Recipe& r : Select(sel, "atlas group '" + group + "'", &taken)) {
                    // A recipe with a page of its own is entered in neither `from` nor
                    // spriteGroups_, so a reference does not find it as a sprite. Its name is
                    // compared only with the other such pages of the group.
                    if (sel.ownPages) {
                        const bool twice = std::any_of(atlas.pages.begin(), atlas.pages.end(),
                                                       [&](const art::Recipe& p) { return p.name == r.name; });
                        if (twice)
                            errors_.push_back(r.source + ": recipe '" + r.name + "': atlas group '" +
                                              group + "' already has a texture '" + r.name + "'");
                        else
                            atlas.pages.push_back(std::move(r));
                        continue;
                    }
                    // emplace leaves an existing entry alone, so on a clash `it->second` is the
                    // file that had the name first.
                    auto [it, fresh] = from.emplace(r.name, r.source);
                    if (!fresh) {
                        errors_.push_back(r.source + ": recipe '" + r.name + "': atlas group '" +
                                          group + "' already has a sprite '" + r.name +
                                          "' from " + it->second);
                        continue;
                    }
                    // Must come before the next line moves `r`. One sprite name can be in several
                    // groups, and Resolve lists them all in its message.
                    spriteGroups_[r.name].push_back(group);
                    atlas.sprites.push_back(std::move(r));
                }
            }
            // Entered even when the group has no sprites, so a scene record that names an empty
            // group is still accepted.
            groupSprites_[group] = std::move(from);
            plan_.atlases.push_back(std::move(atlas));
        }
    }

    // --- scene records -----------------------------------------------------------------------
    const SceneRecord* Common() const {
        // The first record with the common name is used. Without one the result is null, and
        // callers go on with no common atlases.
        for (const auto& r : plan_.records)
            if (r.scene == kCommonRecord) return &r;
        return nullptr;
    }

    // With the error code, a path that is absent or cannot be read gives false instead of an
    // exception.
    bool TemplateFolderExists(const std::string& group) const {
        std::error_code ec;
        return fs::is_directory(plan_.assets / plan_.config.templates / group, ec);
    }

    void CheckRecords() {
        const std::string label = fs::path(plan_.config.scenes).filename().string();
        for (const SceneRecord& r : plan_.records) {
            const std::string where = label + ": scene '" + r.scene + "'";
            for (const auto& g : r.atlases)
                if (!groupSprites_.count(g))
                    errors_.push_back(where + ": atlas group '" + g +
                                      "' is not an atlas of bake.json");
            if (r.templates.empty())
                errors_.push_back(where + ": the record names no node-template bundle");
            // Looks for the folder on disk because this check runs before PlanTemplates, when
            // plan_.templates is still empty.
            for (const auto& g : r.templates)
                if (!TemplateFolderExists(g))
                    errors_.push_back(where + ": node-template bundle '" + g + "' has no folder " +
                                      plan_.config.templates + "/" + g);
        }
    }

    // The atlas groups loaded while scene `record` is open (the common ones first).
    std::vector<std::string> LoadedAtlases(const SceneRecord& record) const {
        // Keeps the order of first mention and drops repeats, so a group named by both the common
        // record and a scene does not seem to clash with itself in CheckSceneSprites. A common
        // list of "common" and a scene list of "common", "start" give "common", "start".
        std::vector<std::string> groups;
        auto add = [&](const std::string& g) {
            if (std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
        };
        if (const SceneRecord* common = Common())
            for (const auto& g : common->atlases) add(g);
        if (record.scene != kCommonRecord)
            for (const auto& g : record.atlases) add(g);
        return groups;
    }

    // Two atlases loaded together must not share a bare sprite name: the lookup by bare name
    // would always find the first and shadow the other.
    void CheckSceneSprites() {
        const std::string label = fs::path(plan_.config.scenes).filename().string();
        for (const SceneRecord& r : plan_.records) {
            // A new map for each record: the same sprite name in two groups is allowed as long as
            // no scene loads both.
            std::map<std::string, std::string> owner;  // sprite -> group
            for (const auto& g : LoadedAtlases(r)) {
                auto it = groupSprites_.find(g);
                // A group without an entry is no atlas of bake.json, which CheckRecords has
                // already reported.
                if (it == groupSprites_.end()) continue;
                for (const auto& [sprite, file] : it->second) {
                    // The first group loaded stays the owner. If "start" and then "shop" both hold
                    // "btn_ok", the error names "start" first and "shop" as the second.
                    auto [o, fresh] = owner.emplace(sprite, g);
                    if (!fresh)
                        errors_.push_back(label + ": scene '" + r.scene + "': sprite '" + sprite +
                                          "' is in atlas groups '" + o->second + "' and '" + g +
                                          "' (" + file + "), which load together");
                }
            }
        }
    }

    // --- templates ---------------------------------------------------------------------------
    bool GroupHas(const std::string& group, const std::string& sprite) const {
        auto it = groupSprites_.find(group);
        return it != groupSprites_.end() && it->second.count(sprite);
    }

    // Empty when `ref` resolves with `groups` loaded; otherwise why not.
    std::string Resolve(const SpriteReference& ref, const std::vector<std::string>& groups,
                        const std::vector<std::string>& commonGroups) const {
        // The full texture path is tried before a slash is read as the end of a group name.
        // "Texture/bg/bg_1" is thus found as a texture and not looked up as sprite "bg" of group
        // "texture".
        if (texturePaths_.count(ref.name)) return {};
        const size_t slash = ref.name.find('/');
        std::string sprite = ref.name;
        // A bare name may lie in any of the loaded groups; a name with a slash narrows this below.
        std::vector<std::string> where = groups;
        if (slash != std::string::npos) {
            const std::string group = Lower(ref.name.substr(0, slash));
            // Only the part between the first and second slash is the sprite. In "Start/btn_ok/x"
            // the slashes are at 5 and 12, so the length is 12 - 5 - 1 = 6, which gives "btn_ok"
            // in group "start".
            const size_t next = ref.name.find('/', slash + 1);
            sprite = ref.name.substr(slash + 1, next == std::string::npos ? std::string::npos
                                                                          : next - slash - 1);
            // The prefix "common" stands for all atlases of the common record, whatever their
            // names. A group that is not loaded leaves `where` empty, so the search below finds
            // nothing.
            if (group == "common")
                where = commonGroups;
            else if (std::find(groups.begin(), groups.end(), group) != groups.end())
                where = {group};
            else
                where = {};
        }
        for (const auto& g : where)
            if (GroupHas(g, sprite)) return {};
        // From here on the reference has failed and only the message is chosen: the sprite is
        // drawn nowhere, or it is drawn in groups that were not searched.
        auto drawn = spriteGroups_.find(sprite);
        if (drawn == spriteGroups_.end()) return "sprite '" + ref.name + "' is drawn by no recipe";
        std::string in;
        for (const auto& g : drawn->second) in += (in.empty() ? "'" : ", '") + g + "'";
        return "sprite '" + ref.name + "' is not in the atlases loaded with it (it is in atlas group " +
               in + ")";
    }

    void CheckReferences(const std::vector<SpriteReference>& refs,
                         const std::vector<const SceneRecord*>& scenes) {
        // Without every recipe file the sprites drawn are not known: the recipe error says it.
        if (recipesFailed_) return;
        std::vector<std::string> commonGroups;
        if (const SceneRecord* common = Common()) commonGroups = common->atlases;
        std::vector<std::string> all;
        for (const auto& a : plan_.atlases) all.push_back(a.group);
        for (const SpriteReference& ref : refs) {
            if (scenes.empty()) {
                // Loaded by path, not through a record: any atlas may be meant.
                const std::string why = Resolve(ref, all, commonGroups);
                if (!why.empty()) errors_.push_back(ref.file + ": " + ref.node + ": " + why);
                continue;
            }
            // The reference must resolve in every scene that loads the template, because each
            // scene has its own set of atlases. Only the first failing scene is reported; the
            // break keeps one bad reference from giving an error per scene.
            for (const SceneRecord* s : scenes) {
                const std::string why = Resolve(ref, LoadedAtlases(*s), commonGroups);
                if (why.empty()) continue;
                errors_.push_back(ref.file + ": " + ref.node + ": " + why +
                                  (s->scene == kCommonRecord ? std::string(" (common templates use common sprites)")
                                                             : " (scene '" + s->scene + "')"));
                break;
            }
        }
    }

    void PlanTemplates(TemplateChecker& checker) {
        const fs::path root = plan_.assets / plan_.config.templates;
        // A resource layout folder may lie directly inside the templates folder. It is left out
        // here, since PlanResourceLayouts handles it. Canonical paths let the comparison hold when
        // the same folder is spelled differently or reached through a link.
        std::set<fs::path> resourceFolders;
        for (const auto& [target, folder] : plan_.config.resourceLayouts)
            resourceFolders.insert(fs::weakly_canonical(plan_.assets / folder));
        std::vector<fs::path> folders;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root, ec))
            if (entry.is_directory() && !resourceFolders.count(fs::weakly_canonical(entry.path())))
                folders.push_back(entry.path());
        // The order of a directory listing is not fixed; sorting keeps messages and plan the same
        // from run to run.
        std::sort(folders.begin(), folders.end());
        for (const fs::path& folder : folders) {
            const std::string group = folder.filename().string();
            const std::string labelFolder = plan_.config.templates + "/" + group;
            if (group != Lower(group)) {
                errors_.push_back(labelFolder + ": a template group is named in lower case");
                continue;
            }
            TemplateGroup t{group, checker.CheckFolder(folder, labelFolder, errors_)};
            // These point into plan_.records, which must therefore not change while they are in
            // use.
            std::vector<const SceneRecord*> scenes;
            for (const auto& r : plan_.records)
                if (std::find(r.templates.begin(), r.templates.end(), group) != r.templates.end())
                    scenes.push_back(&r);
            if (scenes.empty())
                warnings_.push_back(labelFolder + ": no scene record loads this template group");
            // A group that no scene loads is still checked: with an empty list, CheckReferences
            // searches all atlas groups.
            for (const auto& tpl : t.templates) CheckReferences(tpl.sprites, scenes);
            if (t.templates.empty()) warnings_.push_back(labelFolder + ": holds no template");
            plan_.templates.push_back(std::move(t));
        }
    }

    void PlanResourceLayouts(TemplateChecker& checker) {
        for (const auto& [target, folder] : plan_.config.resourceLayouts) {
            const fs::path dir = plan_.assets / folder;
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) {
                errors_.push_back("bake.json: \"resourceLayouts\" '" + target + "': no folder " + folder);
                continue;
            }
            for (const CheckedTemplate& t : checker.CheckFolder(dir, folder, errors_)) {
                // The empty list of scenes asks for the check against all atlas groups.
                CheckReferences(t.sprites, {});
                // With the target "Particle/Prefab", a template "Spark" gets the path
                // "Particle/Prefab/Spark"; the writer puts it below Resources and adds ".json".
                plan_.resourceLayouts.push_back({target + "/" + t.name, t.file});
            }
        }
    }

    // --- texts, fonts, info, sounds ----------------------------------------------------------
    void PlanTexts() {
        auto fonts = ResolveFonts(plan_.config, plan_.assets, errors_);
        if (fonts) plan_.fonts = std::move(*fonts);
        // Done before the tables are loaded, so the early return below does not hide a bad pattern
        // file.
        for (const auto& [name, pattern] : plan_.config.hyphenation) {
            const fs::path file = fs::path(pattern).is_absolute() ? fs::path(pattern) : plan_.assets / pattern;
            std::error_code ec;
            if (file.extension() != ".dic" || !fs::is_regular_file(file, ec))
                errors_.push_back("bake.json: hyphenation '" + name + "': " + file.string() +
                                  " is not a libhyphen pattern file (.dic)");
        }
        auto tables = LoadLanguageTables(plan_.assets / plan_.config.texts, plan_.config.texts, errors_);
        // The glyph check needs the tables and the fonts together. If either is absent it is left
        // out and plan_.texts stays empty.
        if (!tables || !fonts) return;
        std::map<std::string, std::pair<std::string, int>> files;
        for (const auto& f : plan_.fonts) files[f.name] = {f.source.string(), f.face};
        // Must run before the next line moves the tables away.
        CheckTextGlyphs(*tables, files, errors_);
        plan_.texts = std::move(*tables);
    }

    void PlanInfo() {
        const fs::path dir = plan_.assets / plan_.config.info;
        const std::string label = plan_.config.info;
        // The two files are checked separately, so a fault in one does not hide a fault in the
        // other.
        if (auto t = CheckInfoFile(dir / "FishInfo.json", label + "/FishInfo.json", "FishInfo", errors_))
            plan_.fishInfo = *t;
        if (auto t = CheckInfoFile(dir / "DecorInfo.json", label + "/DecorInfo.json", "DecorInfo", errors_))
            plan_.decorInfo = *t;
    }

    // Every rig must read as one; an absent folder means no rigs.
    void PlanRigs() {
        const fs::path dir = plan_.assets / plan_.config.rigs;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return;
        std::vector<fs::path> files;
        // The extension is compared exactly, so "Fish.JSON" would be passed over.
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string label = plan_.config.rigs + "/" + file.filename().string();
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            // Parsed only as a check: the result is dropped, and the writer later copies the file
            // itself.
            if (!engine::ParseSkeletonData(text.str(), &error)) {
                errors_.push_back(label + ": " + error);
                continue;
            }
            // The file name without its extension is the rig's name: "Fish.json" becomes "Fish"
            // and is written as Rig/Fish.json.
            plan_.rigs.push_back({file.stem().string(), file});
        }
    }

    // Whether there are sounds to bake depends on names.json alone, not on `check`. Bake passes
    // its sounds option as `check`, so a run without sounds skips loading the recipes but still
    // warns when names.json is absent.
    void PlanSounds(bool check) {
        const fs::path dir = plan_.assets / plan_.config.sound;
        std::error_code ec;
        plan_.sounds = fs::exists(dir / "names.json", ec);
        if (!plan_.sounds) {
            warnings_.push_back(plan_.config.sound + "/names.json is missing: no sounds are baked");
            return;
        }
        if (!check) return;
        std::string error;
        auto names = sound::LoadSoundNames((dir / "names.json").string(), &error);
        // The recipes are loaded only if the names were, so `error` still holds the text of the
        // first failure.
        auto recipes = names ? sound::LoadRecipeFolder(dir.string(), &error) : std::nullopt;
        if (!names || !recipes) {
            errors_.push_back(plan_.config.sound + ": " + error);
            return;
        }
        for (const auto& problem : sound::CheckCoverage(*recipes, *names))
            errors_.push_back(plan_.config.sound + ": " + problem);
    }

    BakePlan plan_;
    std::vector<std::string>& errors_;
    std::vector<std::string>& warnings_;
    // An empty optional marks a file that failed to load, as opposed to one not asked for yet.
    std::map<std::string, std::optional<std::vector<art::Recipe>>> recipes_;  // by file
    // Holds sprites only, not recipes with pages of their own. The file is kept for the message
    // about clashing sprites.
    std::map<std::string, std::map<std::string, std::string>> groupSprites_;  // group -> sprite -> file
    std::map<std::string, std::vector<std::string>> spriteGroups_;            // sprite -> groups
    // Full paths without the extension, such as "Texture/bg/bg_1", in the form a reference uses.
    std::set<std::string> texturePaths_;
    // Set by the first recipe file that fails and not reset, so no sprite reference is checked
    // after that.
    bool recipesFailed_ = false;
};

}  // namespace

BakePlan PlanBake(const std::filesystem::path& assets, bool checkSounds,
                  std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    return Planner(assets, errors, warnings).Run(checkSounds);
}

}  // namespace bake
