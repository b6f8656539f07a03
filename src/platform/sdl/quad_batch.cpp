#include "platform/sdl/quad_batch.h"

#include <cmath>

namespace sr {

namespace {

// Where texel edge `texel` of a texture `size` texels across lies, as SDL puts it for a copy;
// for the software renderer made large enough that its cast back to texels finds `texel`
// again, with or without a fused multiply.
float coordinate(int texel, int size, bool software) {
    float u = static_cast<float>(texel) / static_cast<float>(size);
    if (software)
        while (static_cast<double>(u) * size < texel) u = std::nextafter(u, 2.0f);
    return u;
}

}  // namespace

QuadBatch::QuadBatch(SDL_Renderer* renderer, DrawCounts& counts) : renderer_(renderer), counts_(counts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void QuadBatch::start(SDL_Texture* texture) {
    if (texture != texture_) flush();
    texture_ = texture;
}

void QuadBatch::add(const std::array<SDL_Vertex, 4>& corners) {
    // As SDL orders a rectangle's two triangles.
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    ++counts_.pieces;
}

void QuadBatch::copy(const TexturePiece& piece, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
    start(piece.texture);
    const float u0 = coordinate(piece.x + src.x, piece.textureWidth, software_),
                u1 = coordinate(piece.x + src.x + src.w, piece.textureWidth, software_),
                v0 = coordinate(piece.y + src.y, piece.textureHeight, software_),
                v1 = coordinate(piece.y + src.y + src.h, piece.textureHeight, software_);
    const float l = dst.x, t = dst.y, r = dst.x + dst.w, b = dst.y + dst.h;
    add({SDL_Vertex{{l, t}, tint, {u0, v0}},
         {{r, t}, tint, {u1, v0}},
         {{r, b}, tint, {u1, v1}},
         {{l, b}, tint, {u0, v1}}});
}

void QuadBatch::fill(const SDL_FRect& dst, SDL_Color colour) {
    const float l = dst.x, t = dst.y, r = dst.x + dst.w, b = dst.y + dst.h;
    quad({Vec2{l, t}, {r, t}, {r, b}, {l, b}}, colour);
}

void QuadBatch::quad(const std::array<Vec2, 4>& c, SDL_Color colour) {
    start(nullptr);
    add({SDL_Vertex{{c[0].x, c[0].y}, colour, {0, 0}},
         {{c[1].x, c[1].y}, colour, {0, 0}},
         {{c[2].x, c[2].y}, colour, {0, 0}},
         {{c[3].x, c[3].y}, colour, {0, 0}}});
}

void QuadBatch::flush() {
    if (indices_.empty()) return;
    // Plain colour blends as a fill does.
    if (!texture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++counts_.calls;
    vertices_.clear();
    indices_.clear();
}

}  // namespace sr
