/*
 * Keeps one Box2D world per engine in step with the node tree and turns its contacts into
 * collision and trigger messages. In the fixed physics phase, node and component changes are
 * pushed into Box2D, the step runs, and the resulting poses go back to the nodes. Two pair tables
 * sorted by key are then updated and events queued, which the message phase hands to listeners.
 * Colliders and bodies live in reused slots whose serial number tells one occupant from the next.
 * Handlers may remove colliders or bodies during delivery, so departures settle their own pairs,
 * and a busy counter delays deletion of an empty world.
 */
#include "engine/physics/physics_world.h"
#include "box2d_vec.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"

namespace engine {

using physics_detail::Affine2;

namespace {

// Solver passes Box2D makes in each step over velocities and, below, positions: higher counts give
// stiffer stacks and less overlap for more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;


// Static, like a value outside the enum, leaves the switch and ends as a static body.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// Equal up to the rounding of a node matrix round trip.
bool Near(float a, float b) {
    // The tolerance grows with the first argument: around 0 it is 0.00001, around 100 it is about
    // 0.001, which follows the loss of float precision far from the origin.
    return std::fabs(a - b) <= 1e-5f * (1 + std::fabs(a));
}

}  // namespace

// --- lifetime ----------------------------------------------------------------

std::vector<std::unique_ptr<PhysicsWorld>>& PhysicsWorld::Worlds() {
    // Built at first use and destroyed at process exit, which is why the destructor has to check
    // whether its engine still exists.
    static std::vector<std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}

PhysicsWorld* PhysicsWorld::Find(const Engine* engine) {
    if (!engine) return nullptr;
    for (auto& w : Worlds())
        if (w->engine_ == engine) return w.get();
    return nullptr;
}

// Returns the current engine's world, creating it on first demand, or null when no engine is
// current. The pointer stays good while the list grows, since the list moves the owning pointers
// and not the worlds.
PhysicsWorld* PhysicsWorld::Acquire() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (PhysicsWorld* w = Find(engine)) return w;
    Worlds().push_back(std::unique_ptr<PhysicsWorld>(new PhysicsWorld(*engine)));
    return Worlds().back().get();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), world_(b2Vec2(0, 0)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&listener_);
    ApplySettings();
    // Captures are a bare pointer: the engine copies callbacks as it runs
    // them, and a small capture is copied without allocating.
    physicsCallback_ = engine.AddPhaseCallback(FramePhase::FixedPhysics,
                                               [this] { Simulate(Time::kFixedDeltaTime); });
    messagesCallback_ =
        engine.AddPhaseCallback(FramePhase::FixedMessages, [this] { DispatchMessages(); });
    // Room for ordinary steps, so that these lists seldom allocate while the game runs; they still
    // grow beyond it when needed.
    rawContacts_.reserve(64);
    events_.reserve(64);
    laterEvents_.reserve(64);
    owed_.reserve(16);
}

PhysicsWorld::~PhysicsWorld() {
    // A world retires while its engine runs; at process exit the engine may
    // be gone already.
    if (Engine::Current() == engine_) {
        // Both callbacks hold a bare pointer to this world, so they must be gone before its memory
        // is.
        engine_->RemovePhaseCallback(physicsCallback_);
        engine_->RemovePhaseCallback(messagesCallback_);
    }
}

// Deletes this world once it has no colliders or bodies and no call of its own is still running.
// Callers must make it their last action, because the object may no longer exist when it returns.
void PhysicsWorld::RetireIfEmpty() {
    if (members_ != 0 || busy_ != 0) return;
    auto& worlds = Worlds();
    for (auto it = worlds.begin(); it != worlds.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership moves to a local before the entry is erased, so the destructor runs when the
        // list is already consistent and no longer contains this world.
        std::unique_ptr<PhysicsWorld> self = std::move(*it);
        worlds.erase(it);
        return;  // `self` deletes this world here
    }
}

size_t PhysicsWorld::ColliderCount() const {
    // Freed slots stay in the vector: with 5 slots of which 2 are on the free list, the count is
    // 3.
    return colliders_.size() - freeColliders_.size();
}

// --- membership ----------------------------------------------------------------

void PhysicsWorld::Add(Collider2D* collider) {
    // Adding twice does nothing; a collider must leave its world before it can join another.
    if (collider->world_) return;
    uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
        // Room for every slot to be freed, so leaving the world never allocates.
        freeColliders_.reserve(colliders_.capacity());
    }
    ColliderSlot& cs = colliders_[slot];
    // The serial outlives the occupant and rises with each reuse, so a pair or event recorded for
    // the former collider no longer matches the slot.
    const uint32_t serial = cs.serial + 1;
    // A fresh slot, but with the storage of the one before kept: colliders
    // switched off and on again (tools shown and hidden) then build their
    // shapes without allocating.
    std::vector<b2Fixture*> fixtures = std::move(cs.fixtures);
    std::vector<Vec2> points = std::move(cs.outline.points);
    fixtures.clear();
    points.clear();
    cs = ColliderSlot{};
    cs.fixtures = std::move(fixtures);
    cs.outline.points = std::move(points);
    cs.collider = collider;
    cs.serial = serial;
    collider->world_ = this;
    collider->slot_ = slot;
    ++members_;
    // Shapes are built at the next sync, when the caller has set the fields.
}

