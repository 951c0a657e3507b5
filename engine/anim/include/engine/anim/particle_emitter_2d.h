#pragma once
// ParticleEmitter2D: plays a Particle2DConfig at its node. The emitter's
// settings are the record's own fields (it derives from the record, so
// layouts set them by the record's names), plus how it plays:
//
//   playOnAwake          starts when created (Awake); else call Play
//   delay                seconds between Play and the first particle
//   prewarm              Play starts as if it had run one whole lifespan
//   autoRemoveOnFinish   destroys its node once the emission is over and
//                        the last particle died (never while looping)
//   timeScale            multiplies game time for this emitter
//   inCanvas             plays among interface elements (below)
//
// Space: particles live in the node's local space, so they follow the node.
// Config lengths are pixels: 100 to a local unit for a world emitter (the
// engine's pixels per unit); with inCanvas, one to a local unit, since an
// interface node's units are reference pixels already.
//
// Drawing: every particle is a quad of the sprite (or the texture, or a
// soft round dot when neither is set), sized startSize -> endSize across
// its life (the sprite's aspect kept), turned by its rotation and tinted by
// its colour and the material's "_Color"; all particles of an emitter are
// one draw item, so one batch. A world emitter sorts by its own sorting
// layer, order and z. An emitter with inCanvas sorts as the interface
// elements of the canvas above it do, so only the tree order places it among
// them: a sparkle that is the last child of a button draws over it. The key
// comes from the nearest ancestor component implementing CanvasSorting
// (renderable.h); failing that, from the components registered as "Canvas"
// by their fields "sortingLayerName", "sortingOrder" and "overrideSorting"
// (the nearest canvas when it overrides, else the outermost) and the
// outermost canvas's z.
//
// Steady play allocates nothing: the pool and the vertex buffer are sized
// by Play (for maxParticles) and reused.
#include <vector>

#include "engine/anim/particle_config.h"
#include "engine/anim/particle_simulation.h"
#include "engine/render/effects.h"
#include "engine/render/renderable.h"

namespace engine {

class ParticleEmitter2D : public Renderable, public Particle2DConfig {
    COMPONENT(ParticleEmitter2D, Renderable)

  public:
    bool playOnAwake = true;
    float delay = 0;
    bool prewarm = false;
    bool autoRemoveOnFinish = false;
    float timeScale = 1;
    bool inCanvas = false;

    const Particle2DConfig& Config() const { return *this; }
    void SetConfig(const Particle2DConfig& config) {
        static_cast<Particle2DConfig&>(*this) = config;
    }

    // Starts anew: clears the particles, sizes the pool for maxParticles,
    // waits `delay`, then emits (after a prewarm when asked).
    void Play();
    // Stops emitting; the particles there live out their lives.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();

    // Between Play and the end of the emission and of its last particle.
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return simulation_.Count(); }
    const ParticleSimulation& Simulation() const { return simulation_; }

    // Pixels of config length per unit of the node's local space.
    float PixelsPerLocalUnit() const;

    // The texture particles are drawn with when no sprite or texture is set.
    static const TexturePtr& DefaultDot();

  protected:
    void Awake() override;
    void Update() override;
    void Submit(RenderContext& context) override;

  private:
    void Advance(float seconds);
    void RefreshImage(const Material& material);
    // The sort key of the interface canvas above (inCanvas); false when
    // there is none.
    bool CanvasSortKey(int& layer, int& order, float& depth) const;

    ParticleSimulation simulation_;
    bool playing_ = false;
    double delayLeft_ = 0;

    // What particles are drawn with, refreshed when its sources change.
    // Held, so a freed source cannot be mistaken for a new one at its address.
    EffectCache::Image image_;
    SpritePtr imageSprite_;
    TexturePtr imageTexture_;
    uint32_t imageSourceVersion_ = 0;
    MaterialPtr imageMaterial_;
    uint32_t imageMaterialVersion_ = 0;
    std::vector<DrawVertex> vertices_;
};

}  // namespace engine
