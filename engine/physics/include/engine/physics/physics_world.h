#pragma once
// One Box2D world per Engine, made when its first collider or body enters
// and retired when the last leaves. Engine-internal: game code uses the
// components and Physics2D.
//
// Each fixed step (engine.h):
//   FixedPhysics   node transforms and fields are pushed to bodies and
//                  shapes, b2World::Step(0.02 s), dynamic and kinematic
//                  bodies write their pose back to their nodes, then the
//                  step's contacts are turned into enter / stay / exit events;
//   FixedMessages  the events are delivered, exits first, then enters and
//                  stays, each to side a then side b of its pair.
// No game code runs inside Box2D: its callbacks only append to arrays.
//
// Contacts, per pair of colliders:
//   - trigger pairs (at least one a trigger): the world tests every enabled
//     trigger against the broad-phase after the step, so triggers report
//     whatever bodies carry them (two static colliders included);
//   - solid pairs (neither a trigger): Box2D's touching contacts, counted
//     per pair (a collider may be several Box2D shapes); they exist only
//     when one of the two bodies is dynamic;
//   - colliders carried by one body, or on one node, never pair.
//
// A message goes to the components of the collider's node and, when the
// collider is carried by a body on another node (an ancestor), to that
// node's components too.
//
// Exactly-once rules:
//   - a side hears enter once when a pair begins and exit once when it ends;
//     a side hears an exit only after it heard the enter;
//   - a collider switched off (disabled, its node deactivated, destroyed)
//     leaves the world at once, from its OnDisable: the exits it owes are
//     delivered then, while it can still be read, to the other side of each
//     pair and to its own node when that node is still active. If it goes
//     while the enter of a pair is being delivered and the other side has
//     not heard it yet, that side hears enter then exit, so the pair is
//     never half told whichever side went first;
//   - once a collider has left, nothing more of it is delivered in that step
//     (its other pairs' enters and stays are dropped: one food item cannot
//     feed two fish);
//   - a collider switched on while overlapping hears enter at the next step.
// Steady state allocates nothing: every array is kept and reused.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/affine2.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_messages.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_split.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

class Engine;
class Node;
class Scene;

