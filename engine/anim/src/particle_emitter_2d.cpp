/*
 * Runs a particle simulation on a node's clock and turns its particles into one batch of textured
 * quads. Play sizes the buffers and restarts the simulation, Update feeds scaled frame time to
 * Advance, and Advance spends the delay, prewarms, steps and notices the end. Submit only reads
 * the simulation: it refreshes the cached image, builds four vertices a particle and picks the
 * sort key, from a canvas above when inCanvas is set. The registration at the end exposes the
 * settings to layouts by name.
 */
#include "engine/anim/particle_emitter_2d.h"

#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {

// Prewarm runs the emitter in steps of this many seconds.
constexpr float kPrewarmStep = 1.0f / 30.0f;

TexturePtr MakeDot() {
    // White, alpha falling smoothly from the centre to the rim.
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture>(kSize, kSize, "ParticleDot");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // Distance from the centre, 1 at the rim. The clamp keeps the corners clear: at d =
            // 1.37 the formula below would climb back to about 0.77.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Half way out, d = 0.5 gives 0.75 * 0.75 = 0.5625, an alpha of 143.
            const float a = (1 - d * d) * (1 - d * d);
            t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))});
        }
    return t;
}

}  // namespace

// Built on the first call and then shared by every emitter that has no picture of its own.
const TexturePtr& ParticleEmitter2D::DefaultDot() {
    static const TexturePtr dot = MakeDot();
    return dot;
}

float ParticleEmitter2D::PixelsPerLocalUnit() const {
    return inCanvas ? 1.0f : Sprite::kDefaultPixelsPerUnit;
}

void ParticleEmitter2D::Awake() {
    if (playOnAwake) Play();
}

// Reserve comes first because it clamps the capacity that the vertex buffer is sized from: 500
// particles take 2000 vertices, and a request for millions stops at 20000 particles.
void ParticleEmitter2D::Play() {
    simulation_.Reserve(maxParticles);
    vertices_.reserve(static_cast<size_t>(simulation_.Capacity()) * 4);
    simulation_.Restart();
    playing_ = true;
    delayLeft_ = std::max(0.0f, delay);
    // A zero-second advance runs the prewarm now, so the first frame drawn is already full. With a
    // delay, Advance prewarms when the delay runs out.
    if (delayLeft_ == 0 && prewarm) Advance(0);
}

// playing_ stays set, so Update goes on moving the remaining particles until Advance finds none
// left.
void ParticleEmitter2D::Stop() {
    simulation_.StopEmitting();
}

// Leaves playing_ to the next Advance past the delay, which ends play and, with
// autoRemoveOnFinish, destroys the node.
void ParticleEmitter2D::Clear() {
    simulation_.StopEmitting();
    simulation_.Clear();
}

void ParticleEmitter2D::Update() {
    if (!playing_) return;
    // A negative timeScale counts as 0 and freezes the emitter. The delay runs on this scaled time
    // too.
    Advance(Time::DeltaTime() * std::max(0.0f, timeScale));
}

void ParticleEmitter2D::Advance(float seconds) {
    if (delayLeft_ > 0) {
        if (seconds < delayLeft_) {
            delayLeft_ -= seconds;
            return;
        }
        // What is left of the frame goes to the simulation: with 0.01 s of delay left, a 0.03 s
        // frame simulates 0.02 s.
        seconds -= static_cast<float>(delayLeft_);
        delayLeft_ = 0;
    }
    // An elapsed time of 0 marks an emission that has not run yet, so a prewarm is not repeated on
    // later frames.
    if (prewarm && simulation_.Elapsed() == 0) {
        // One whole life of the longest-lived particle, before anything shows.
        const float span = std::max(0.0f, lifespan + std::fabs(lifespanVariance));
        // The defaults cover 2 + 1.9 = 3.9 s, about 117 steps. Step moves the particles there
        // before it emits, so one long step would leave them all newborn; short ones spread the
        // births out.
        for (float t = 0; t < span; t += kPrewarmStep) simulation_.Step(*this, kPrewarmStep);
    }
    simulation_.Step(*this, seconds);
    // While looping, the emission stays active until Stop or Clear, so an emitter set to remove
    // itself keeps its node until then.
    if (!simulation_.IsActive()) {
        playing_ = false;
        if (autoRemoveOnFinish && GetNode()) Destroy(GetNode());
    }
}

