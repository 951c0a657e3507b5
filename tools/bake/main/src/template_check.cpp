#include "template_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/bundle_format.h"
#include "engine/assets/layout_dump.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace bake {

struct TemplateChecker::State {
    std::shared_ptr<engine::Texture> pixel = std::make_shared<engine::Texture>(1, 1, "stand-in");
    std::set<std::string, std::less<>> asked;  // names the sprite lookup was asked for
};

TemplateChecker::TemplateChecker() : state_(std::make_unique<State>()) {
    // The resolver outlives this constructor, so it captures the address of the heap-held State,
    // which stays the same until the destructor runs.
    State* state = state_.get();
    engine::Sprite::SetResolver([state](std::string_view name) {
        state->asked.insert(std::string(name));
        return engine::Sprite::Create(state->pixel, {0, 0, 1, 1}, {0.5f, 0.5f},
                                      engine::Sprite::kDefaultPixelsPerUnit, {}, std::string(name));
    });
}

// Members are destroyed after this body, so the resolver is gone before the State it points to is
// freed. The resolver is left empty; one set before this object was made does not come back.
TemplateChecker::~TemplateChecker() { engine::Sprite::SetResolver({}); }

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Custom fields whose value is a name the sprite lookup was asked for are sprite references.
void CollectSprites(const engine::Node& root, const engine::Node& node,
                    const std::set<std::string, std::less<>>& asked, const std::string& label,
                    std::vector<SpriteReference>& out) {
    for (const auto& c : node.Components()) {
        const engine::TypeInfo* info = engine::ComponentRegistry::TypeOf(*c);
        // Without type info there are no field descriptors to go through, so the component is
        // passed over.
        if (!info) continue;
        std::vector<const engine::FieldDescriptor*> fields;
        info->AllFields(fields);
        for (const engine::FieldDescriptor* f : fields) {
            if (f->kind != engine::FieldKind::Custom || !f->get) continue;
            const engine::FieldValue value = f->get(*c);
            const std::string* s = std::get_if<std::string>(&value);
            if (!s || s->empty() || !asked.count(*s)) continue;
            // Paths as the layout loader writes them in its messages: from the root's name.
            const std::string below = engine::PathFromRoot(root, node);
            // The root's own path is ".", which would read badly in a message, so it is replaced
            // by the root's name: a root "UI" gives "UI", and its child "buy" gives "UI/buy".
            out.push_back({label, below == "." ? root.GetName() : root.GetName() + "/" + below, *s});
        }
    }
    for (const auto& child : node.Children()) CollectSprites(root, *child, asked, label, out);
}

}  // namespace

// The result says only whether a root was built. A layout can return true and still have added
// errors, so callers must look at `errors` as well.
bool TemplateChecker::CheckText(const std::string& label, const std::string& text,
                                const std::filesystem::path& includeFolder,
                                const std::string& labelFolder, CheckedTemplate& out,
                                std::vector<std::string>& errors) {
    engine::LayoutOptions options;
    // Inside a bundle an include names another template of the same bundle.
    options.include = [includeFolder, labelFolder](std::string_view name)
        -> std::optional<engine::LayoutSource> {
        // CheckAssetName returns the reason for refusing a name, or empty text for a good one. It
        // is asked before the name becomes part of a file path.
        if (!engine::CheckAssetName(name).empty()) return std::nullopt;
        const std::string file = std::string(name) + ".json";
        auto text = ReadFile(includeFolder / file);
        if (!text) return std::nullopt;
        return engine::LayoutSource{labelFolder + "/" + file, *text};
    };
    // Names left from the previous layout would make unrelated custom text in this one look like
    // sprite references.
    state_->asked.clear();
    engine::LayoutResult built = engine::LoadLayout(label, text, options);
    errors.insert(errors.end(), built.errors.begin(), built.errors.end());
    out.label = label;
    if (!built.root) return false;
    CollectSprites(*built.root, *built.root, state_->asked, label, out.sprites);
    return true;
}

std::vector<CheckedTemplate> TemplateChecker::CheckFolder(const std::filesystem::path& folder,
                                                          const std::string& labelFolder,
                                                          std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened does not throw; the loop has
    // nothing to visit and the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps templates and messages in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    std::vector<CheckedTemplate> out;
    for (const auto& file : files) {
        CheckedTemplate t;
        t.name = file.stem().string();
        t.file = file;
        const std::string label = labelFolder + "/" + file.filename().string();
        if (const std::string why = engine::CheckAssetName(t.name); !why.empty()) {
            errors.push_back(label + ": not a template name: " + why);
            continue;
        }
        const auto text = ReadFile(file);
        if (!text) {
            errors.push_back(label + ": cannot be read");
            continue;
        }
        // A template is kept whenever its root was built, even with errors, so its sprites can
        // still be checked.
        if (CheckText(label, *text, folder, labelFolder, t, errors)) out.push_back(std::move(t));
    }
    return out;
}

}  // namespace bake
