#include "platform/sdl/world_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sprite.h"

namespace sr {

namespace {

constexpr Color kFlashTint{1, 0.25f, 0.25f, 1};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool drawable(const Object& o) { return !o.destroyPending() && o.activeInHierarchy(); }

// Wholly off the canvas, for a shape about `centre` that reaches no further than `reach`.
bool offCanvas(Vec2 centre, float reach) {
    return centre.x + reach < 0 || centre.x - reach > kCanvasWidth || centre.y + reach < 0 ||
           centre.y - reach > kCanvasHeight;
}

}  // namespace

Vec2 WorldPainter::toCanvas(Vec2 world) const {
    const float perUnit = kCanvasHeight / viewHeight_;
    const Vec2 v = rotated(world - camera_, -cameraRotation_);
    return {kCanvasWidth / 2.0f + v.x * perUnit, kCanvasHeight / 2.0f - v.y * perUnit};
}

void WorldPainter::takeTriggers(float scaledDelta) {
    for (auto& f : flashes_) f.remaining -= scaledDelta;
    std::erase_if(flashes_, [](const Flash& f) { return f.remaining <= 0 || !f.object; });
    for (const Item& item : items_) {
        if (item.kind != Kind::Triggers || item.component->removalPending()) continue;
        auto* a = static_cast<AnimationController*>(item.component);
        if (std::find(a->fired.begin(), a->fired.end(), "hurt") != a->fired.end())
            flashes_.push_back({Ref<Object>(a->object()), kFlashSeconds});
        a->fired.clear();
    }
}

bool WorldPainter::flashing(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent())
        for (const auto& f : flashes_)
            if (f.object.get() == o) return true;
    return false;
}

void WorldPainter::moveParticles(ParticleSystem& system, float scaledDelta) {
    auto it = std::find_if(emitters_.begin(), emitters_.end(),
                           [&](const Emitter& e) { return e.system.get() == static_cast<Component*>(&system); });
    if (it == emitters_.end()) {
        emitters_.push_back({Ref<Component>(static_cast<Component&>(system)), 0, {}});
        it = emitters_.end() - 1;
    }
    Emitter& e = *it;
    int births = std::exchange(system.burst, 0);
    if (system.playing) {
        e.owed += system.rate * scaledDelta;
        const int due = static_cast<int>(e.owed);
        e.owed -= static_cast<float>(due);
        births += due;
    }
    for (auto& p : e.particles) {
        p.age += scaledDelta;
        p.position = p.position + p.velocity * scaledDelta;
    }
    std::erase_if(e.particles, [&](const Particle& p) { return p.age >= system.particleLife; });
    const Vec2 origin = system.object().drawnPosition();
    for (int i = 0; i < births; ++i) e.particles.push_back({origin, random_.insideUnitCircle() * system.speed});
}

const std::vector<WorldPainter::Item>& WorldPainter::drawingOrder(const Scene& scene) {
    auto orderOf = [](const Item& item) {
        switch (item.kind) {
            case Kind::Sprite: return static_cast<const SpriteDrawer*>(item.component)->sortingOrder;
            case Kind::Line: return static_cast<const LineDrawer*>(item.component)->sortingOrder;
            case Kind::Mesh: return static_cast<const MeshRenderer*>(item.component)->sortingOrder;
            case Kind::Particles: return static_cast<const ParticleSystem*>(item.component)->sortingOrder;
            case Kind::Triggers: return 0;
        }
        return 0;
    };
    bool sorted = true;
    if (itemsVersion_ != scene.drawablesVersion()) {
        itemsVersion_ = scene.drawablesVersion();
        items_.clear();
        for (Component* c : scene.drawables()) {
            const Kind kind = dynamic_cast<SpriteDrawer*>(c)     ? Kind::Sprite
                              : dynamic_cast<LineDrawer*>(c)     ? Kind::Line
                              : dynamic_cast<MeshRenderer*>(c)   ? Kind::Mesh
                              : dynamic_cast<ParticleSystem*>(c) ? Kind::Particles
                                                                 : Kind::Triggers;
            items_.push_back({0, c->object().id(), items_.size(), c, kind});
        }
        sorted = false;
    }
    for (Item& item : items_) {
        const int order = orderOf(item);
        sorted = sorted && order == item.order;
        item.order = order;
    }
    if (!sorted)
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.order != b.order) return a.order < b.order;
            return a.object != b.object ? a.object < b.object : a.added < b.added;
        });
    return items_;
}

