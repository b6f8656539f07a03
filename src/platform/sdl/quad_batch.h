#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/texture_atlas.h"

namespace sr {

// Quads drawn in order, in as few draw calls as the order allows: consecutive quads of one
// texture, or of plain colour, go out as one SDL_RenderGeometry, each quad with its own colour
// (a tint, a flash, a fade) at its corners. Each quad is made as SDL makes a copy or a fill
// (the same corners, texture coordinates and triangles), so the picture is the one the copies
// and fills would draw; SDL's software renderer turns each axis-aligned quad back into a copy
// or a fill. Whatever draws otherwise, or changes the target or the clip, flushes first.
class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, DrawCounts& counts);

    // The part `src` of the piece's picture (in the picture's pixels) over `dst`, tinted.
    void copy(const TexturePiece& piece, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);
    void fill(const SDL_FRect& dst, SDL_Color colour);
    // Four corners in order round the quad, in plain colour.
    void quad(const std::array<Vec2, 4>& corners, SDL_Color colour);
    // Sends what waits.
    void flush();

private:
    void start(SDL_Texture* texture);
    void add(const std::array<SDL_Vertex, 4>& corners);

    SDL_Renderer* renderer_;
    DrawCounts& counts_;
    // SDL's software renderer reads texture coordinates back as whole texels.
    bool software_ = false;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sr
