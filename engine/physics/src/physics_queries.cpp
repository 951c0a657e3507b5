// The queries of PhysicsWorld: points, shapes and rays against the
// broad-phase, answered front-most first (the order is in physics2d.h).
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/physics2d.h"
#include "box2d_vec.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {


// Rays longer than this are cut (Box2D needs a finite segment).
constexpr float kLongestRay = 1e5f;

}  // namespace

// Decides whether a query may report a collider, by trigger setting and then by layer. The trigger
// flag and layer come from the slot, not the component, so callers sync first. The mask is tested
// as unsigned bits: -1 accepts all 32 layers, while ~(1 << 2) rejects only layer 2.
bool PhysicsWorld::PassesMask(const ColliderSlot& cs, int layerMask) const {
    if (!cs.collider) return false;
    if (cs.builtTrigger && !Physics2D::QueriesHitTriggers()) return false;
    const int layer = cs.layer;
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(layerMask) & (1u << layer)) != 0;
}

void PhysicsWorld::OverlapPoint(Vec2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    SyncTransforms();
    struct Query : b2QueryCallback {
        PhysicsWorld* world;
        b2Vec2 point;
        int mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            const ColliderSlot& cs = world->colliders_[world->SlotOf(f)];
            // The broad-phase reports fixtures whose enlarged boxes meet the query box, so the
            // exact shape test is still needed. Returning true keeps the query going.
            if (!world->PassesMask(cs, mask) || !f->TestPoint(point)) return true;
            // A collider may be several fixtures, and the point can lie in more than one of them;
            // it is listed once.
            if (std::find(out->begin(), out->end(), cs.collider) == out->end())
                out->push_back(cs.collider);
            return true;
        }
    } query;
    query.world = this;
    query.point = ToB2(point);
    query.mask = layerMask;
    query.out = &out;
    b2AABB box;
    // A tiny box around the point, since the broad-phase is asked with a box. It only picks
    // candidates; TestPoint decides with the point itself.
    box.lowerBound = ToB2(point - Vec2{1e-4f, 1e-4f});
    box.upperBound = ToB2(point + Vec2{1e-4f, 1e-4f});
    world_.QueryAABB(&query, box);
    SortFrontFirst(out);
}

// Shared end of the circle and box queries. The caller must have cleared `out` and synced the
// world, and `shape` must already be in world coordinates, which is why it is tested with an
// identity transform while each fixture uses its body's.
void PhysicsWorld::CollectOverlaps(const b2Shape& shape, int layerMask,
                                   std::vector<Collider2D*>& out) {
    struct Query : b2QueryCallback {
        PhysicsWorld* world;
        const b2Shape* shape;
        b2Transform identity;
        int mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            const ColliderSlot& cs = world->colliders_[world->SlotOf(f)];
            if (!world->PassesMask(cs, mask)) return true;
            // The zeros are child indices; circles and polygons have a single child.
            if (!b2TestOverlap(shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                return true;
            if (std::find(out->begin(), out->end(), cs.collider) == out->end())
                out->push_back(cs.collider);
            return true;
        }
    } query;
    query.world = this;
    query.shape = &shape;
    query.identity.SetIdentity();
    query.mask = layerMask;
    query.out = &out;
    b2AABB box;
    shape.ComputeAABB(&box, query.identity, 0);
    world_.QueryAABB(&query, box);
    SortFrontFirst(out);
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, int layerMask,
                                 std::vector<Collider2D*>& out) {
    out.clear();
    SyncTransforms();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A zero radius becomes 0.0025, half of kMinEdge, and a negative one counts by its size.
    circle.m_radius = std::max(std::fabs(radius), physics_detail::kMinEdge * 0.5f);
    CollectOverlaps(circle, layerMask, out);
}

void PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask,
                              std::vector<Collider2D*>& out) {
    out.clear();
    SyncTransforms();
    // Each half extent is at least kMinEdge, so a box of zero size is tested as 0.01 by 0.01 and
    // never as a degenerate polygon.
    const float half = physics_detail::kMinEdge;
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, half), std::max(std::fabs(size.y) * 0.5f, half),
                 ToB2(center), angle * kDegToRad);
    CollectOverlaps(box, layerMask, out);
}

// Finds the nearest accepted collider by letting Box2D shorten the ray at each hit. A zero
// direction, or a distance that is zero, negative or NaN, gives an empty hit.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    const float length = direction.Length();
    if (length <= 0 || !(distance > 0)) return hit;
    SyncTransforms();
    // The default infinite distance becomes kLongestRay here. The fraction in the result is of
    // this cut length.
    const float reach = std::min(distance, kLongestRay);
    const Vec2 end = origin + direction / length * reach;
    struct Cast : b2RayCastCallback {
        PhysicsWorld* world;
        int mask;
        RaycastHit2D* hit;
        // Box2D calls this in no particular order of distance. Each accepted hit overwrites the
        // last and clips the ray to its fraction, so what remains at the end is the nearest one.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            const ColliderSlot& cs = world->colliders_[world->SlotOf(f)];
            if (!world->PassesMask(cs, mask)) return -1;  // ignore, go on
            hit->collider = cs.collider;
            hit->point = FromB2(point);
            hit->normal = FromB2(normal);
            hit->fraction = fraction;
            return fraction;  // only nearer hits from now on
        }
    } cast;
    cast.world = this;
    cast.mask = layerMask;
    cast.hit = &hit;
    // A very short reach can vanish in rounding when added to a large origin, and Box2D asserts on
    // a ray of zero length.
    if (origin == end) return hit;
    world_.RayCast(&cast, ToB2(origin), ToB2(end));
    // With a reach of 10 and a hit at fraction 0.25 the distance is 2.5. Without a hit the
    // fraction is still 0, and so is the distance.
    hit.distance = hit.fraction * reach;
    return hit;
}