// Picks the picture to draw and runs it through the effect cache for this material, but only when
// something it depends on has changed. A sprite wins over a texture even if it has no texture
// itself; in that case the image is emptied and Submit draws nothing.
void ParticleEmitter2D::RefreshImage(const Material& material) {
    const TexturePtr& source = sprite ? sprite->GetTexture() : texture ? texture : DefaultDot();
    if (!source) {
        image_ = {};
        return;
    }
    const MaterialPtr& shared = GetSharedMaterial();
    // imageTexture_ is compared with the texture in use, whichever source it came from. The
    // content version catches pixels changed in place, the material version settings changed on
    // the same material.
    if (image_.texture && imageSprite_ == sprite && imageTexture_ == source &&
        imageSourceVersion_ == source->ContentVersion() && imageMaterial_ == shared &&
        imageMaterialVersion_ == material.Version())
        return;
    const Rect region = sprite ? sprite->GetRect()
                               : Rect(0, 0, static_cast<float>(source->Width()),
                                      static_cast<float>(source->Height()));
    image_ = EffectCache::Shared().Apply(source, region, &material);
    imageSprite_ = sprite;
    imageTexture_ = source;
    imageSourceVersion_ = source->ContentVersion();
    imageMaterial_ = shared;
    imageMaterialVersion_ = material.Version();
}

namespace {

// Reads a registered field into out if it holds exactly a T. A missing field, one without a getter
// or one of another type leaves out untouched, so callers set their default beforehand.
template <typename T>
bool ReadField(const Component& c, const TypeInfo& info, const char* name, T& out) {
    const FieldDescriptor* f = info.FindField(name);
    if (!f || !f->get) return false;
    const FieldValue v = f->get(c);
    const T* p = std::get_if<T>(&v);
    if (p) out = *p;
    return p != nullptr;
}

}  // namespace

// Walks from this node up to the root. The three results are written only when it returns true,
// which lets Submit pass in its own key and keep it on failure.
bool ParticleEmitter2D::CanvasSortKey(int& layer, int& order, float& depth) const {
    // The nearest group that says its key; else the canvases by their
    // registered fields: the nearest one's own sorting when it overrides,
    // else the outermost one's, and the outermost one's z.
    const Component* nearest = nullptr;
    const TypeInfo* nearestInfo = nullptr;
    const Component* root = nullptr;
    const TypeInfo* rootInfo = nullptr;
    for (const Node* n = GetNode(); n; n = n->GetParent())
        for (const auto& c : n->Components()) {
            if (!c->IsAlive()) continue;
            // Ends the walk at once, even if a plain canvas was met lower down.
            if (const auto* group = dynamic_cast<const CanvasSorting*>(c.get())) {
                layer = group->CanvasLayerRank();
                order = group->CanvasOrder();
                depth = group->CanvasDepth();
                return true;
            }
            // Canvases are recognised by registered type name, so no canvas class is needed here.
            const TypeInfo* info = ComponentRegistry::TypeOf(*c);
            if (!info || !info->IsA("Canvas")) continue;
            // Set once, while root is overwritten at each canvas and so ends as the outermost.
            // Either both are set or neither, so testing root below covers nearest too.
            if (!nearest) {
                nearest = c.get();
                nearestInfo = info;
            }
            root = c.get();
            rootInfo = info;
        }
    if (!root) return false;
    bool overrides = false;
    ReadField(*nearest, *nearestInfo, "overrideSorting", overrides);
    const Component& source = overrides ? *nearest : *root;
    const TypeInfo& sourceInfo = overrides ? *nearestInfo : *rootInfo;
    std::string layerName = "Default";
    ReadField(source, sourceInfo, "sortingLayerName", layerName);
    layer = SortingLayers::Rank(layerName);
    order = 0;
    ReadField(source, sourceInfo, "sortingOrder", order);
    // A nested canvas overriding with order 5 under an outermost one at z 10 gives order 5 and
    // depth 10.
    depth = root->GetNode()->GetLocalToWorld().Translation().z;
    return true;
}

