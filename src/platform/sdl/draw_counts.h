#pragma once

namespace sr {

// What the painters sent to the renderer in one frame: its draw calls, and the pieces drawn
// (a sprite or a tile, a glyph, a fill, a segment of a line, a particle, a mesh).
struct DrawCounts {
    int calls = 0;
    int pieces = 0;

    void count(int drawn) {
        ++calls;
        pieces += drawn;
    }
};

}  // namespace sr
