/*
 * Keeps the process-wide physics settings in one shared struct and forwards queries to the current
 * engine's world. The world is looked up for each call and not created by it, so with no collider
 * or body present a query returns an empty result. Settings don't depend on a world and can be set
 * before one exists.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

struct Settings {
    Vec2 gravity{0, -9.81f};
    uint32_t ignore[32] = {};  // bit b of ignore[a]: layers a and b do not interact
    bool queriesHitTriggers = true;
    Physics2D::FrontKeyFunction frontKey;
};

// Built on first use, so code that runs during static initialization can already call it.
Settings& S() {
    static Settings settings;
    return settings;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

PhysicsWorld* CurrentWorld() {
    return PhysicsWorld::Find(Engine::Current());
}

}  // namespace

Vec2 Physics2D::GetGravity() {
    return S().gravity;
}
void Physics2D::SetGravity(Vec2 gravity) {
    S().gravity = gravity;
}

// Both rows are written to keep the table symmetric: ignoring layers 3 and 5 sets bit 5 of
// ignore[3] and bit 3 of ignore[5]. A layer outside 0..31 changes nothing.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto set = [ignore](uint32_t& bits, int bit) {
        if (ignore)
            bits |= 1u << bit;
        else
            bits &= ~(1u << bit);
    };
    set(S().ignore[layerA], layerB);
    set(S().ignore[layerB], layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    // One row is enough because IgnoreLayerCollision keeps the two in step.
    return (S().ignore[layerA] >> layerB) & 1u;
}

bool Physics2D::QueriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    S().queriesHitTriggers = hit;
}

void Physics2D::ResetSettings() {
    // Replaces the whole struct, so the front key function is dropped too and must be set again.
    S() = Settings{};
}

void Physics2D::SetFrontKeyFunction(FrontKeyFunction key) {
    S().frontKey = std::move(key);
}

int64_t Physics2D::FrontKey(const Collider2D& collider) {
    // Calling an empty std::function throws, hence the test. SortFrontFirst asks for this key once
    // per collider whenever a query has two or more hits to order.
    return S().frontKey ? S().frontKey(collider) : 0;
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask) {
    // Cleared here as well as in the world, so that hits of an earlier query don't survive when
    // there is no world.
    out.clear();
    if (PhysicsWorld* w = CurrentWorld()) w->OverlapPoint(point, layerMask, out);
    return static_cast<int>(out.size());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointAll(point, out, layerMask);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    // One list per thread, reused: pointer queries run every frame.
    static thread_local std::vector<Collider2D*> hits;
    OverlapPointAll(point, hits, layerMask);
    // The list is already sorted front-most first, so its head is the answer.
    return hits.empty() ? nullptr : hits.front();
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                int layerMask) {
    out.clear();
    if (PhysicsWorld* w = CurrentWorld()) w->OverlapCircle(center, radius, layerMask, out);
    return static_cast<int>(out.size());
}

int Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out,
                             int layerMask) {
    out.clear();
    if (PhysicsWorld* w = CurrentWorld()) w->OverlapBox(center, size, angle, layerMask, out);
    return static_cast<int>(out.size());
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    if (PhysicsWorld* w = CurrentWorld()) return w->Raycast(origin, direction, distance, layerMask);
    // A default hit has a null collider and so tests false.
    return {};
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = CurrentWorld()) w->SyncTransforms();
}

}  // namespace engine
