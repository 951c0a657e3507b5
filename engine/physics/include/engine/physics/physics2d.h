#pragma once
// Process-wide physics settings and the queries of the current engine's
// world (Engine::Current()). Queries see colliders as they are now: node
// transforms are pushed to the world first.
//
// Front-most order (point and overlap queries): the collider drawn last is
// first. Since drawing belongs to the renderer, the order is
//   1. a higher front key first, from the function set with
//      SetFrontKeyFunction (the renderer supplies sorting layer and order in
//      layer packed into one number); without one every key is 0;
//   2. then a lower world z first (nearer the camera);
//   3. then later in tree order first (scenes in the scene manager's order,
//      then depth-first, parents before children, siblings in order).
//
// Layer masks test the collider node's layer (0..31). The default mask of
// queries leaves out layer 2, the "ignore raycast" layer of layouts.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid within the current call
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // world units from the origin
    float fraction = 0;  // of the cast length
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // World units per second squared; (0, -9.81) by default.
    static Vec2 GetGravity();
    static void SetGravity(Vec2 gravity);
    // Colliders on these two layers neither collide nor report triggers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Whether queries return triggers (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Restores every setting above to its default (tests).
    static void ResetSettings();

    using FrontKeyFunction = std::function<int64_t(const Collider2D&)>;
    // Higher keys are in front. An empty function gives every collider 0.
    static void SetFrontKeyFunction(FrontKeyFunction key);
    static int64_t FrontKey(const Collider2D& collider);

    // Every collider under the point, front-most first. The pointers are
    // valid within the current call. Returns the count.
    static int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                               int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    int layerMask = kDefaultRaycastLayers);
    // The front-most collider under the point, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    // Every collider overlapping the circle / the box (size in world units,
    // rotated by angle degrees about its centre), front-most first.
    static int OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                int layerMask = kDefaultRaycastLayers);
    static int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out,
                             int layerMask = kDefaultRaycastLayers);
    // The first collider along the ray; colliders the origin lies in are
    // not hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kDefaultRaycastLayers);
    // Pushes node transforms to the world now (queries do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
