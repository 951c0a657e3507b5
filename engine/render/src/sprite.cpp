/*
 * Builds sprites, which are pixel rectangles within a shared texture, and finds them by name
 * through one process-wide resolver. Create does the checking, and FromTexture goes through it
 * too, so a sprite from either has a texture and a non-empty rectangle inside it. Named lookups
 * need SetResolver to have run first; until then Resolve logs an error and returns null.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
Sprite::Resolver& GlobalSpriteResolver() {
    static Sprite::Resolver resolver;
    return resolver;
}
}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                         SpriteBorder border, std::string name) {
    if (!texture) {
        Log::Error("Sprite '" + name + "': no texture");
        return nullptr;
    }
    const float tw = static_cast<float>(texture->Width()),
                th = static_cast<float>(texture->Height());
    Rect clipped;
    clipped.x = std::clamp(rect.x, 0.0f, tw);
    clipped.y = std::clamp(rect.y, 0.0f, th);
    // The lower bound is the clipped origin, so the width cannot go negative. In a 64 pixel wide
    // texture, x = 50 with w = 20 ends at 64 and leaves 14; x = 80 with w = 10 leaves 0 and is
    // rejected below.
    clipped.w = std::clamp(rect.XMax(), clipped.x, tw) - clipped.x;
    clipped.h = std::clamp(rect.YMax(), clipped.y, th) - clipped.y;
    if (!(clipped == rect))
        Log::Warning("Sprite '" + name + "': rectangle reaches outside texture '" +
                     texture->Name() + "', clipped");
    if (clipped.w <= 0 || clipped.h <= 0) {
        Log::Error("Sprite '" + name + "': empty rectangle");
        return nullptr;
    }
    SpritePtr s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = clipped;
    s->pivot_ = pivot;
    // SpriteRenderer divides borders by this value, so zero and negative input fall back to the
    // default.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    s->border_ = border;
    s->name_ = std::move(name);
    return s;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot, float pixelsPerUnit,
                              std::string name) {
    if (!texture) return Create(nullptr, {}, pivot, pixelsPerUnit, {}, std::move(name));
    // Measured before the call below, which moves the texture pointer away.
    const Rect whole(0, 0, static_cast<float>(texture->Width()),
                     static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, {}, std::move(name));
}

Rect Sprite::GetLocalBounds() const {
    const Vec2 size = GetSize();
    // The pivot is a fraction of the size and lands on the local origin: size 2 x 1 with pivot
    // (0.5, 0.5) gives (-1, -0.5, 2, 1).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect Sprite::GetUvRect() const {
    const float tw = static_cast<float>(texture_->Width()),
                th = static_cast<float>(texture_->Height());
    return {rect_.x / tw, rect_.y / th, rect_.w / tw, rect_.h / th};
}

void Sprite::SetResolver(Resolver resolver) {
    GlobalSpriteResolver() = std::move(resolver);
}

SpritePtr Sprite::Resolve(std::string_view name) {
    if (name.empty()) return nullptr;
    const Resolver& r = GlobalSpriteResolver();
    if (!r) {
        Log::Error("Sprite: no resolver installed to find '" + std::string(name) + "'");
        return nullptr;
    }
    SpritePtr s = r(name);
    if (!s) Log::Error("Sprite: no sprite named '" + std::string(name) + "'");
    return s;
}

bool AssignSpriteByName(SpritePtr& target, const std::string& name) {
    // An empty name is a valid request for no sprite and succeeds, while an unknown name returns
    // false and leaves target as it was.
    if (name.empty()) {
        target = nullptr;
        return true;
    }
    SpritePtr s = Sprite::Resolve(name);
    if (!s) return false;
    target = std::move(s);
    return true;
}

}  // namespace engine
