#pragma once
// A loaded bundle (made by BundleLoader). It keeps:
//   - the decoded objects that the loader's decoders made of its entries
//     (texture pages, sprites: types of other libraries, in AssetBox);
//   - its node templates, built from their layout text on first request and
//     owned by the bundle (shared, so a caller may keep one past the bundle);
//   - its text assets;
//   - the sprite records and page sizes as stored.
// Close() drops the file's bytes, as a bundle is closed once a scene has
// taken what it needs: what was already taken stays valid (decoded objects,
// texts, templates already built); templates not built yet can no longer be.
//
// Names are exact (case-sensitive). Lists are in file order.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_box.h"
#include "engine/assets/bundle_reader.h"
#include "engine/core/node.h"

namespace engine {

class AssetBundle {
  public:
    struct Asset {
        AssetKind kind;
        std::string name;
        AssetBox object;  // empty when no decoder was installed for the kind
    };

    const std::string& GetName() const { return name_; }
    // The file or label it was read from, for messages.
    const std::string& GetSource() const { return source_; }

    // Every entry's name, or those of one kind.
    std::vector<std::string> AllAssetNames() const;
    std::vector<std::string> AllAssetNames(AssetKind kind) const;
    bool Contains(AssetKind kind, std::string_view name) const;

    // Every entry with what its decoder made, in file order.
    const std::vector<Asset>& Assets() const { return assets_; }
    // The decoded object of an entry (empty when absent or not decoded).
    AssetBox Get(AssetKind kind, std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> Get(AssetKind kind, std::string_view name) const {
        return Get(kind, name).As<T>();
    }

    // As stored in the bundle; nullptr when absent.
    const SpriteRecord* GetSpriteRecord(std::string_view name) const;
    const PageSize* GetPageSize(std::string_view pageName) const;
    // The bytes of a text asset; nullptr when absent.
    const std::string* GetText(std::string_view name) const;

    // The node template `name` (a loose tree, never in a scene: instantiate
    // it), built on the first request; nullptr when absent or when its layout
    // has errors (each is logged once, at the first request).
    const Node* LoadTemplate(std::string_view name);
    std::shared_ptr<const Node> LoadTemplateShared(std::string_view name);
    // Builds every template not yet built; returns how many failed.
    size_t LoadAllTemplates();

    void Close();
    bool IsClosed() const { return closed_; }
    // The stored bytes of an entry; empty when absent or after Close.
    std::span<const uint8_t> GetBytes(AssetKind kind, std::string_view name) const;

  private:
    friend class BundleLoader;
    explicit AssetBundle(BundleFile file);

    struct TemplateSlot {
        std::shared_ptr<Node> root;
        bool attempted = false;
    };
    const BundleEntry* FindEntry(AssetKind kind, std::string_view name) const;
    TemplateSlot* Template(std::string_view name);

    std::string name_;
    std::string source_;
    BundleFile file_;
    bool closed_ = false;
    std::vector<Asset> assets_;  // parallel to file_.Entries()
    std::map<std::string, size_t, std::less<>> index_[kAssetKindSlots];  // per kind: name -> entry
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, TemplateSlot, std::less<>> templates_;
};

}  // namespace engine