// Takes a collider out and tells both sides of its open pairs that they ended. What is owed is
// collected first, while slot, shapes and velocities are intact, and delivered last, when the
// collider is fully out, so handlers see a finished removal and may themselves add or remove
// things.
void PhysicsWorld::Remove(Collider2D* collider) {
    if (collider->world_ != this) return;
    // Keeps the world from being deleted by a nested removal in a handler while this function
    // still has work to do.
    ++busy_;
    const uint32_t slot = collider->slot_;
    // Destroying the shapes below makes Box2D report ended contacts; this flag makes OnRawContact
    // drop them, since OweExits has already settled these pairs.
    colliders_[slot].leaving = true;
    const size_t owedFrom = owed_.size();
    OweExits(slot);
    {
        ColliderSlot& cs = colliders_[slot];
        DestroyFixtures(cs);
        if (cs.ownBody) world_.DestroyBody(cs.ownBody);
        cs.ownBody = nullptr;
        cs.body = nullptr;
        cs.bodySlot = -1;
        cs.collider = nullptr;
        cs.leaving = false;
    }
    // Contacts noted but not yet counted name slots without serials, so left here they would be
    // charged to the slot's next occupant.
    std::erase_if(rawContacts_, [slot](const RawContact& r) { return r.a == slot || r.b == slot; });
    // From here a handler that adds a collider may receive this very slot. The owed entries hold
    // handles and not slot numbers, so they are unaffected.
    freeColliders_.push_back(slot);
    collider->world_ = nullptr;
    --members_;
    DeliverOwed(owedFrom);
    --busy_;
    RetireIfEmpty();
}

// Creates the Box2D body from the component's fields and the node's pose, and remembers the field
// values so that SyncBody can later pass on just what changed.
void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->world_) return;
    uint32_t slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    BodySlot& bs = bodies_[slot];
    const uint32_t serial = bs.serial + 1;
    bs = BodySlot{};
    bs.rb = rb;
    bs.serial = serial;
    const Node* node = rb->GetNode();
    b2BodyDef def;
    def.type = ToB2(rb->bodyType);
    def.position = ToB2(NodePosition(node));
    def.angle = NodeAngle(node);
    def.gravityScale = rb->gravityScale;
    def.linearDamping = rb->drag;
    def.angularDamping = rb->angularDrag;
    def.fixedRotation = rb->freezeRotation;
    def.enabled = rb->simulated;
    // The component keeps its velocity while outside a world, in degrees per second for the spin,
    // whereas Box2D wants radians.
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDegToRad;
    bs.body = world_.CreateBody(&def);
    bs.type = rb->bodyType;
    bs.mass = rb->mass;
    bs.gravityScale = rb->gravityScale;
    bs.drag = rb->drag;
    bs.angularDrag = rb->angularDrag;
    bs.freezeRotation = rb->freezeRotation;
    bs.simulated = rb->simulated;
    bs.massDirty = true;
    // Records the pose as already known, so the first sync does not take it for a move made by
    // code.
    bs.writtenVersion = node->TransformVersion();
    rb->world_ = this;
    rb->slot_ = slot;
    ++members_;
    // A changed count makes the colliders look for their carrying body again at the next sync, as
    // this one may now be the nearest.
    ++topology_;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    ++busy_;
    const uint32_t slot = rb->slot_;
    BodySlot& bs = bodies_[slot];
    // Saved on the component before the body is destroyed, so that joining a world again continues
    // with the same motion.
    rb->velocity_ = FromB2(bs.body->GetLinearVelocity());
    rb->angularVelocity_ = bs.body->GetAngularVelocity() * kRadToDeg;
    // Its colliders fall back to static bodies of their own at the next
    // sync; Box2D's end-contact calls for the old shapes are counted as usual.
    for (ColliderSlot& cs : colliders_) {
        // Shapes are taken off before the body goes, because destroying a Box2D body frees its
        // fixtures and would leave the slots with dangling pointers.
        if (!cs.collider || cs.bodySlot != static_cast<int>(slot)) continue;
        DestroyFixtures(cs);
        cs.bodySlot = -1;
        cs.body = nullptr;
        cs.built = false;
        cs.synced = false;
    }
    world_.DestroyBody(bs.body);
    bs.body = nullptr;
    bs.rb = nullptr;
    freeBodies_.push_back(slot);
    rb->world_ = nullptr;
    --members_;
    ++topology_;
    --busy_;
    RetireIfEmpty();
}

// Searches the node tree instead of reading the slot's stored body, so the answer is right even
// when nodes or bodies changed after the last sync.
Rigidbody2D* PhysicsWorld::AttachedBody(const Collider2D& collider) const {
    const int slot = FindBodySlot(collider.GetNode());
    return slot >= 0 ? bodies_[slot].rb : nullptr;
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
    return rb.world_ == this ? bodies_[rb.slot_].body : nullptr;
}

// --- sync ----------------------------------------------------------------------

Vec2 PhysicsWorld::NodePosition(const Node* node) {
    const Mat4& m = node->GetLocalToWorld();
    // Elements 12 and 13 of the matrix are its x and y translation; z plays no part in the
    // physics.
    return {m.m[12], m.m[13]};
}

float PhysicsWorld::NodeAngle(const Node* node) {
    return node->GetEulerAngles().z * kDegToRad;
}

void PhysicsWorld::ApplySettings() {
    const Vec2 g = Physics2D::GetGravity();
    if (g != appliedGravity_) {
        world_.SetGravity(ToB2(g));
        appliedGravity_ = g;
    }
}