// Asks about one known collider, so neither the layer mask nor the trigger setting applies. The
// world check comes first because slot_ means something only in the world that holds the collider.
bool PhysicsWorld::ColliderOverlapsPoint(const Collider2D& collider, Vec2 point) {
    if (collider.world_ != this) return false;
    SyncTransforms();
    for (const b2Fixture* f : colliders_[collider.slot_].fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

Rect PhysicsWorld::ColliderBounds(const Collider2D& collider) {
    const Vec3 at = collider.GetNode()->GetPosition();
    if (collider.world_ != this) return {at.x, at.y, 0, 0};
    SyncTransforms();
    const ColliderSlot& cs = colliders_[collider.slot_];
    // Without fixtures the minimum and maximum below would stay infinite, so the answer is an
    // empty rect at the node.
    if (cs.fixtures.empty()) return {at.x, at.y, 0, 0};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    auto add = [&](b2Vec2 p, float r) {
        minX = std::min(minX, p.x - r);
        minY = std::min(minY, p.y - r);
        maxX = std::max(maxX, p.x + r);
        maxY = std::max(maxY, p.y + r);
    };
    for (const b2Fixture* f : cs.fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* c = static_cast<const b2CircleShape*>(shape);
            // A circle reaches its radius to each side of its centre: centre (2, 1) and radius 0.5
            // give the rect {1.5, 0.5, 1, 1}.
            add(b2Mul(xf, c->m_p), c->m_radius);
        } else {
            // The vertices themselves: Box2D's own box adds its polygon skin.
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < p->m_count; ++i) add(b2Mul(xf, p->m_vertices[i]), 0);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Orders hits by key, then z, then tree position. Each collider's tree position is a run of
// indices in the shared sortPaths_ array, and its entry keeps offsets, not pointers, because the
// array may move as it grows.
void PhysicsWorld::SortFrontFirst(std::vector<Collider2D*>& list) {
    if (list.size() < 2) return;
    std::vector<Scene*>& scenes = sortScenes_;
    scenes.clear();
    engine_->Scenes().OpenScenes(scenes);
    sortEntries_.clear();
    sortPaths_.clear();
    for (Collider2D* c : list) {
        const Node* node = c->GetNode();
        SortEntry e;
        e.collider = c;
        e.key = Physics2D::FrontKey(*c);
        e.z = node->GetPosition().z;
        // Tree position: scene, then the index at each level from the root,
        // then the component's own index (two colliders on one node).
        e.pathBegin = static_cast<uint32_t>(sortPaths_.size());
        const auto& comps = node->Components();
        uint32_t componentIndex = 0;
        while (componentIndex < comps.size() && comps[componentIndex].get() != c) ++componentIndex;
        // The path is gathered from the component outwards to the scene, the way parent links
        // lead.
        sortPaths_.push_back(componentIndex);
        for (const Node* n = node; n; n = n->GetParent())
            sortPaths_.push_back(static_cast<uint32_t>(n->GetSiblingIndex()));
        const auto scene = std::find(scenes.begin(), scenes.end(), node->GetScene());
        sortPaths_.push_back(static_cast<uint32_t>(scene - scenes.begin()));
        e.pathEnd = static_cast<uint32_t>(sortPaths_.size());
        // Turned round so that comparison starts with the scene. Only this collider's run, the
        // tail of the array, is reversed.
        std::reverse(sortPaths_.begin() + e.pathBegin, sortPaths_.end());
        sortEntries_.push_back(e);
    }
    // Taken after the loop, when the array has stopped growing.
    const uint32_t* paths = sortPaths_.data();
    std::sort(sortEntries_.begin(), sortEntries_.end(),
              [paths](const SortEntry& a, const SortEntry& b) {
                  // Two colliders on one node share key and z unless the key function separates
                  // them, so the path decides: (0, 3, 2) goes before (0, 3, 0), the later
                  // component being in front.
                  if (a.key != b.key) return a.key > b.key;
                  if (a.z != b.z) return a.z < b.z;
                  // Later in tree order is drawn later, so it is in front.
                  return std::lexicographical_compare(paths + b.pathBegin, paths + b.pathEnd,
                                                      paths + a.pathBegin, paths + a.pathEnd);
              });
    for (size_t i = 0; i < list.size(); ++i) list[i] = sortEntries_[i].collider;
}

}  // namespace engine
