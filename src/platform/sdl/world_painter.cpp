/*
 * Paints a scene's sprites, lines, meshes and particles as whole-pixel pictures, lowest sorting
 * order first. aim() must run before paint(), because toTarget() places everything relative to the
 * camera pixel it stores. paint() then refreshes the cached item list, uses that list to turn
 * "hurt" triggers into red flashes, and draws the items one after another. Rectangles and line
 * segments queue in batch_, while turned sprites and meshes go straight to the SDL renderer. The
 * queue is therefore flushed before each direct draw and once at the end, which keeps the painting
 * order. Particles live here rather than in their component, and move as part of being drawn.
 */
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

// Multiplied into a sprite's own tint, so a white sprite turns red while its alpha stays as it
// was.
constexpr Color kFlashTint{1, 0.25f, 0.25f, 1};

// Clamping comes first because a value above 1 would not fit in a Uint8. 0.25 becomes 64.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool drawable(const Object& o) { return !o.destroyPending() && o.activeInHierarchy(); }

constexpr float kPerUnit = kTargetPixelsPerUnit;

// A rectangle with its edges rounded to whole pixels, at least one pixel each way.
SDL_Rect wholeRect(float x, float y, float w, float h) {
    // Rounds the edges, not the size, so rectangles that share an edge still share it afterwards.
    // With x 10.4 and w 5.2 the edges go to 10 and 16, a width of 6, though 5.2 alone would round
    // to 5.
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, std::max(1, static_cast<int>(std::lround(x + w)) - left),
            std::max(1, static_cast<int>(std::lround(y + h)) - top)};
}

}  // namespace

// Snaps the camera to a whole target pixel, so that scrolling moves all still things by the same
// whole number of pixels. shift_ keeps the part lost to rounding, in y-down screen direction: an
// exact x of 10.3 gives camera pixel 10 and shift -0.3. toTarget() applies neither shift_ nor
// cameraRotation_.
void WorldPainter::aim(const Scene& scene) {
    Vec2 camera;
    cameraRotation_ = 0;
    if (const Object* cam = scene.findWithTag("MainCamera")) {
        camera = cam->drawnPosition();
        cameraRotation_ = cam->drawnRotation();
    }
    const Vec2 exact = camera * kPerUnit;
    cameraPixel_ = {std::round(exact.x), std::round(exact.y)};
    shift_ = {cameraPixel_.x - exact.x, exact.y - cameraPixel_.y};
}

// World y points up and target y points down, hence the minus. The result keeps its fraction;
// rounding is left to the drawing code.
Vec2 WorldPainter::toTarget(Vec2 world) const {
    const Vec2 v = world * kPerUnit - cameraPixel_;
    return {middle_.x + v.x, middle_.y - v.y};
}

// Tests a square of half-width `reach` around the centre, so `reach` has to cover the shape at
// whatever angle it is drawn. A shape that just touches the border counts as visible.
bool WorldPainter::outside(Vec2 centre, float reach) const {
    return centre.x + reach < 0 || centre.x - reach > size_.x || centre.y + reach < 0 || centre.y - reach > size_.y;
}

// Reads items_, so drawingOrder() has to run first. Old flashes age before new ones are added,
// which gives a new flash its full kFlashSeconds. Inactive objects are handled too, so their
// triggers do not pile up until they are shown again.
void WorldPainter::takeTriggers(float scaledDelta) {
    for (auto& f : flashes_) f.remaining -= scaledDelta;
    std::erase_if(flashes_, [](const Flash& f) { return f.remaining <= 0 || !f.object; });
    for (const Item& item : items_) {
        if (item.kind != Kind::Triggers || item.component->removalPending()) continue;
        auto* a = static_cast<AnimationController*>(item.component);
        if (std::find(a->fired.begin(), a->fired.end(), "hurt") != a->fired.end())
            flashes_.push_back({Ref<Object>(a->object()), kFlashSeconds});
        // Without this the same "hurt" would start another flash on every frame.
        a->fired.clear();
    }
}

// Walks up through the parents, so a hit on a character also tints sprites on its child objects.
bool WorldPainter::flashing(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent())
        for (const auto& f : flashes_)
            if (f.object.get() == o) return true;
    return false;
}

