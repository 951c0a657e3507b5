/*
 * Serves the contents of a loaded bundle by kind and name. The constructor copies texts out, makes
 * an empty slot per template and builds a name index per kind; BundleLoader then fills in the
 * decoded objects. Lookups other than texts and templates go through FindEntry, whose entry gives
 * the position in assets_ or, by kindIndex, in the sprite and page lists. Templates are built on
 * first use and kept. Close drops the raw payloads, so templates must be loaded before it, while
 * texts, decoded objects and records stay usable.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/layout_loader.h"
#include "engine/core/log.h"

namespace engine {

// Members are initialised in the order the class declares them, so name_ and source_ must be
// declared ahead of file_, which moves the argument away.
AssetBundle::AssetBundle(BundleFile file)
    : name_(file.Name()), source_(file.Source()), file_(std::move(file)) {
    const auto& entries = file_.Entries();
    assets_.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const BundleEntry& e = entries[i];
        // One asset per entry at the same position; Get and BundleLoader depend on the two lists
        // staying parallel.
        assets_.push_back({e.kind, e.name, {}});
        index_[static_cast<size_t>(e.kind)].emplace(e.name, i);
        if (e.kind == AssetKind::Text) {
            const auto bytes = file_.Payload(e);
            texts_.emplace(e.name, std::string(bytes.begin(), bytes.end()));
        } else if (e.kind == AssetKind::NodeTemplate) {
            templates_.emplace(e.name, TemplateSlot{});
        }
    }
}

const BundleEntry* AssetBundle::FindEntry(AssetKind kind, std::string_view name) const {
    const auto k = static_cast<size_t>(kind);
    if (k >= std::size(index_)) return nullptr;
    auto it = index_[k].find(name);
    return it == index_[k].end() ? nullptr : &file_.Entries()[it->second];
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(assets_.size());
    for (const Asset& a : assets_) names.push_back(a.name);
    return names;
}

std::vector<std::string> AssetBundle::AllAssetNames(AssetKind kind) const {
    std::vector<std::string> names;
    for (const Asset& a : assets_)
        if (a.kind == kind) names.push_back(a.name);
    return names;
}

bool AssetBundle::Contains(AssetKind kind, std::string_view name) const {
    return FindEntry(kind, name) != nullptr;
}

AssetBox AssetBundle::Get(AssetKind kind, std::string_view name) const {
    const BundleEntry* e = FindEntry(kind, name);
    // The pointer's distance from the first entry is the asset's position; the third entry gives
    // 2.
    return e ? assets_[static_cast<size_t>(e - file_.Entries().data())].object : AssetBox();
}

const SpriteRecord* AssetBundle::GetSpriteRecord(std::string_view name) const {
    const BundleEntry* e = FindEntry(AssetKind::Sprite, name);
    return e ? &file_.Sprites()[e->kindIndex] : nullptr;
}

const PageSize* AssetBundle::GetPageSize(std::string_view pageName) const {
    const BundleEntry* e = FindEntry(AssetKind::TexturePage, pageName);
    return e ? &file_.Pages()[e->kindIndex] : nullptr;
}

const std::string* AssetBundle::GetText(std::string_view name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

std::span<const uint8_t> AssetBundle::GetBytes(AssetKind kind, std::string_view name) const {
    const BundleEntry* e = FindEntry(kind, name);
    return e ? file_.Payload(*e) : std::span<const uint8_t>();
}

// Returns null for an unknown name and a slot with a null root for a template that failed. Marking
// the slot as attempted before loading makes a failure final, so its errors are logged once and
// later calls return at once.
AssetBundle::TemplateSlot* AssetBundle::Template(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return nullptr;
    TemplateSlot& slot = it->second;
    if (slot.attempted) return &slot;
    if (closed_) {
        Log::Error(name_ + ": template '" + std::string(name) +
                   "' was not loaded before the bundle was closed");
        slot.attempted = true;
        return &slot;
    }
    slot.attempted = true;
    // Includes name other templates of the same bundle.
    LayoutOptions options;
    // Include text comes straight from the payloads, not from other slots, so an include neither
    // builds nor marks the template it names.
    options.include = [this](std::string_view other) -> std::optional<LayoutSource> {
        const BundleEntry* e = FindEntry(AssetKind::NodeTemplate, other);
        if (!e) return std::nullopt;
        const auto bytes = file_.Payload(*e);
        return LayoutSource{name_ + "/" + e->name, std::string(bytes.begin(), bytes.end())};
    };
    const BundleEntry* e = FindEntry(AssetKind::NodeTemplate, name);
    // `e` cannot be null: the constructor made the slot from an entry of this kind.
    const auto bytes = file_.Payload(*e);
    LayoutResult built = LoadLayout(
        name_ + "/" + std::string(name),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
    for (const std::string& error : built.errors) Log::Error(error);
    slot.root = std::shared_ptr<Node>(std::move(built.root));
    return &slot;
}

const Node* AssetBundle::LoadTemplate(std::string_view name) {
    TemplateSlot* slot = Template(name);
    return slot ? slot->root.get() : nullptr;
}

std::shared_ptr<const Node> AssetBundle::LoadTemplateShared(std::string_view name) {
    TemplateSlot* slot = Template(name);
    return slot ? slot->root : nullptr;
}

size_t AssetBundle::LoadAllTemplates() {
    size_t failed = 0;
    // Every name here has a slot, so Template cannot return null. Templates that failed earlier
    // are counted again.
    for (auto& [name, slot] : templates_)
        if (!Template(name)->root) ++failed;
    return failed;
}

void AssetBundle::Close() {
    if (closed_) return;
    closed_ = true;
    file_.ReleasePayloads();
}

}  // namespace engine
