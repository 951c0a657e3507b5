/*
 * Collects the frame's geometry in two shared arrays, with one item per accepted submission that
 * records its range in them. An item's indices count from its own first vertex, so whoever draws
 * it has to add the offset.
 */
#include "engine/render/draw_list.h"

namespace engine {

// A single index outside the vertices drops the whole submission before anything is stored.
void DrawList::Add(const DrawItem& item, std::span<const DrawVertex> vertices,
                   std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;
    DrawItem& d = items_.emplace_back(item);
    d.quads = false;
    d.firstVertex = static_cast<uint32_t>(vertices_.size());
    d.vertexCount = static_cast<uint32_t>(vertices.size());
    d.firstIndex = static_cast<uint32_t>(indices_.size());
    // An incomplete last triangle is cut off: 8 indices become 6.
    d.indexCount = static_cast<uint32_t>(indices.size() / 3 * 3);
    d.sequence = static_cast<uint32_t>(items_.size() - 1);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.begin() + d.indexCount);
}

// Takes four vertices per quad and ignores a remainder.
void DrawList::AddQuads(const DrawItem& item, std::span<const DrawVertex> vertices) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    DrawItem& d = items_.emplace_back(item);
    d.firstVertex = static_cast<uint32_t>(vertices_.size());
    d.vertexCount = static_cast<uint32_t>(quads * 4);
    d.firstIndex = static_cast<uint32_t>(indices_.size());
    d.indexCount = static_cast<uint32_t>(quads * 6);
    d.sequence = static_cast<uint32_t>(items_.size() - 1);
    d.quads = true;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + quads * 4);
    for (size_t q = 0; q < quads; ++q) {
        const int b = static_cast<int>(q * 4);
        // The second quad has b = 4 and gives 4, 5, 7 and 7, 5, 6, sharing the diagonal 5-7.
        const int tri[6] = {b, b + 1, b + 3, b + 3, b + 1, b + 2};
        indices_.insert(indices_.end(), tri, tri + 6);
    }
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