void ParticleEmitter2D::Submit(RenderContext& context) {
    const std::span<const Particle> particles = simulation_.Particles();
    if (particles.empty()) return;
    const Material& material = *GetSharedMaterial();
    RefreshImage(material);
    // An empty region has nothing to show, and its width divides the aspect below.
    if (!image_.texture || image_.rect.w <= 0 || image_.rect.h <= 0) return;

    Node* node = GetNode();
    const Mat4& m = node->GetLocalToWorld();
    // A size of 70 pixels is 0.7 units in the world and 70 units in a canvas.
    const float unit = 1.0f / PixelsPerLocalUnit();
    const float tw = static_cast<float>(image_.texture->Width());
    const float th = static_cast<float>(image_.texture->Height());
    const Rect& r = image_.rect;
    // The region's y runs downwards from the top. In a 64 by 64 texture, a region at (16, 0) of 32
    // by 32 gives u 0.25 to 0.75 and v 0 to 0.5.
    const float u0 = r.x / tw, u1 = r.XMax() / tw, vTop = r.y / th, vBottom = r.YMax() / th;
    // A particle's size is its width; a 64 by 32 picture at size 70 is drawn 70 by 35.
    const float aspect = r.h / r.w;
    const Color tint = material.Tint();

    // Sized to exactly this frame's quads, since the whole vector is handed to AddQuads.
    vertices_.resize(particles.size() * 4);  // within the capacity Play reserved
    DrawVertex* v = vertices_.data();
    for (const Particle& p : particles) {
        const float hw = p.Size() * unit * 0.5f, hh = hw * aspect;
        const float angle = p.Rotation();
        const float c = std::cos(angle), s = std::sin(angle);
        const Vec2 centre = p.position * unit;
        const Rgba8 colour = Rgba8::FromColor(p.CurrentColor(*this) * tint);
        // Corners counter-clockwise from bottom-left, as AddQuads wants.
        const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        for (int k = 0; k < 4; ++k) {
            const Vec2& q = corners[k];
            // The corner is turned about the particle's centre first and then taken through the
            // node's matrix, so the node's own rotation and scale apply on top. The resulting z is
            // dropped; item.depth carries the node's.
            const Vec3 w =
                m.MultiplyPoint({centre.x + q.x * c - q.y * s, centre.y + q.x * s + q.y * c, 0});
            *v++ = {{w.x, w.y}, uvs[k], colour};
        }
    }

    DrawItem item;
    item.texture = image_.texture.get();
    item.blend = material.GetBlendMode();
    item.layer = SortingLayerRank();
    item.order = sortingOrder;
    item.depth = m.Translation().z;
    item.hierarchy = context.Hierarchy();
    item.cullLayer = node->GetLayer();
    // The result may be ignored: with no canvas above, the emitter's own layer, order and z stay
    // in place.
    if (inCanvas) CanvasSortKey(item.layer, item.order, item.depth);
    context.List().AddQuads(item, vertices_);
}