// Brings Box2D up to date with the nodes and components. The order matters: bodies get their poses
// first, colliders then attach shapes to them, and mass comes last because building or destroying
// shapes marks it dirty. A body with several changed colliders thus has its mass worked out once.
void PhysicsWorld::SyncTransforms() {
    ApplySettings();
    for (BodySlot& bs : bodies_)
        if (bs.rb) SyncBody(bs);
    for (uint32_t s = 0; s < colliders_.size(); ++s)
        if (colliders_[s].collider) SyncCollider(s);
    for (BodySlot& bs : bodies_)
        if (bs.rb && bs.massDirty) ApplyMass(bs);
}

// Compares the component's fields with the values last given to Box2D and passes on the
// differences, so an unchanged body costs a few comparisons. Velocity is not among them.
void PhysicsWorld::SyncBody(BodySlot& bs) {
    const Rigidbody2D& rb = *bs.rb;
    b2Body* body = bs.body;
    if (rb.bodyType != bs.type) {
        body->SetType(ToB2(rb.bodyType));
        bs.type = rb.bodyType;
        bs.massDirty = true;
    }
    if (rb.gravityScale != bs.gravityScale)
        body->SetGravityScale(bs.gravityScale = rb.gravityScale);
    if (rb.drag != bs.drag) body->SetLinearDamping(bs.drag = rb.drag);
    if (rb.angularDrag != bs.angularDrag) body->SetAngularDamping(bs.angularDrag = rb.angularDrag);
    if (rb.freezeRotation != bs.freezeRotation) {
        body->SetFixedRotation(bs.freezeRotation = rb.freezeRotation);
        bs.massDirty = true;  // SetFixedRotation recomputes the mass from the shapes
    }
    if (rb.mass != bs.mass) {
        bs.mass = rb.mass;
        bs.massDirty = true;
    }
    if (rb.simulated != bs.simulated) body->SetEnabled(bs.simulated = rb.simulated);
    const Node* node = rb.GetNode();
    if (node->TransformVersion() != bs.writtenVersion) {
        // Moved by code since our last write: static and kinematic bodies
        // follow their node, a dynamic one is teleported.
        PushPose(body, NodePosition(node), NodeAngle(node), bs.type != RigidbodyType2D::Dynamic);
        bs.writtenVersion = node->TransformVersion();
    }
}

// Moves a body to a pose given by its node, unless it is already there within rounding. With
// wakeNeighbours set, sleeping bodies touched before or after the move are woken, so a crate does
// not stay hanging when the floor under it is moved away.
void PhysicsWorld::PushPose(b2Body* body, Vec2 position, float angle, bool wakeNeighbours) {
    const b2Vec2& p = body->GetPosition();
    if (Near(p.x, position.x) && Near(p.y, position.y) && Near(body->GetAngle(), angle)) return;
    if (wakeNeighbours) {
        // Box2D does not update the contacts of a moved static or kinematic
        // body with sleeping ones: wake those it touched before the move...
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
    body->SetTransform(ToB2(position), angle);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    if (!wakeNeighbours) return;
    // ...and the dynamic ones its shapes reach now.
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        // Computed from the shape with the new transform, so the box covers the place the shape
        // has just been moved to.
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        world_.QueryAABB(&waker, box);
    }
}

// Finds the nearest body at or above the node by climbing the parents. A body that is dying or not
// in this world is passed over and the climb goes on; -1 means the collider needs a static body of
// its own.
int PhysicsWorld::FindBodySlot(const Node* node) const {
    for (const Node* n = node; n; n = n->GetParent())
        for (const auto& comp : n->Components())
            if (auto* rb = ComponentCast<Rigidbody2D>(comp.get()))
                if (rb->IsAlive() && rb->world_ == this) return static_cast<int>(rb->slot_);
    return -1;
}

// Updates one collider in stages: which body carries it, where it sits on that body, then its
// outline, trigger flag and layer. Fixtures are rebuilt when something that shapes them changed,
// and a mere layer change just has its contacts filtered again.
void PhysicsWorld::SyncCollider(uint32_t slot) {
    ColliderSlot& cs = colliders_[slot];
    const Collider2D& c = *cs.collider;
    const Node* node = c.GetNode();
    const uint32_t version = node->TransformVersion();
    const bool moved = !cs.synced || version != cs.nodeVersion;
    bool rebuild = !cs.built;

    // Which body carries it: re-checked when bodies came or went, or when
    // the node moved (a move may be a change of parent). A body on the
    // collider's own node stays the nearest whatever the parents do.
    if (moved || cs.topology != topology_) {
        int bodySlot = cs.bodySlot;
        const bool keep =
            bodySlot >= 0 && cs.topology == topology_ && bodies_[bodySlot].rb->GetNode() == node;
        if (!keep) bodySlot = FindBodySlot(node);
        if (bodySlot != cs.bodySlot) {
            // Must run before bodySlot changes, because DestroyFixtures uses it to mark the former
            // body's mass dirty.
            DestroyFixtures(cs);
            // A static body of its own is no longer needed once a rigidbody carries the collider;
            // in the opposite case it is created further down.
            if (bodySlot >= 0 && cs.ownBody) {
                world_.DestroyBody(cs.ownBody);
                cs.ownBody = nullptr;
            }
            cs.bodySlot = bodySlot;
            cs.body = nullptr;
            rebuild = true;
        }
        cs.topology = topology_;
    }

    if (moved || rebuild || !cs.body) {
        // The pose the shapes are expressed in: the rigidbody's node, or the collider's own node
        // when it has no rigidbody.
        const Node* frame = cs.bodySlot >= 0 ? bodies_[cs.bodySlot].rb->GetNode() : node;
        const Vec2 position = NodePosition(frame);
        const float angle = NodeAngle(frame);
        const Affine2 toBody =
            Affine2::IntoPose(position, angle, Affine2::FromMat4(node->GetLocalToWorld()));
        // A collider that travels with its body keeps the same transform relative to it, so its
        // fixtures stay. A changed offset, angle or scale differs here and forces a rebuild.
        if (!cs.built || !toBody.NearlyEquals(cs.toBody)) {
            cs.toBody = toBody;
            rebuild = true;
        }
        if (cs.bodySlot >= 0) {
            cs.body = bodies_[cs.bodySlot].body;
        } else {
            if (!cs.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = ToB2(position);
                def.angle = angle;
                cs.ownBody = world_.CreateBody(&def);
            } else {
                PushPose(cs.ownBody, position, angle, true);
            }
            cs.body = cs.ownBody;
        }
    }

    // The outline is fetched at each sync and compared, so edits to a collider's fields are
    // noticed without any notification. The shared member is a work buffer that keeps its storage
    // between colliders.
    c.GetOutline(outline_);
    if (outline_ != cs.outline || c.isTrigger != cs.builtTrigger) rebuild = true;
    const int layer = node->GetLayer();
    if (rebuild) {
        DestroyFixtures(cs);
        cs.outline = outline_;
        cs.builtTrigger = c.isTrigger;
        cs.layer = layer;
        BuildFixtures(cs);
        // Set even when the outline was too small or could not be split and gave no fixtures, so a
        // degenerate shape is not tried again until something about it changes.
        cs.built = true;
    } else if (layer != cs.layer) {
        // Stored before Refilter, because the contact filter reads the layer from the slot when
        // Box2D asks it again.
        cs.layer = layer;
        for (b2Fixture* f : cs.fixtures) f->Refilter();
    }
    cs.synced = true;
    cs.nodeVersion = version;
}