void WorldPainter::drawSprite(SpriteDrawer& s, float perUnit) {
    const Object& o = s.object();
    if (!s.visible || s.sprite.empty()) return;
    const Vec3 scale = o.lossyScale();
    // The world turns counterclockwise; SDL turns clockwise on a y-down screen.
    const float angle = -(o.drawnRotation() - cameraRotation_);
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // Unturned, a flipped sprite is a plain copy of its mirrored texture.
    const bool turned = angle != 0;
    const PixelImage* image = nullptr;
    SDL_Texture* texture =
        textures_.sprite(s.sprite.name, &image, turned ? TextureCache::None : static_cast<TextureCache::Mirror>(flip));
    if (!texture) return;
    const float w = static_cast<float>(image->width) * s.unitsPerPixel * std::fabs(scale.x) * perUnit;
    const float h = static_cast<float>(image->height) * s.unitsPerPixel * std::fabs(scale.y) * perUnit;
    const bool tiled = s.tileArea.x > 0 && s.tileArea.y > 0;
    const float areaW = tiled ? s.tileArea.x * std::fabs(scale.x) * perUnit : w;
    const float areaH = tiled ? s.tileArea.y * std::fabs(scale.y) * perUnit : h;
    const Vec2 at = toCanvas(o.drawnPosition());
    if (offCanvas(at, areaW + areaH)) return;
    const SDL_Color tint = sdlColor(flashing(o) ? times(s.tint, kFlashTint) : s.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    auto copy = [&](const SDL_Rect* src, const SDL_FRect& dst) {
        if (!turned) {
            SDL_RenderCopyF(renderer_, texture, src, &dst);
            return;
        }
        SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    };
    if (!tiled) {
        copy(nullptr, {at.x - w / 2, at.y - h / 2, w, h});
        return;
    }
    // Each tile turns about the area's centre, so a turned area stays one piece.
    const float radians = angle * 3.14159265f / 180;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    for (float top = 0; top < areaH - 0.01f; top += h)
        for (float left = 0; left < areaW - 0.01f; left += w) {
            const float tw = std::min(w, areaW - left), th = std::min(h, areaH - top);
            const float dx = left + tw / 2 - areaW / 2, dy = top + th / 2 - areaH / 2;
            const Vec2 centre{at.x + dx * cosA - dy * sinA, at.y + dx * sinA + dy * cosA};
            if (offCanvas(centre, (tw + th) / 2)) continue;
            SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(image->width) * tw / w))),
                         std::max(1, static_cast<int>(std::lround(static_cast<float>(image->height) * th / h)))};
            // A cut tile keeps its top-left part: in a mirrored texture that lies on the far side.
            if (!turned && (flip & SDL_FLIP_HORIZONTAL)) src.x = image->width - src.w;
            if (!turned && (flip & SDL_FLIP_VERTICAL)) src.y = image->height - src.h;
            copy(&src, {centre.x - tw / 2, centre.y - th / 2, tw, th});
        }
}

