/*
 * Draws the scenes through the enabled cameras with SDL. In the render phase the system collects
 * items from the renderables, sorts them, uploads textures and then, camera by camera, turns items
 * into batched triangles; the present phase shows the result. Collect fills the list and mask, and
 * the sort order and texture array are indexes into that list, so these steps must run in this
 * order. Capture repeats them into an off-screen target. The batch fields are shared between
 * DrawCamera, which fills them, and Flush, which submits and empties them.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/tree_version.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/screen_geometry.h"

namespace engine {

RenderSystem* RenderSystem::current_ = nullptr;

namespace {

SDL_BlendFactor ToSdl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return SDL_BLENDFACTOR_SRC_ALPHA;  // SDL has none
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a number outside the enum, since the cases above return.
    return SDL_BLENDFACTOR_ONE;
}

// SDL's fixed modes for ours; a custom composition otherwise.
SDL_BlendMode SdlBlend(const BlendMode& m, bool& custom) {
    custom = false;
    if (m == BlendMode::Normal()) return SDL_BLENDMODE_BLEND;
    if (m == BlendMode::Additive()) return SDL_BLENDMODE_ADD;
    if (m == BlendMode::Multiply()) return SDL_BLENDMODE_MUL;
    if (m == BlendMode::Copy()) return SDL_BLENDMODE_NONE;
    custom = true;
    // Colour and alpha have separate factors but are both added. Whether the renderer supports the
    // combination shows when Flush sets it.
    return SDL_ComposeCustomBlendMode(ToSdl(m.srcColor), ToSdl(m.dstColor), SDL_BLENDOPERATION_ADD,
                                      ToSdl(m.srcAlpha), ToSdl(m.dstAlpha), SDL_BLENDOPERATION_ADD);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, Display& display) : engine_(&engine), display_(display) {
    // The callbacks capture this object, so they have to be removed before it goes away; the
    // destructor does that.
    renderCallback_ = engine.AddPhaseCallback(FramePhase::Render, [this] { RenderFrame(); });
    presentCallback_ = engine.AddPhaseCallback(FramePhase::Present, [this] { Present(); });
    previous_ = current_;
    current_ = this;
    order_.reserve(256);
    stack_.reserve(64);
    scenes_.reserve(4);
    masks_.reserve(4);
    cameras_.reserve(4);
    batchVertices_.reserve(4096);
    batchIndices_.reserve(6144);
}

RenderSystem::~RenderSystem() {
    // The engine is touched only while it is still the current one, because the stored pointer may
    // outlive it.
    if (Engine::Current() == engine_) {
        engine_->RemovePhaseCallback(renderCallback_);
        engine_->RemovePhaseCallback(presentCallback_);
    }
    // If the display has another renderer by now, the old one destroyed this texture along with
    // itself, and destroying it again would be an error.
    if (captureTarget_ && captureRenderer_ == display_.GetRenderer())
        SDL_DestroyTexture(captureTarget_);
    if (current_ == this) current_ = previous_;
}

// Walks the open scenes depth first, parents before children, and lists their renderables with the
// position of their node in that walk. An explicit stack replaces recursion, so deep trees do not
// use up the call stack.
void RenderSystem::GatherRenderables() {
    renderables_.clear();
    scenes_.clear();
    engine_->Scenes().OpenScenes(scenes_);
    uint32_t index = 0;
    for (Scene* scene : scenes_) {
        const auto& roots = scene->Roots();
        // Pushed from last to first, so the first root is popped first and siblings keep their
        // order.
        for (size_t r = roots.size(); r-- > 0;) stack_.push_back(roots[r].get());
        while (!stack_.empty()) {
            const Node* n = stack_.back();
            stack_.pop_back();
            // Skips the whole subtree, as the children are pushed further down.
            if (!n->IsActiveInHierarchy()) continue;
            // Counts active nodes across scenes. A root with children A and B, where A has a child
            // C, is numbered root 0, A 1, C 2, B 3. Renderables on one node share the number.
            const uint32_t hierarchy = index++;
            for (const auto& c : n->Components())
                if (auto* r = ComponentCast<Renderable>(c.get()))
                    renderables_.push_back({Handle<Component>(c.get()), r, hierarchy});
            const auto& kids = n->Children();
            for (size_t k = kids.size(); k-- > 0;) stack_.push_back(kids[k].get());
        }
    }
}

// Rebuilds the draw list and the masks from scratch, but walks the tree again only when its
// version has moved.
void RenderSystem::Collect() {
    list_.Clear();
    masks_.clear();
    const uint64_t version = TreeVersion::Current();
    if (version != gatheredVersion_) {
        GatherRenderables();
        gatheredVersion_ = version;
    }
    RenderContext context(list_, masks_);
    for (const RenderableEntry& e : renderables_) {
        // A handle reads as none once the component is destroyed; switching a
        // component off changes no tree, so it is checked here.
        const Component* c = e.component.Get();
        // This test must come before the raw renderable pointer is used, since the component
        // behind a cached entry may be gone.
        if (!c || !c->IsEnabled()) continue;
        context.SetHierarchy(e.hierarchy);
        e.renderable->Submit(context);
    }
    hasMask_ = !masks_.empty();
    if (hasMask_) {
        // The masks are merged into one bounding box. Masks covering x 0 to 2 and 5 to 7 give 0 to
        // 7, so the gap between them counts as inside.
        float x0 = masks_[0].x, y0 = masks_[0].y, x1 = masks_[0].XMax(), y1 = masks_[0].YMax();
        for (const Rect& m : masks_) {
            x0 = std::min(x0, m.x);
            y0 = std::min(y0, m.y);
            x1 = std::max(x1, m.XMax());
            y1 = std::max(y1, m.YMax());
        }
        maskRect_ = {x0, y0, x1 - x0, y1 - y0};
    }
    stats_.items = static_cast<uint32_t>(list_.ItemCount());
}

// Sorts indexes and leaves the items where they are, so the entries of sdlTextures_ still match
// them.
void RenderSystem::Sort() {
    const size_t n = list_.ItemCount();
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
    const DrawList& list = list_;
    std::sort(order_.begin(), order_.end(), [&list](uint32_t ia, uint32_t ib) {
        const DrawItem& a = list.Item(ia);
        const DrawItem& b = list.Item(ib);
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
        // The sequence is unique within the list, which makes the order complete: std::sort does
        // not keep equal elements in place, and ties could otherwise flicker between frames.
        return a.sequence < b.sequence;
    });
}

void RenderSystem::ResolveTextures() {
    // Before any draw is queued: uploading a texture that a queued draw uses
    // would force SDL to flush mid-frame.
    SDL_Renderer* renderer = display_.GetRenderer();
    const size_t n = list_.ItemCount();
    // Indexed by the item's place in the list, not by its place in the drawing order.
    sdlTextures_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Texture* t = list_.Item(i).texture;
        sdlTextures_[i] = t ? t->GetSdlTexture(renderer) : nullptr;
    }
}

void RenderSystem::RenderFrame() {
    stats_ = {};
    // Comes first, so that a resized window is drawn with its new viewport in the same frame.
    display_.Refresh();
    Collect();
    Sort();
    if (submitToSdl_) ResolveTextures();
    DrawCameras(display_.Viewport(), true);
}

void RenderSystem::Present() {
    if (submitToSdl_) SDL_RenderPresent(display_.GetRenderer());
}

void RenderSystem::DrawCameras(const SDL_Rect& viewport, bool clearBars) {
    SDL_Renderer* renderer = display_.GetRenderer();
    Camera::AllEnabled(cameras_);
    stats_.cameras = static_cast<uint32_t>(cameras_.size());
    if (submitToSdl_) {
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Matches the clip just removed from the renderer. Flush compares against this value, so a
        // leftover from earlier drawing would make it skip a needed clip change.
        appliedClip_ = {0, 0, 0, 0};
    }
    // True when there are no bars to paint black. A capture passes clearBars as false, because its
    // target has exactly the viewport's size.
    const bool fullTarget =
        !clearBars || (viewport.x == 0 && viewport.y == 0 && viewport.w == display_.OutputWidth() &&
                       viewport.h == display_.OutputHeight());
    if (cameras_.empty()) {
        if (submitToSdl_) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        return;
    }
    bool first = true;
    for (const Camera* camera : cameras_) {
        // The first camera clears whatever its flags say, so the previous frame does not show
        // through. Later cameras clear only if they ask for a solid colour, and otherwise draw
        // over what is there.
        const bool clear = first || camera->clearFlags == static_cast<int>(CameraClear::SolidColor);
        if (submitToSdl_) {
            const Rgba8 bg = Rgba8::FromColor(camera->backgroundColor);
            if (first && fullTarget) {
                // SDL_RenderClear ignores the viewport: the whole target.
                SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
                SDL_RenderClear(renderer);
                SDL_RenderSetViewport(renderer, &viewport);
            } else {
                if (first) {
                    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);  // the bars
                    SDL_RenderClear(renderer);
                }
                SDL_RenderSetViewport(renderer, &viewport);
                if (clear) {
                    // The fill has to replace the pixels; with blending on, a translucent
                    // background would mix with what lies beneath.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
                    SDL_RenderFillRect(renderer, nullptr);
                }
            }
        }
        first = false;
        DrawCamera(*camera, viewport);
    }
}

void RenderSystem::DrawCamera(const Camera& camera, const SDL_Rect& viewport) {
    const Vec3 cam = camera.GetNode()->GetPosition();
    // Pixels per world unit, where orthographicSize is half the visible height. A viewport of 600
    // x 800 and a size of 5 give 80, so a point 1 unit right of and 2 above the camera lands at x
    // = 300 + 80 = 380 and y = 400 - 160 = 240.
    const float ppu = static_cast<float>(viewport.h) / (2.0f * camera.orthographicSize);
    const float halfW = static_cast<float>(viewport.w) * 0.5f,
                halfH = static_cast<float>(viewport.h) * 0.5f;
    const int mask = camera.cullingMask;
    const std::vector<DrawVertex>& verts = list_.Vertices();
    const std::vector<int>& indices = list_.Indices();
    // Positions a rounding error away from a whole pixel are put on it:
    // SDL's software copies truncate coordinates, so 9.99999 would shift a
    // sprite placed at pixel 10 by one.
    auto snap = [](float v) {
        const float r = std::round(v);
        // With this tolerance 9.9999 becomes 10, while 9.99 stays as it is.
        return std::fabs(v - r) < 1e-3f ? r : v;
    };
    auto toScreen = [&](const DrawVertex& d) {
        SDL_Vertex s;
        s.position.x = snap((d.position.x - cam.x) * ppu + halfW);
        s.position.y = snap(halfH - (d.position.y - cam.y) * ppu);
        s.color = {d.color.r, d.color.g, d.color.b, d.color.a};
        s.tex_coord.x = d.uv.x;
        s.tex_coord.y = d.uv.y;
        return s;
    };
    software_ = display_.IsSoftware();
    // Gets the same batch arrays that Flush submits and empties.
    ScreenGeometry geometry(batchVertices_, batchIndices_);
    geometry.SetTarget(static_cast<float>(viewport.w), static_cast<float>(viewport.h), software_);
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
    Texture* batchSource = nullptr;
    bool batchOpen = false;
    for (uint32_t idx : order_) {
        const DrawItem& item = list_.Item(idx);
        // A cull layer outside 0 to 31 has no bit in the mask, so such an item is drawn by each
        // camera.
        if (item.cullLayer >= 0 && item.cullLayer < 32 && (mask & (1 << item.cullLayer)) == 0)
            continue;
        SDL_Texture* tex = submitToSdl_ ? sdlTextures_[idx] : nullptr;
        if (item.texture && submitToSdl_ && !tex) continue;  // SDL refused it (logged)
        // An empty rectangle means no clipping from here on. This is why an item whose clip comes
        // out empty must be skipped below: passed on, it would be drawn unclipped.
        SDL_Rect clip{0, 0, 0, 0};
        if (item.clip != ClipMode::None) {
            // An item that shows only inside masks stays hidden when there are none.
            if (item.clip == ClipMode::SpriteMask && !hasMask_) continue;
            const Rect& w = item.clip == ClipMode::SpriteMask ? maskRect_ : item.clipRect;
            const int x0 = std::max(0, static_cast<int>(std::lround((w.x - cam.x) * ppu + halfW)));
            const int x1 = std::min(
                viewport.w, static_cast<int>(std::lround((w.XMax() - cam.x) * ppu + halfW)));
            // World y goes up and SDL rows go down, so the top row comes from YMax. At 80 pixels
            // per unit in a 600 x 800 viewport with the camera at the origin, x -1 to 1 and y 0 to
            // 2 become {220, 240, 160, 160}.
            const int y0 =
                std::max(0, static_cast<int>(std::lround(halfH - (w.YMax() - cam.y) * ppu)));
            const int y1 =
                std::min(viewport.h, static_cast<int>(std::lround(halfH - (w.y - cam.y) * ppu)));
            if (x1 <= x0 || y1 <= y0) continue;  // nothing shows through
            clip = {x0, y0, x1 - x0, y1 - y0};
        }
        bool custom = false;
        SDL_BlendMode blend = SdlBlend(item.blend, custom);
        // Items join one batch while texture, blend mode and clip agree. The flush must happen
        // before the fields below are overwritten, because it draws with the old values.
        if (batchOpen &&
            (item.texture != batchSource || blend != batchBlend_ || !SameRect(clip, batchClip_)))
            Flush();
        batchOpen = true;
        batchSource = item.texture;
        batchTexture_ = tex;
        batchBlend_ = blend;
        batchClip_ = clip;
        if (item.texture) {
            geometry.SetTexture(item.texture->Width(), item.texture->Height());
        } else {
            geometry.SetTexture(0, 0);
        }
        if (item.quads) {
            for (uint32_t v = 0; v + 3 < item.vertexCount; v += 4) {
                SDL_Vertex q[4];
                for (int k = 0; k < 4; ++k) q[k] = toScreen(verts[item.firstVertex + v + k]);
                geometry.Quad(q);
            }
        } else if (software_) {
            const DrawVertex* base = &verts[item.firstVertex];
            for (uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
                const int* tri = &indices[item.firstIndex + i];
                geometry.Triangle(toScreen(base[tri[0]]), toScreen(base[tri[1]]),
                                  toScreen(base[tri[2]]));
            }
        } else {
            // Item indices start at 0, so they are shifted past the vertices already in the batch:
            // with 8 there, 0, 1, 2 become 8, 9, 10.
            const int base = static_cast<int>(batchVertices_.size());
            for (uint32_t v = 0; v < item.vertexCount; ++v)
                batchVertices_.push_back(toScreen(verts[item.firstVertex + v]));
            for (uint32_t i = 0; i < item.indexCount; ++i)
                batchIndices_.push_back(base + indices[item.firstIndex + i]);
        }
        ++stats_.drawn;
    }
    // The last batch has no following item to push it out.
    if (batchOpen) Flush();
}

// Submits the batch as one draw call and empties it. The counters also run when nothing is sent to
// SDL, so statistics work without drawing.
void RenderSystem::Flush() {
    if (batchIndices_.empty()) return;
    stats_.drawCalls += 1;
    stats_.vertices += static_cast<uint32_t>(batchVertices_.size());
    if (submitToSdl_) {
        SDL_Renderer* renderer = display_.GetRenderer();
        if (!SameRect(appliedClip_, batchClip_)) {
            // SDL takes a null rectangle as clipping off, which is what an empty batch clip stands
            // for.
            SDL_RenderSetClipRect(renderer, batchClip_.w > 0 ? &batchClip_ : nullptr);
            appliedClip_ = batchClip_;
        }
        SDL_BlendMode mode = batchBlend_;
        // SDL_RenderGeometry takes the blend mode from the texture if there is one, and from the
        // renderer's draw state otherwise.
        const int rc = batchTexture_ ? SDL_SetTextureBlendMode(batchTexture_, mode)
                                     : SDL_SetRenderDrawBlendMode(renderer, mode);
        if (rc != 0) {
            // The warning is given once per system, as an unsupported mode would otherwise log on
            // each batch.
            if (!customBlendWarned_)
                Log::Warning(
                    "RenderSystem: this renderer has no such blend mode; drawing with normal "
                    "alpha");
            customBlendWarned_ = true;
            if (batchTexture_) {
                SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
        }
        SDL_RenderGeometry(renderer, batchTexture_, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size()));
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

// Draws the scene again into an off-screen target of the screen's size and reads the wanted part
// back, so it does not depend on what the window holds. The target is kept for the next capture.
TexturePtr RenderSystem::Capture(const Rect& screen) {
    display_.Refresh();
    const SDL_Rect r = display_.ClampScreenRect(screen);
    if (r.w <= 0 || r.h <= 0) {
        Log::Warning("RenderSystem: capture rectangle lies outside the screen");
        return nullptr;
    }
    SDL_Renderer* renderer = display_.GetRenderer();
    const int w = display_.ScreenWidth(), h = display_.ScreenHeight();
    if (captureTarget_ && (captureRenderer_ != renderer || captureW_ != w || captureH_ != h)) {
        // A renderer made anew took its textures with it.
        if (captureRenderer_ == renderer) SDL_DestroyTexture(captureTarget_);
        captureTarget_ = nullptr;
    }
    if (!captureTarget_) {
        captureTarget_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!captureTarget_) {
            Log::Error(std::string("RenderSystem: no off-screen target for a capture: ") +
                       SDL_GetError());
            return nullptr;
        }
        captureRenderer_ = renderer;
        captureW_ = w;
        captureH_ = h;
    }
    const bool submit = submitToSdl_;
    // A capture needs real drawing even when normal frames are not submitted. This flag and the
    // frame's statistics are put back afterwards, so the capture leaves no trace in either.
    submitToSdl_ = true;
    const FrameStats frame = stats_;
    Collect();
    Sort();
    // Done before the target is switched, so that uploads do not fall between the draws.
    ResolveTextures();
    SDL_SetRenderTarget(renderer, captureTarget_);
    DrawCameras(SDL_Rect{0, 0, w, h}, false);
    // SDL offsets a read by the viewport, so it is reset before the pixels are fetched.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    auto texture = std::make_shared<Texture>(r.w, r.h, "capture");
    const int rc = SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32,
                                        texture->MutablePixels(), r.w * 4);
    // Restored before the result is checked; otherwise a failed read would leave later frames
    // drawing into the capture target.
    SDL_SetRenderTarget(renderer, nullptr);
    submitToSdl_ = submit;
    stats_ = frame;
    if (rc != 0) {
        Log::Error(std::string("RenderSystem: reading the capture failed: ") + SDL_GetError());
        return nullptr;
    }
    texture->MarkChanged();
    return texture;
}

TexturePtr RenderSystem::CaptureFullScreen() {
    // Needed although Capture refreshes too, because the size passed to it is read here.
    display_.Refresh();
    return Capture(Rect(0, 0, static_cast<float>(display_.ScreenWidth()),
                        static_cast<float>(display_.ScreenHeight())));
}

}  // namespace engine