// Turns the slot's outline into Box2D fixtures in the body's space: one circle, or one polygon per
// convex piece. The caller must have set body, toBody and outline and removed the old fixtures.
void PhysicsWorld::BuildFixtures(ColliderSlot& cs) {
    b2Body* body = cs.body;
    if (!body) return;
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.restitution = 0;
    def.isSensor = cs.builtTrigger;
    // The slot's index plus one, so slot 0 is stored as 1 and zero remains free. An index stays
    // valid when the slot vector reallocates, which a pointer to the slot would not.
    def.userData.pointer = static_cast<uintptr_t>(&cs - colliders_.data()) + 1;
    if (cs.outline.isCircle) {
        // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a
        // scale of 2 by 1 gives radius 1.
        const float radius = std::fabs(cs.outline.radius) * cs.toBody.MaxAxisScale();
        if (radius < physics_detail::kMinEdge * 0.5f) return;  // nothing to touch
        b2CircleShape circle;
        circle.m_p = ToB2(cs.toBody.Apply(cs.outline.center));
        circle.m_radius = radius;
        // A pointer to a local is enough, as CreateFixture makes its own copy of the shape.
        def.shape = &circle;
        cs.fixtures.push_back(body->CreateFixture(&def));
    } else {
        points_.clear();
        for (Vec2 p : cs.outline.points) points_.push_back(cs.toBody.Apply(p));
        if (!physics_detail::SplitPolygon(points_, splitWork_, pieces_)) return;
        for (const auto& piece : pieces_) {
            b2Vec2 v[physics_detail::ConvexPiece::kMaxVertices];
            for (int i = 0; i < piece.count; ++i) v[i] = ToB2(piece.v[i]);
            b2PolygonShape polygon;
            polygon.Set(v, piece.count);
            def.shape = &polygon;
            cs.fixtures.push_back(body->CreateFixture(&def));
        }
    }
    if (cs.bodySlot >= 0) bodies_[cs.bodySlot].massDirty = true;
}

void PhysicsWorld::DestroyFixtures(ColliderSlot& cs) {
    if (cs.fixtures.empty()) return;
    // Each fixture is asked for its own body, so this works even when the slot's body pointer has
    // been cleared.
    for (b2Fixture* f : cs.fixtures) f->GetBody()->DestroyFixture(f);
    cs.fixtures.clear();
    // The body gets its mass recomputed at the next sync; a slot whose rigidbody is gone has none
    // to update.
    if (cs.bodySlot >= 0 && bodies_[cs.bodySlot].rb) bodies_[cs.bodySlot].massDirty = true;
}

// Gives a dynamic body the mass of its field while keeping the centre its shapes produce. Other
// body types just have the flag cleared, since Box2D gives them no mass.
void PhysicsWorld::ApplyMass(BodySlot& bs) {
    bs.massDirty = false;
    b2Body* body = bs.body;
    if (body->GetType() != b2_dynamicBody) return;
    // The body's mass is the field's, whatever the shapes; the shapes give
    // the centre and the spread of it (the rotational inertia).
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // Kept above zero because Box2D replaces a mass of zero or less with 1, which would make a
    // nearly weightless body heavy.
    const float target = std::max(bs.mass, 1e-4f);
    if (body->GetFixtureList() && md.mass > 0) {
        // Inertia is proportional to mass. A 2 by 1 box of density 1 has mass 2, so a field value
        // of 4 doubles its inertia.
        md.I *= target / md.mass;
    } else {
        md.center.SetZero();
        // Without shapes there is no spread of mass; zero inertia means that torque does not turn
        // the body.
        md.I = 0;
    }
    md.mass = target;
    body->SetMassData(&md);
}