namespace {

// The record's fields, registered on the emitter under their own names.
template <typename M>
M ParticleEmitter2D::*Own(M Particle2DConfig::*member) {
    // The address of an inherited field has the record's type, not the emitter's; this converts it
    // to the member pointer type the emitter's registration uses.
    return static_cast<M ParticleEmitter2D::*>(member);
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter2D) {
    t.CustomField(
        "sprite", [](const ParticleEmitter2D& e) { return SpriteFieldName(e.sprite); },
        [](ParticleEmitter2D& e, const std::string& name) {
            // Layouts store the sprite as a name, while the last function below shares the pointer
            // directly without a lookup.
            return AssignSpriteByName(e.sprite, name);
        },
        [](const ParticleEmitter2D& from, ParticleEmitter2D& to) { to.sprite = from.sprite; });
    // A texture by the name of a sprite showing it (lookups are by sprite).
    t.CustomField(
        "texture", [](const ParticleEmitter2D& e) { return e.texture ? e.texture->Name() : ""; },
        [](ParticleEmitter2D& e, const std::string& name) {
            if (name.empty()) {
                e.texture = nullptr;
                return true;
            }
            SpritePtr s = Sprite::Resolve(name);
            // An unknown name fails and keeps the present texture; only an empty one clears it.
            if (!s) return false;
            // Takes the sprite's whole texture, not just the sprite's region of it.
            e.texture = s->GetTexture();
            return true;
        },
        [](const ParticleEmitter2D& from, ParticleEmitter2D& to) { to.texture = from.texture; });
    t.Field("emitterType", Own(&Particle2DConfig::emitterType));
    t.Field("maxParticles", Own(&Particle2DConfig::maxParticles));
    t.Field("emitterXVariance", Own(&Particle2DConfig::emitterXVariance));
    t.Field("emitterYVariance", Own(&Particle2DConfig::emitterYVariance));
    t.Field("defaultDuration", Own(&Particle2DConfig::defaultDuration));
    // The string is the key layouts use, so its spelling has to stay as it is.
    t.Field("isLooop", Own(&Particle2DConfig::isLooop));
    t.Field("lifespan", Own(&Particle2DConfig::lifespan));
    t.Field("lifespanVariance", Own(&Particle2DConfig::lifespanVariance));
    t.Field("startSize", Own(&Particle2DConfig::startSize));
    t.Field("startSizeVariance", Own(&Particle2DConfig::startSizeVariance));
    t.Field("endSize", Own(&Particle2DConfig::endSize));
    t.Field("endSizeVariance", Own(&Particle2DConfig::endSizeVariance));
    t.Field("emitAngle", Own(&Particle2DConfig::emitAngle));
    t.Field("emitAngleVariance", Own(&Particle2DConfig::emitAngleVariance));
    t.Field("startRotation", Own(&Particle2DConfig::startRotation));
    t.Field("startRotationVariance", Own(&Particle2DConfig::startRotationVariance));
    t.Field("enableEndRotation", Own(&Particle2DConfig::enableEndRotation));
    t.Field("endRotation", Own(&Particle2DConfig::endRotation));
    t.Field("endRotationVariance", Own(&Particle2DConfig::endRotationVariance));
    t.Field("speed", Own(&Particle2DConfig::speed));
    t.Field("speedVariance", Own(&Particle2DConfig::speedVariance));
    t.Field("gravityX", Own(&Particle2DConfig::gravityX));
    t.Field("gravityY", Own(&Particle2DConfig::gravityY));
    t.Field("radialAcceleration", Own(&Particle2DConfig::radialAcceleration));
    t.Field("radialAccelerationVariance", Own(&Particle2DConfig::radialAccelerationVariance));
    t.Field("tangentialAcceleration", Own(&Particle2DConfig::tangentialAcceleration));
    t.Field("tangentialAccelerationVariance",
            Own(&Particle2DConfig::tangentialAccelerationVariance));
    t.Field("maxRadius", Own(&Particle2DConfig::maxRadius));
    t.Field("maxRadiusVariance", Own(&Particle2DConfig::maxRadiusVariance));
    t.Field("minRadius", Own(&Particle2DConfig::minRadius));
    t.Field("minRadiusVariance", Own(&Particle2DConfig::minRadiusVariance));
    t.Field("rotatePerSecond", Own(&Particle2DConfig::rotatePerSecond));
    t.Field("rotatePerSecondVariance", Own(&Particle2DConfig::rotatePerSecondVariance));
    t.Field("startColor", Own(&Particle2DConfig::startColor));
    t.Field("startColorVariance", Own(&Particle2DConfig::startColorVariance));
    t.Field("endColor", Own(&Particle2DConfig::endColor));
    t.Field("endColorVariance", Own(&Particle2DConfig::endColorVariance));
    t.Field("enableLifeColor", Own(&Particle2DConfig::enableLifeColor));
    // Stored as gradient text. ToText writes six significant digits, so 0.3593508 becomes
    // 0.359351.
    t.CustomField(
        "lifeColors", [](const ParticleEmitter2D& e) { return e.lifeColors.ToText(); },
        [](ParticleEmitter2D& e, const std::string& text) { return e.lifeColors.Parse(text); });
    t.Field("playOnAwake", &ParticleEmitter2D::playOnAwake);
    t.Field("delay", &ParticleEmitter2D::delay);
    t.Field("prewarm", &ParticleEmitter2D::prewarm);
    t.Field("autoRemoveOnFinish", &ParticleEmitter2D::autoRemoveOnFinish);
    t.Field("timeScale", &ParticleEmitter2D::timeScale);
    t.Field("inCanvas", &ParticleEmitter2D::inCanvas);
    // Play and Stop can be reached by name as handlers; Clear is for code only.
    t.Handler("Play", &ParticleEmitter2D::Play);
    t.Handler("Stop", &ParticleEmitter2D::Stop);
}

}  // namespace engine