// Called only for systems that are being drawn: while the object is inactive its particles stand
// still and a pending burst waits. Particles are kept in world space and take the object's
// position only at birth, so a moving emitter leaves a trail.
void WorldPainter::moveParticles(ParticleSystem& system, float scaledDelta) {
    auto it = std::find_if(emitters_.begin(), emitters_.end(),
                           [&](const Emitter& e) { return e.system.get() == static_cast<Component*>(&system); });
    if (it == emitters_.end()) {
        emitters_.push_back({Ref<Component>(static_cast<Component&>(system)), 0, {}});
        // push_back may have moved the storage, so the old iterator cannot be used.
        it = emitters_.end() - 1;
    }
    Emitter& e = *it;
    // Taking the burst resets it, so it is born once, even when the system is not playing.
    int births = std::exchange(system.burst, 0);
    if (system.playing) {
        // The fraction of a particle is carried to the next frame, so low rates work at high frame
        // rates. At rate 20 and a delta of 0.125, 2.5 are owed: 2 are born and 0.5 stays, and the
        // next frame bears 3.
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
    // Births come after the move, so new particles are first drawn right at the origin.
    for (int i = 0; i < births; ++i) e.particles.push_back({origin, random_.insideUnitCircle() * system.speed});
}

// The list is rebuilt only when the scene's drawables version changes, and sorted only after a
// rebuild or a changed sortingOrder. It holds plain component pointers, so it relies on the
// version changing whenever a component joins or leaves.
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
            // The kind is found once per rebuild, and later code uses static_cast on the strength
            // of it. Whatever matches none of the four is treated as an AnimationController, so a
            // new drawable type needs its own Kind here, in orderOf and in paint().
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
        // sortingOrder can change without a new version, so it is read again on each call.
        const int order = orderOf(item);
        sorted = sorted && order == item.order;
        item.order = order;
    }
    if (!sorted)
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            // Ties go to the lower object id, then to the place in scene.drawables(). std::sort
            // does not keep equal items in order, so without these ties overlapping items could
            // swap places between sorts.
            if (a.order != b.order) return a.order < b.order;
            return a.object != b.object ? a.object < b.object : a.added < b.added;
        });
    return items_;
}