// Copies simulated poses to the nodes, leaving z and the other two angles alone. Static and
// non-simulated bodies are skipped, because the node is the authority for those.
void PhysicsWorld::WriteBack() {
    for (BodySlot& bs : bodies_) {
        if (!bs.rb || bs.type == RigidbodyType2D::Static || !bs.simulated) continue;
        Node* node = bs.rb->GetNode();
        const b2Vec2 p = bs.body->GetPosition();
        const Vec3 current = node->GetPosition();
        // Resting bodies are not written, so their nodes keep their transform version. The exact
        // pose stays in Box2D, so slow drift is not lost and gets written once it exceeds the
        // tolerance.
        if (!Near(current.x, p.x) || !Near(current.y, p.y))
            node->SetPosition({p.x, p.y, current.z});
        const float degrees = bs.body->GetAngle() * kRadToDeg;
        const Vec3 euler = node->GetEulerAngles();
        if (std::fabs(euler.z - degrees) > 1e-4f) node->SetEulerAngles({euler.x, euler.y, degrees});
        // Taken after the writes, so that the next sync does not mistake them for a move by code
        // and teleport the body.
        bs.writtenVersion = node->TransformVersion();
    }
}

// One fixed step: sync, step, write back, then compare contacts. No handler is called here;
// messages wait in events_ for DispatchMessages.
void PhysicsWorld::Simulate(float seconds) {
    ++busy_;
    SyncTransforms();
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Events not delivered by now (no message phase ran) are superseded.
    events_.clear();
    laterEvents_.clear();
    UpdateTriggerPairs();
    UpdateSolidPairs();
    // Exits were put straight into events_, enters and stays into laterEvents_, so listeners hear
    // what ended before they hear what began or goes on. Within each group triggers come before
    // solid pairs.
    events_.insert(events_.end(), laterEvents_.begin(), laterEvents_.end());
    laterEvents_.clear();
    --busy_;
}

// --- contacts ------------------------------------------------------------------

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are tested by the world itself after the step.
    if (a->IsSensor() || b->IsSensor()) return false;
    // Reads the layers stored at the last sync, so a layer changed on a node takes effect with the
    // next one.
    return !world_.LayersIgnore(world_.colliders_[world_.SlotOf(a)],
                                world_.colliders_[world_.SlotOf(b)]);
}

bool PhysicsWorld::LayersIgnore(const ColliderSlot& a, const ColliderSlot& b) const {
    return Physics2D::GetIgnoreLayerCollision(a.layer, b.layer);
}

// Records the begin or end of a contact between two fixtures for counting after the step. It is
// also reached outside the step, when shapes are destroyed during a sync or a removal.
void PhysicsWorld::OnRawContact(b2Contact* contact, bool begin) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    const uint32_t a = SlotOf(fa), b = SlotOf(fb);
    if (a >= colliders_.size() || b >= colliders_.size()) return;
    const ColliderSlot& sa = colliders_[a];
    const ColliderSlot& sb = colliders_[b];
    // A collider that is leaving settles its pairs itself.
    if (!sa.collider || !sb.collider || sa.leaving || sb.leaving) return;
    rawContacts_.push_back({a, b, begin});
}

// Puts the lower slot on side a, so a pair looks the same whichever collider is named first. The
// serials pin it to the present occupants.
PhysicsWorld::Pair PhysicsWorld::MakePair(uint32_t a, uint32_t b) const {
    Pair p;
    p.a = std::min(a, b);
    p.b = std::max(a, b);
    p.key = PairKey(a, b);
    p.serialA = colliders_[p.a].serial;
    p.serialB = colliders_[p.b].serial;
    return p;
}