class PhysicsWorld {
  public:
    // The world of `engine`; nullptr while it has no collider or body.
    static PhysicsWorld* Find(const Engine* engine);
    // The world of the current engine (made on demand); nullptr without one.
    static PhysicsWorld* Acquire();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // From the components' OnEnable / OnDisable.
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);

    // Pushes node transforms and fields to the bodies and shapes.
    void SyncTransforms();
    // One fixed step: sync, simulate, write back, collect the events.
    void Simulate(float seconds);
    // Delivers the events of the last Simulate.
    void DispatchMessages();

    // --- queries (they sync first) -----------------------------------------
    void OverlapPoint(Vec2 point, int layerMask, std::vector<Collider2D*>& out);
    void OverlapCircle(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out);
    void OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask,
                    std::vector<Collider2D*>& out);
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
    bool ColliderOverlapsPoint(const Collider2D& collider, Vec2 point);
    Rect ColliderBounds(const Collider2D& collider);
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    Rigidbody2D* AttachedBody(const Collider2D& collider) const;
    b2Body* BodyOf(const Rigidbody2D& body) const;

    // Counts for tests and the automation protocol.
    size_t ColliderCount() const;
    size_t TriggerPairCount() const { return triggerPairs_.size(); }
    size_t SolidPairCount() const { return solidPairs_.size(); }

  private:
    enum class Phase : uint8_t { Enter, Stay, Exit };

    struct ColliderSlot {
        Collider2D* collider = nullptr;  // nullptr: free
        uint32_t serial = 0;             // moves on at every entry, so stale ids never match
        bool leaving = false;            // Box2D's end-contact calls for it are ignored
        int bodySlot = -1;               // carrying Rigidbody2D, -1: its own static body
        b2Body* ownBody = nullptr;
        b2Body* body = nullptr;  // what its fixtures are on
        std::vector<b2Fixture*> fixtures;
        bool synced = false;
        uint32_t nodeVersion = 0;
        uint64_t topology = 0;
        physics_detail::Affine2 toBody;  // collider space -> body frame
        ColliderOutline outline;         // as built
        bool builtTrigger = false;
        bool built = false;
        int layer = 0;
    };
    struct BodySlot {
        Rigidbody2D* rb = nullptr;
        uint32_t serial = 0;
        b2Body* body = nullptr;
        uint32_t writtenVersion = 0;  // the node's version after our last push or write-back
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float mass = 1, gravityScale = 1, drag = 0, angularDrag = 0;
        bool freezeRotation = false, simulated = true;
        bool massDirty = true;
    };
    struct Pair {
        uint64_t key = 0;       // (a << 32) | b
        uint32_t a = 0, b = 0;  // collider slots, a < b
        uint32_t serialA = 0, serialB = 0;
        bool entered[2] = {false, false};  // that side heard the enter
        int touches = 0;                   // solid pairs: touching Box2D contacts
        bool fresh = false;                // solid pairs: began in this step
    };
    struct Event {
        bool solid = false;
        Phase phase = Phase::Enter;
        bool done = false;
        bool told[2] = {false, false};
        Pair pair;  // exits carry the ended pair; enters and stays look it up by key
    };
    // A message owed by a collider that left, delivered after the bookkeeping.
    struct Owed {
        bool solid = false;
        Phase phase = Phase::Exit;
        Handle<Collider2D> self, other;
        Handle<Node> bodyNode;  // of the body that carried `self`, if any
        Vec2 relativeVelocity;
    };
    struct RawContact {
        uint32_t a, b;
        bool begin;
    };

    class Filter : public b2ContactFilter {
      public:
        explicit Filter(PhysicsWorld& w) : world_(w) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

      private:
        PhysicsWorld& world_;
    };
    class Listener : public b2ContactListener {
      public:
        explicit Listener(PhysicsWorld& w) : world_(w) {}
        void BeginContact(b2Contact* contact) override { world_.OnRawContact(contact, true); }
        void EndContact(b2Contact* contact) override { world_.OnRawContact(contact, false); }

      private:
        PhysicsWorld& world_;
    };

    explicit PhysicsWorld(Engine& engine);
    static std::vector<std::unique_ptr<PhysicsWorld>>& Worlds();
    // Deletes this world when nothing is in it and no call of it is running.
    // Must be the last thing its caller does.
    void RetireIfEmpty();

    // sync
    void ApplySettings();
    void SyncBody(BodySlot& bs);
    void SyncCollider(uint32_t slot);
    void ApplyMass(BodySlot& bs);
    int FindBodySlot(const Node* node) const;
    void BuildFixtures(ColliderSlot& cs);
    void DestroyFixtures(ColliderSlot& cs);
    void PushPose(b2Body* body, Vec2 position, float angle, bool wakeNeighbours);
    void WriteBack();
    static Vec2 NodePosition(const Node* node);
    static float NodeAngle(const Node* node);  // radians

    // contacts
    void OnRawContact(b2Contact* contact, bool begin);
    void UpdateSolidPairs();
    void UpdateTriggerPairs();
    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }
    Pair MakePair(uint32_t a, uint32_t b) const;
    static Pair* FindPair(std::vector<Pair>& table, uint64_t key);
    bool PairCurrent(const Pair& p) const;
    bool LayersIgnore(const ColliderSlot& a, const ColliderSlot& b) const;

    // delivery
    void DeliverEvent(size_t index);
    // `owed`: a message settled by a departure (the departed side is out
    // of the world already); nullptr for the step's own messages.
    void Deliver(bool solid, Phase phase, Collider2D* self, Collider2D* other, const Owed* owed);
    void FillCollision(Collision2D& c, Collider2D* self, Collider2D* other) const;
    // The node of the body carrying the collider; nullptr for static ones.
    Node* BodyNodeOf(const Collider2D& collider) const;
    Vec2 RelativeVelocity(const ColliderSlot& self, const ColliderSlot& other) const;
    void OweExits(uint32_t slot);
    void DeliverOwed(size_t from);

    // queries
    void SortFrontFirst(std::vector<Collider2D*>& list);
    // Every collider whose shapes overlap `shape` (in world space), sorted.
    void CollectOverlaps(const b2Shape& shape, int layerMask, std::vector<Collider2D*>& out);
    bool PassesMask(const ColliderSlot& cs, int layerMask) const;
    uint32_t SlotOf(const b2Fixture* f) const {
        // Box2D 2.4 has no const GetUserData; reading it changes nothing.
        return static_cast<uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer - 1);
    }

    Engine* engine_;
    int physicsCallback_ = 0;
    int messagesCallback_ = 0;
    Filter filter_{*this};
    Listener listener_{*this};
    b2World world_;
    Vec2 appliedGravity_;

    std::vector<ColliderSlot> colliders_;
    std::vector<uint32_t> freeColliders_;
    std::vector<BodySlot> bodies_;
    std::vector<uint32_t> freeBodies_;
    size_t members_ = 0;     // colliders and bodies in the world
    uint64_t topology_ = 1;  // moves on when a body enters or leaves
    int busy_ = 0;           // nesting of calls that must finish before retiring

    std::vector<RawContact> rawContacts_;
    std::vector<Pair> triggerPairs_;  // sorted by key
    std::vector<Pair> solidPairs_;    // sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<uint64_t> overlapKeys_;
    std::vector<Event> events_;
    std::vector<Event> laterEvents_;
    size_t inProgress_ = SIZE_MAX;  // events_ index being delivered
    std::vector<Owed> owed_;
    // One snapshot of a node's components per nesting depth of delivery.
    std::vector<std::vector<Handle<Component>>> listeners_;
    int deliveryDepth_ = 0;

    // scratch
    ColliderOutline outline_;
    std::vector<Vec2> points_;
    std::vector<Vec2> splitWork_;
    std::vector<physics_detail::ConvexPiece> pieces_;
    struct SortEntry {
        Collider2D* collider;
        int64_t key;
        float z;
        uint32_t pathBegin, pathEnd;
    };
    std::vector<SortEntry> sortEntries_;
    std::vector<uint32_t> sortPaths_;
    std::vector<Scene*> sortScenes_;
};

}  // namespace engine