// Draws one sprite, or a tileArea filled with copies of it. Upright sprites go through the batch
// with whole-pixel edges; turned ones are drawn tile by tile by SDL, which does the rotation and
// the mirroring.
void WorldPainter::drawSprite(SpriteDrawer& s) {
    const Object& o = s.object();
    if (!s.visible || s.sprite.empty()) return;
    const Vec3 scale = o.lossyScale();
    // The world turns counterclockwise; SDL turns clockwise on a y-down screen.
    const float angle = -o.drawnRotation();
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // Unturned, a flipped sprite is a plain copy of its mirrored picture.
    const bool turned = angle != 0;
    // The cast needs Mirror's values to match SDL's flip bits. The turned path passes source
    // rectangles that start at 0,0 of the texture, so it asks for the sprite in a texture of its
    // own.
    const TexturePiece piece =
        turned ? textures_.spriteAlone(s.sprite.name) : textures_.sprite(s.sprite.name, static_cast<Mirror>(flip));
    if (!piece) return;
    const PixelImage* image = piece.image;
    const bool tiled = s.tileArea.x > 0 && s.tileArea.y > 0;
    const Vec2 squash = tiled ? Vec2{1, 1} : s.squash;
    // Height before squashing, needed for `sink` below. w and h are the size of one tile in target
    // pixels; tiled sprites ignore squash.
    const float fullH = static_cast<float>(image->height) * s.unitsPerPixel * std::fabs(scale.y) * kPerUnit;
    const float w = static_cast<float>(image->width) * s.unitsPerPixel * std::fabs(scale.x) * squash.x * kPerUnit;
    const float h = fullH * squash.y;
    const float areaW = tiled ? s.tileArea.x * std::fabs(scale.x) * kPerUnit : w;
    const float areaH = tiled ? s.tileArea.y * std::fabs(scale.y) * kPerUnit : h;
    const float radians = angle * 3.14159265f / 180;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    // A squashed sprite keeps its bottom edge where it was: its centre moves down its own y.
    const float sink = (fullH - h) / 2;
    // The sink is turned along with the sprite. A height of 20 squashed to 10 gives a sink of 5,
    // so the bottom stays 10 pixels below the original centre.
    const Vec2 at = toTarget(o.drawnPosition()) + Vec2{-sink * sinA, sink * cosA};
    // Width plus height is more than half the diagonal, so the test holds at any angle.
    if (outside(at, areaW + areaH)) return;
    const SDL_Color tint = sdlColor(flashing(o) ? times(s.tint, kFlashTint) : s.tint);
    // The part of the sprite a tile `tw` x `th` pixels shows: all of it but for a cut last tile.
    auto cut = [&](float tw, float th) {
        // Scales the tile's share back to picture pixels: a picture 16 wide drawn 32 wide, cut to
        // 8, shows 4 of its pixels. At least one is kept, so the source is never empty.
        return SDL_Rect{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(image->width) * tw / w))),
                        std::max(1, static_cast<int>(std::lround(static_cast<float>(image->height) * th / h)))};
    };
    if (!turned) {
        // Each tile's edges are rounded to whole pixels, the edge two tiles share the same way
        // for both, so they meet without a gap or an overlap.
        const float left = at.x - areaW / 2, top = at.y - areaH / 2;
        // With left 10.3 and a step of 7.5 the edges fall at 10, 18 and 25, so tiles are 8 and 7
        // wide. The cap at `end` stops the last tile at the area's border.
        auto edge = [](float from, int index, float step, float end) {
            return static_cast<int>(std::lround(from + std::min(static_cast<float>(index) * step, end)));
        };
        // The 0.01 keeps float error from adding a sliver of a tile when the area is an exact
        // multiple of the tile size.
        for (int row = 0; static_cast<float>(row) * h < areaH - 0.01f; ++row)
            for (int col = 0; static_cast<float>(col) * w < areaW - 0.01f; ++col) {
                // An area 25 wide with tiles of 10 gives widths of 10, 10 and 5.
                const float tw = std::min(w, areaW - static_cast<float>(col) * w),
                            th = std::min(h, areaH - static_cast<float>(row) * h);
                const int x0 = edge(left, col, w, areaW), x1 = std::max(x0 + 1, edge(left, col + 1, w, areaW));
                const int y0 = edge(top, row, h, areaH), y1 = std::max(y0 + 1, edge(top, row + 1, h, areaH));
                // The area can reach far past the target, so tiles are also skipped one by one.
                if (x1 < 0 || y1 < 0 || static_cast<float>(x0) > size_.x || static_cast<float>(y0) > size_.y) continue;
                SDL_Rect src = cut(tw, th);
                // A cut tile keeps its top-left part: in a mirrored picture that lies on the far side.
                if (flip & SDL_FLIP_HORIZONTAL) src.x = image->width - src.w;
                if (flip & SDL_FLIP_VERTICAL) src.y = image->height - src.h;
                batch_.copy(piece, src,
                            {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                             static_cast<float>(y1 - y0)},
                            tint);
            }
        return;
    }
    // Each tile turns about the area's centre, so a turned area stays one piece.
    batch_.flush();
    // SDL_RenderCopyExF takes no colour, so the tint is set on the texture. It stays there between
    // draws and has to be set each time.
    SDL_SetTextureColorMod(piece.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(piece.texture, tint.a);
    for (float top = 0; top < areaH - 0.01f; top += h)
        for (float left = 0; left < areaW - 0.01f; left += w) {
            const float tw = std::min(w, areaW - left), th = std::min(h, areaH - top);
            // Offset of the tile's centre from the area's centre, before turning: two tiles of 10
            // in an area of 20 sit at -5 and +5.
            const float dx = left + tw / 2 - areaW / 2, dy = top + th / 2 - areaH / 2;
            const Vec2 centre{at.x + dx * cosA - dy * sinA, at.y + dx * sinA + dy * cosA};
            if (outside(centre, (tw + th) / 2)) continue;
            const SDL_Rect src = cut(tw, th);
            // Only the position is rounded; SDL then turns the tile about its own centre, because
            // the centre argument below is null.
            const SDL_FRect dst{std::round(centre.x - tw / 2), std::round(centre.y - th / 2), tw, th};
            counts_.count(1);
            SDL_RenderCopyExF(renderer_, piece.texture, &src, &dst, angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
}

// Advances flashes and particles by scaledDelta as well as drawing, so it should run once a frame;
// a delta of 0 redraws them unchanged. drawingOrder() comes first because takeTriggers() reads the
// list it refreshes.
void WorldPainter::paint(Scene& scene, float scaledDelta, int width, int height) {
    const std::vector<Item>& items = drawingOrder(scene);
    takeTriggers(scaledDelta);
    std::erase_if(emitters_, [](const Emitter& e) { return !e.system; });
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    // Integer halves keep the middle on a whole pixel when a side is odd: 225 gives 112.
    middle_ = {static_cast<float>(width / 2), static_cast<float>(height / 2)};

    for (const Item& item : items) {
        const Object& o = item.component->object();
        if (item.component->removalPending() || !drawable(o)) continue;
        if (item.kind == Kind::Triggers) continue;
        if (item.kind == Kind::Sprite) {
            drawSprite(*static_cast<SpriteDrawer*>(item.component));
        } else if (item.kind == Kind::Line) {
            // The points are already world positions; the object's own place, turn and scale are
            // not applied. Each segment is a separate quad.
            const auto* l = static_cast<LineDrawer*>(item.component);
            const float half = l->width * kPerUnit / 2;
            for (std::size_t i = 1; i < l->points.size(); ++i) {
                const Vec2 a = toTarget(l->points[i - 1].xy()), b = toTarget(l->points[i].xy());
                const Vec2 d = b - a;
                const float len = d.length();
                // Two equal points have no direction, and the division below would be by zero.
                if (len <= 0) continue;
                // A vector across the segment, half the line's width long: for a level segment
                // with half 2 it is (0, 2), giving a quad 4 pixels thick.
                const Vec2 n{-d.y / len * half, d.x / len * half};
                batch_.quad({a + n, b + n, b - n, a - n}, sdlColor(l->color));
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
                // Scale, then turn, then move; another order would skew or misplace the mesh.
                const Vec2 at = toTarget(place + rotated({v.x * scale.x, v.y * scale.y}, turn));
                vertices.push_back({{at.x, at.y}, colour, {0, 0}});
            }
            const int count = static_cast<int>(vertices.size());
            std::vector<int> indices;
            // Leftover indices that make no full triangle are ignored: 7 indices give two
            // triangles. An index outside the vertex list drops only its own triangle.
            for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
                const int* tri = &mesh->triangles[t];
                if (std::all_of(tri, tri + 3, [&](int i) { return i >= 0 && i < count; }))
                    indices.insert(indices.end(), tri, tri + 3);
            }
            if (indices.empty()) continue;
            // The mesh goes straight to the renderer, so whatever was queued before it must be
            // drawn first or it would end up on top.
            batch_.flush();
            counts_.count(1);
            SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        } else {
            auto* p = static_cast<ParticleSystem*>(item.component);
            moveParticles(*p, scaledDelta);
            // Always found, since moveParticles() has just added the emitter if it was new.
            const auto& emitter = *std::find_if(emitters_.begin(), emitters_.end(), [&](const Emitter& e) {
                return e.system.get() == static_cast<Component*>(p);
            });
            // Without a picture the particles are drawn as plain filled squares.
            const TexturePiece puff = p->sprite.empty() ? TexturePiece{} : textures_.sprite(p->sprite.name);
            for (const Particle& particle : emitter.particles) {
                // Share of the lifetime used up. At age 0.5 of 2 it is 0.25: alpha drops to three
                // quarters, and a size going from 1 to 3 has reached 1.5. An endSize of 0 or less
                // means the size stays constant.
                const float life = particle.age / p->particleLife;
                Color c = p->color;
                c.a *= 1 - life;
                const float size = p->endSize > 0 ? p->size + (p->endSize - p->size) * life : p->size;
                const float half = size * kPerUnit / 2;
                const Vec2 at = toTarget(particle.position);
                // Whole-pixel edges, and never less than one pixel, so a tiny particle does not
                // vanish before it has faded.
                const SDL_Rect whole = wholeRect(at.x - half, at.y - half, 2 * half, 2 * half);
                const SDL_FRect dst{static_cast<float>(whole.x), static_cast<float>(whole.y),
                                    static_cast<float>(whole.w), static_cast<float>(whole.h)};
                if (puff)
                    batch_.copy(puff, {0, 0, puff.width, puff.height}, dst, sdlColor(c));
                else
                    batch_.fill(dst, sdlColor(c));
            }
        }
    }
    // Draws what is still queued after the last item.
    batch_.flush();
}

}  // namespace sr