// Binary search, so the table must be sorted by key. The returned pointer holds until the table is
// next changed, which a handler can cause.
PhysicsWorld::Pair* PhysicsWorld::FindPair(std::vector<Pair>& table, uint64_t key) {
    auto it = std::lower_bound(table.begin(), table.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != table.end() && it->key == key ? &*it : nullptr;
}

bool PhysicsWorld::PairCurrent(const Pair& p) const {
    const ColliderSlot& a = colliders_[p.a];
    const ColliderSlot& b = colliders_[p.b];
    return a.collider && b.collider && !a.leaving && !b.leaving && a.serial == p.serialA &&
           b.serial == p.serialB;
}

// Finds the trigger overlaps by querying the world after the step, then compares them with the
// previous ones. Box2D makes no contacts unless one body is dynamic, whereas this also finds a
// trigger overlapping a static or kinematic collider.
void PhysicsWorld::UpdateTriggerPairs() {
    overlapKeys_.clear();
    struct Query : b2QueryCallback {
        PhysicsWorld* world;
        uint32_t self;
        const b2Fixture* fixture;
        bool ReportFixture(b2Fixture* g) override {
            const uint32_t other = world->SlotOf(g);
            if (other == self) return true;
            const ColliderSlot& os = world->colliders_[other];
            const ColliderSlot& ss = world->colliders_[self];
            // One body, or one node (colliders of a node without a body share
            // its place): never a pair.
            if (!os.collider || os.body == ss.body ||
                os.collider->GetNode() == ss.collider->GetNode())
                return true;
            // Two overlapping triggers would find each other twice: with slots 2 and 5, the query
            // of 2 reports the pair and that of 5 skips it.
            if (os.builtTrigger && other < self) return true;  // the lower trigger reports it
            if (world->LayersIgnore(ss, os)) return true;
            // The query matches enlarged bounding boxes, so the actual shapes still have to be
            // tested.
            if (!b2TestOverlap(fixture->GetShape(), 0, g->GetShape(), 0,
                               fixture->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
                return true;
            world->overlapKeys_.push_back(PairKey(self, other));
            return true;
        }
    } query;
    query.world = this;
    for (uint32_t s = 0; s < colliders_.size(); ++s) {
        const ColliderSlot& cs = colliders_[s];
        // A disabled body has no entries in the broad phase, so its fixtures have no bounding box
        // to ask for.
        if (!cs.collider || !cs.builtTrigger || cs.fixtures.empty() || !cs.body->IsEnabled())
            continue;
        query.self = s;
        for (const b2Fixture* f : cs.fixtures) {
            query.fixture = f;
            world_.QueryAABB(&query, f->GetAABB(0));
        }
    }
    std::sort(overlapKeys_.begin(), overlapKeys_.end());
    // Colliders made of several convex pieces can yield the same key many times; sorted and
    // reduced, each overlapping pair counts once.
    overlapKeys_.erase(std::unique(overlapKeys_.begin(), overlapKeys_.end()), overlapKeys_.end());

    // Merge the sorted old pairs with the sorted new overlaps.
    nextPairs_.clear();
    size_t i = 0, j = 0;
    const size_t n = triggerPairs_.size(), m = overlapKeys_.size();
    while (i < n || j < m) {
        // With old keys 10 and 20 and new keys 20 and 30, 10 exits, 20 stays and 30 enters. A key
        // found in both lists is the same pair, because a leaving collider takes its pairs out of
        // the table.
        if (j == m || (i < n && triggerPairs_[i].key < overlapKeys_[j])) {
            const Pair& ended = triggerPairs_[i++];
            // A side that was not told of the enter gets no exit, and if neither was told there is
            // nothing to queue.
            if (ended.entered[0] || ended.entered[1])
                events_.push_back({false, Phase::Exit, false, {}, ended});
        } else if (i == n || overlapKeys_[j] < triggerPairs_[i].key) {
            const uint64_t key = overlapKeys_[j++];
            nextPairs_.push_back(
                MakePair(static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)));
            laterEvents_.push_back({false, Phase::Enter, false, {}, nextPairs_.back()});
        } else {
            // The old entry is carried over with its entered flags, which a new one would lose.
            nextPairs_.push_back(triggerPairs_[i++]);
            ++j;
            laterEvents_.push_back({false, Phase::Stay, false, {}, nextPairs_.back()});
        }
    }
    triggerPairs_.swap(nextPairs_);
}

// Replays the recorded contacts into the solid pair table, then queues events from the net result.
// A pair counts its touching fixture contacts: with two pieces resting on a floor it holds 2, and
// when one lifts the remaining 1 still means touching.
void PhysicsWorld::UpdateSolidPairs() {
    for (const RawContact& r : rawContacts_) {
        const uint64_t key = PairKey(r.a, r.b);
        Pair* p = FindPair(solidPairs_, key);
        if (r.begin) {
            if (!p) {
                Pair fresh = MakePair(r.a, r.b);
                fresh.fresh = true;
                auto at = std::lower_bound(solidPairs_.begin(), solidPairs_.end(), key,
                                           [](const Pair& q, uint64_t k) { return q.key < k; });
                // Inserted at its sorted position, because the next record is looked up by binary
                // search.
                p = &*solidPairs_.insert(at, fresh);
            }
            ++p->touches;
        } else if (p) {
            --p->touches;
        }
    }
    rawContacts_.clear();
    // Net change over the step: a shape rebuilt (end, then begin again)
    // stays in contact without a word.
    size_t kept = 0;
    for (size_t r = 0; r < solidPairs_.size(); ++r) {
        Pair p = solidPairs_[r];
        if (p.touches <= 0) {
            // A pair that began and ended within the same step is still fresh here and disappears
            // without any message.
            if (!p.fresh && (p.entered[0] || p.entered[1]))
                events_.push_back({true, Phase::Exit, false, {}, p});
            continue;
        }
        laterEvents_.push_back({true, p.fresh ? Phase::Enter : Phase::Stay, false, {}, p});
        p.fresh = false;
        // Survivors move towards the front in their old order, so the table stays sorted without
        // another sort.
        solidPairs_[kept++] = p;
    }
    solidPairs_.resize(kept);
}

// Answers from the pair tables, so it reflects the last completed step, less the colliders removed
// since; moving a node does not change the result until the next step.
bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
    if (a.world_ != this || b.world_ != this) return false;
    const uint64_t key = PairKey(a.slot_, b.slot_);
    auto has = [key](const std::vector<Pair>& table) {
        auto it = std::lower_bound(table.begin(), table.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != table.end() && it->key == key;
    };
    return has(triggerPairs_) || has(solidPairs_);
}

// --- delivery ------------------------------------------------------------------

void PhysicsWorld::DispatchMessages() {
    if (events_.empty()) return;
    ++busy_;
    // Nothing appends to events_ while they are delivered; entries are
    // marked done when a collider leaves and settles them itself.
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].done) continue;
        // Tells OweExits which event is being delivered, so a removal from inside a handler can
        // work out which side has not heard it yet.
        inProgress_ = i;
        DeliverEvent(i);
    }
    inProgress_ = SIZE_MAX;
    events_.clear();
    --busy_;
    RetireIfEmpty();
}

