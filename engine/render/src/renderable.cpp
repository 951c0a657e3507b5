/*
 * Works out a drawable's sort rank and material on demand and registers its fields by name.
 * Material state is a pointer plus an ownership flag: null stands for the default, and the flag is
 * set only once a private clone exists.
 */
#include "engine/render/renderable.h"

#include "engine/core/type_registry.h"
#include "engine/render/sorting_layers.h"

namespace engine {

int Renderable::SortingLayerRank() const {
    const uint32_t v = SortingLayers::Version();
    // The name is compared too, because sortingLayerName can change without the version changing.
    if (v != cachedLayersVersion_ || cachedLayerName_ != sortingLayerName) {
        cachedRank_ = SortingLayers::Rank(sortingLayerName);
        cachedLayerName_ = sortingLayerName;
        cachedLayersVersion_ = v;
    }
    return cachedRank_;
}

const MaterialPtr& Renderable::GetSharedMaterial() const {
    return material_ ? material_ : Material::Default();
}

void Renderable::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

const MaterialPtr& Renderable::GetMaterial() {
    // Clones once per assigned material; later calls return the same copy until SetSharedMaterial
    // clears the flag.
    if (!ownMaterial_) {
        material_ = GetSharedMaterial()->Clone();
        ownMaterial_ = true;
    }
    return material_;
}

REGISTER_COMPONENT(Renderable) {
    t.Field("sortingLayer", &Renderable::sortingLayerName);
    t.Field("sortingOrder", &Renderable::sortingOrder);
    // An empty name stores null; one that does not resolve returns false and leaves the current
    // material in place.
    t.CustomField(
        "material", [](const Renderable& r) { return r.GetSharedMaterial()->GetName(); },
        [](Renderable& r, const std::string& name) {
            if (name.empty()) {
                r.SetSharedMaterial(nullptr);
                return true;
            }
            MaterialPtr m = Material::Resolve(name);
            if (!m) return false;
            r.SetSharedMaterial(std::move(m));
            return true;
        },
        // Copies share the template's material, as instances of a template do.
        [](const Renderable& from, Renderable& to) { to.SetSharedMaterial(from.material_); });
}

}  // namespace engine