void WorldPainter::paint(Scene& scene, float scaledDelta) {
    const std::vector<Item>& items = drawingOrder(scene);
    takeTriggers(scaledDelta);
    std::erase_if(emitters_, [](const Emitter& e) { return !e.system; });

    camera_ = {};
    cameraRotation_ = 0;
    if (const Object* cam = scene.findWithTag("MainCamera")) {
        camera_ = cam->drawnPosition();
        cameraRotation_ = cam->drawnRotation();
    }
    const float perUnit = kCanvasHeight / viewHeight_;

    auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color colour) {
        const SDL_Vertex v[4] = {{{a.x, a.y}, colour, {0, 0}},
                                 {{b.x, b.y}, colour, {0, 0}},
                                 {{c.x, c.y}, colour, {0, 0}},
                                 {{d.x, d.y}, colour, {0, 0}}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
    };
    auto canvas = [&](Vec2 world) { return toCanvas(world); };

    for (const Item& item : items) {
        const Object& o = item.component->object();
        if (item.component->removalPending() || !drawable(o)) continue;
        if (item.kind == Kind::Triggers) continue;
        if (item.kind == Kind::Sprite) {
            drawSprite(*static_cast<SpriteDrawer*>(item.component), perUnit);
        } else if (item.kind == Kind::Line) {
            const auto* l = static_cast<LineDrawer*>(item.component);
            const float half = l->width * perUnit / 2;
            for (std::size_t i = 1; i < l->points.size(); ++i) {
                const Vec2 a = canvas(l->points[i - 1].xy()), b = canvas(l->points[i].xy());
                const Vec2 d = b - a;
                const float len = d.length();
                if (len <= 0) continue;
                const Vec2 n{-d.y / len * half, d.x / len * half};
                quad(a + n, b + n, b - n, a - n, sdlColor(l->color));
            }
        } else if (item.kind == Kind::Mesh) {
            const auto* m = static_cast<MeshRenderer*>(item.component);
            const MeshHolder* mesh = o.get<MeshHolder>();
            if (!mesh) continue;
            const SDL_Color colour = sdlColor(m->color("_Color"));
            std::vector<SDL_Vertex> vertices;
            const Vec3 scale = o.lossyScale();
            const Vec2 place = o.drawnPosition();
            const float turn = o.drawnRotation();
            for (Vec2 v : mesh->vertices) {
                const Vec2 at = canvas(place + rotated({v.x * scale.x, v.y * scale.y}, turn));
                vertices.push_back({{at.x, at.y}, colour, {0, 0}});
            }
            const int count = static_cast<int>(vertices.size());
            std::vector<int> indices;
            for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
                const int* tri = &mesh->triangles[t];
                if (std::all_of(tri, tri + 3, [&](int i) { return i >= 0 && i < count; }))
                    indices.insert(indices.end(), tri, tri + 3);
            }
            if (!indices.empty())
                SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size()));
        } else {
            auto* p = static_cast<ParticleSystem*>(item.component);
            moveParticles(*p, scaledDelta);
            const auto& emitter = *std::find_if(emitters_.begin(), emitters_.end(), [&](const Emitter& e) {
                return e.system.get() == static_cast<Component*>(p);
            });
            const PixelImage* pixels = nullptr;
            SDL_Texture* puff = p->sprite.empty() ? nullptr : textures_.sprite(p->sprite.name, &pixels);
            for (const Particle& particle : emitter.particles) {
                const float life = particle.age / p->particleLife;
                Color c = p->color;
                c.a *= 1 - life;
                const float size = p->endSize > 0 ? p->size + (p->endSize - p->size) * life : p->size;
                const float half = size * perUnit / 2;
                const Vec2 at = canvas(particle.position);
                if (!puff) {
                    quad({at.x - half, at.y - half}, {at.x + half, at.y - half}, {at.x + half, at.y + half},
                         {at.x - half, at.y + half}, sdlColor(c));
                    continue;
                }
                const SDL_Color tint = sdlColor(c);
                SDL_SetTextureColorMod(puff, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(puff, tint.a);
                const SDL_FRect dst{at.x - half, at.y - half, 2 * half, 2 * half};
                SDL_RenderCopyF(renderer_, puff, nullptr, &dst);
            }
        }
    }
}

}  // namespace sr