// Tells both sides of one event. An exit works from the copy of the pair in the event, as the
// table no longer has it; enter and stay go through the live table, so a pair that has ended
// meanwhile is silently dropped.
void PhysicsWorld::DeliverEvent(size_t index) {
    const bool solid = events_[index].solid;
    const Phase phase = events_[index].phase;
    if (phase == Phase::Exit) {
        for (int side = 0; side < 2; ++side) {
            const Event& e = events_[index];
            if (e.done) return;
            if (!e.pair.entered[side]) continue;
            const Pair& p = e.pair;
            const uint32_t s = side ? p.b : p.a, o = side ? p.a : p.b;
            const uint32_t ss = side ? p.serialB : p.serialA, os = side ? p.serialA : p.serialB;
            if (!colliders_[s].collider || colliders_[s].serial != ss || !colliders_[o].collider ||
                colliders_[o].serial != os)
                continue;
            // Marked before the call: if the handler removes a collider, OweExits must not owe
            // this side a second exit.
            events_[index].told[side] = true;
            Deliver(solid, Phase::Exit, colliders_[s].collider, colliders_[o].collider, nullptr);
        }
        return;
    }
    std::vector<Pair>& table = solid ? solidPairs_ : triggerPairs_;
    const uint64_t key = events_[index].pair.key;
    for (int side = 0; side < 2; ++side) {
        // Looked up again for each side: the first side's handlers may have
        // ended the pair.
        Pair* p = FindPair(table, key);
        if (!p || !PairCurrent(*p) || events_[index].done) return;
        events_[index].told[side] = true;
        // A side that missed its enter (its handlers were cut short) hears
        // it now instead of a stay.
        const Phase told = p->entered[side] ? phase : Phase::Enter;
        // Also set before the call, so that a collider removed by its own enter handler still
        // leaves an exit to be owed for this side.
        p->entered[side] = true;
        Collider2D* self = colliders_[side ? p->b : p->a].collider;
        Collider2D* other = colliders_[side ? p->a : p->b].collider;
        Deliver(solid, told, self, other, nullptr);
    }
}

// Collects the messages due when a collider leaves and removes its pairs from both tables. It must
// run while the slot still has its collider and body, since handles, body node and velocity are
// read from them.
void PhysicsWorld::OweExits(uint32_t slot) {
    const Event* current = inProgress_ < events_.size() ? &events_[inProgress_] : nullptr;
    auto owe = [this](bool solid, Phase phase, uint32_t self, uint32_t other) {
        Owed o;
        o.solid = solid;
        o.phase = phase;
        o.self = Handle<Collider2D>(colliders_[self].collider);
        o.other = Handle<Collider2D>(colliders_[other].collider);
        o.bodyNode = Handle<Node>(BodyNodeOf(*colliders_[self].collider));
        if (solid) o.relativeVelocity = RelativeVelocity(colliders_[self], colliders_[other]);
        owed_.push_back(o);
    };
    for (int t = 0; t < 2; ++t) {
        const bool solid = t == 1;
        std::vector<Pair>& table = solid ? solidPairs_ : triggerPairs_;
        for (const Pair& p : table) {
            if (p.a != slot && p.b != slot) continue;
            // True when the removal comes from a handler of this very pair's enter or stay event.
            const bool beingTold = current && !current->done && current->phase != Phase::Exit &&
                                   current->solid == solid && current->pair.key == p.key;
            for (int side = 0; side < 2; ++side) {
                const uint32_t self = side ? p.b : p.a, other = side ? p.a : p.b;
                if (p.entered[side]) {
                    owe(solid, Phase::Exit, self, other);
                } else if (beingTold && self != slot && !current->told[side]) {
                    // The pair was being told and this side had not heard it yet.
                    owe(solid, Phase::Enter, self, other);
                    owe(solid, Phase::Exit, self, other);
                }
            }
        }
        // Enter and stay events still queued for these pairs will find no table entry and fall
        // away.
        std::erase_if(table, [slot](const Pair& p) { return p.a == slot || p.b == slot; });
    }
    // Pairs that ended in this step and whose exits are not delivered yet.
    for (Event& e : events_) {
        if (e.done || e.phase != Phase::Exit || (e.pair.a != slot && e.pair.b != slot)) continue;
        const Pair& p = e.pair;
        // Checks that both slots still hold the colliders the event was about, so that a newcomer
        // in a reused slot is not told of an exit.
        if (colliders_[p.a].serial == p.serialA && colliders_[p.b].serial == p.serialB &&
            colliders_[p.a].collider && colliders_[p.b].collider) {
            for (int side = 0; side < 2; ++side)
                if (p.entered[side] && !e.told[side])
                    owe(e.solid, Phase::Exit, side ? p.b : p.a, side ? p.a : p.b);
        }
        // The exit is now owed instead, so DispatchMessages must not deliver it again.
        e.done = true;
    }
}

// Delivers the entries from the given index on and then trims them, using owed_ as a stack. If the
// outer call has entries 0 to 2, a removal inside a handler appends from 3, delivers those and
// shrinks the list back to 3 before the outer loop goes on.
void PhysicsWorld::DeliverOwed(size_t from) {
    // Nested departures append past `end` and settle their own part.
    const size_t end = owed_.size();
    for (size_t k = from; k < end; ++k) {
        // A copy, because a nested departure may append to the list and move its storage while
        // this entry is in use.
        const Owed o = owed_[k];
        Collider2D* self = o.self.Get();
        Collider2D* other = o.other.Get();
        // An earlier handler may have destroyed either collider; its handle then gives null and
        // the message is dropped.
        if (!self || !other) continue;
        Deliver(o.solid, o.phase, self, other, &o);
    }
    owed_.resize(from);
}

Vec2 PhysicsWorld::RelativeVelocity(const ColliderSlot& self, const ColliderSlot& other) const {
    const Vec2 vs = self.body ? FromB2(self.body->GetLinearVelocity()) : Vec2{};
    const Vec2 vo = other.body ? FromB2(other.body->GetLinearVelocity()) : Vec2{};
    // Velocity of the other side as seen from this one: self at (2, 0) and other at (-1, 0) give
    // (-3, 0). A side without a body counts as at rest.
    return vo - vs;
}

// Fills in the collision from the point of view of self. The contact points come from the live
// Box2D contacts, so they can be fewer than expected or none if shapes changed after the step.
void PhysicsWorld::FillCollision(Collision2D& c, Collider2D* self, Collider2D* other) const {
    c.collider = other;
    c.otherCollider = self;
    if (self->world_ != this || other->world_ != this) return;
    c.rigidbody = AttachedBody(*other);
    c.otherRigidbody = AttachedBody(*self);
    const ColliderSlot& ss = colliders_[self->slot_];
    const ColliderSlot& os = colliders_[other->slot_];
    c.relativeVelocity = RelativeVelocity(ss, os);
    if (!ss.body) return;
    // The list belongs to the whole body, which may carry several colliders, so each contact is
    // matched against both slots, in either order.
    for (const b2ContactEdge* e = ss.body->GetContactList(); e; e = e->next) {
        const b2Contact* contact = e->contact;
        if (!contact->IsTouching()) continue;
        const uint32_t fa = SlotOf(contact->GetFixtureA()), fb = SlotOf(contact->GetFixtureB());
        bool selfIsA;
        if (fa == self->slot_ && fb == other->slot_) {
            selfIsA = true;
        } else if (fb == self->slot_ && fa == other->slot_) {
            selfIsA = false;
        } else {
            continue;
        }
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; ours from the other side to this one.
        const Vec2 normal = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            // Points beyond the fixed array are left out, whichever contact they come from.
            if (c.contactCount == Collision2D::kMaxContacts) return;
            c.contacts[c.contactCount++] = {FromB2(wm.points[i]), normal};
        }
    }
}

// The node of the rigidbody that carries the collider, or null when the collider sits on a static
// body of its own.
Node* PhysicsWorld::BodyNodeOf(const Collider2D& collider) const {
    if (collider.world_ != this) return nullptr;
    const int bodySlot = colliders_[collider.slot_].bodySlot;
    return bodySlot >= 0 && bodies_[bodySlot].rb ? bodies_[bodySlot].rb->GetNode() : nullptr;
}

// Calls the listeners on the collider's node and then on its body's node. With owed set, the
// message belongs to a departure: its stored data replaces what can no longer be read, and the
// colliders need not be in the world any more.
void PhysicsWorld::Deliver(bool solid, Phase phase, Collider2D* self, Collider2D* other,
                           const Owed* owed) {
    Node* node = self->GetNode();
    // The collider's node hears it, and so does the node of the body that
    // carries the collider when that is another node (a script on a body's
    // root hears the triggers of its children).
    Node* bodyNode = owed ? owed->bodyNode.Get() : BodyNodeOf(*self);
    if (bodyNode == node) bodyNode = nullptr;
    Collision2D collision;
    if (solid) {
        if (owed) {
            // The departed side has no shapes left: what was known when it left.
            collision.collider = other;
            collision.otherCollider = self;
            collision.rigidbody = other->IsInWorld() ? AttachedBody(*other) : nullptr;
            collision.otherRigidbody = self->IsInWorld() ? AttachedBody(*self) : nullptr;
            collision.relativeVelocity = owed->relativeVelocity;
        } else {
            FillCollision(collision, self, other);
            // The shapes have parted, so an exit carries no contact points.
            if (phase == Phase::Exit) collision.contactCount = 0;
        }
    }
    for (Node* target : {node, bodyNode}) {
        if (!target || !target->IsActiveInHierarchy()) continue;
        // A handler can cause another delivery before this one ends. Each nesting level has its
        // own list, addressed by index because adding a level may move the lists.
        const size_t depth = static_cast<size_t>(deliveryDepth_);
        if (depth >= listeners_.size()) listeners_.emplace_back();
        ++deliveryDepth_;
        listeners_[depth].clear();
        // Handlers may add or remove components, so the loop runs over a snapshot of handles:
        // removed ones come back null and are skipped, and added ones do not hear this message.
        for (const auto& comp : target->Components()) listeners_[depth].emplace_back(comp.get());
        const size_t count = listeners_[depth].size();
        bool cut = false;
        for (size_t k = 0; k < count && !cut; ++k) {
            Component* comp = listeners_[depth][k].Get();
            if (!comp) continue;
            // Step messages are cut short when either collider leaves
            // meanwhile; what it owes is then delivered by its departure.
            cut = !target->IsActiveInHierarchy() || !self->IsAlive() || !other->IsAlive() ||
                  (!owed && (self->world_ != this || other->world_ != this));
            if (cut) break;
            if (solid) {
                // The listener interfaces are optional for a component, so the cast doubles as the
                // test for whether it wants these messages.
                auto* l = dynamic_cast<ICollisionListener2D*>(comp);
                if (!l) continue;
                if (phase == Phase::Enter)
                    l->OnCollisionEnter2D(collision);
                else if (phase == Phase::Stay)
                    l->OnCollisionStay2D(collision);
                else
                    l->OnCollisionExit2D(collision);
            } else {
                auto* l = dynamic_cast<ITriggerListener2D*>(comp);
                if (!l) continue;
                if (phase == Phase::Enter)
                    l->OnTriggerEnter2D(other);
                else if (phase == Phase::Stay)
                    l->OnTriggerStay2D(other);
                else
                    l->OnTriggerExit2D(other);
            }
        }
        --deliveryDepth_;
        if (cut) return;
    }
}

}  // namespace engine
