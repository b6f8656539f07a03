#pragma once

namespace sr {

// What the painters sent to the renderer in one frame: its draw calls, and the pieces drawn
// (a sprite or a tile, a glyph, a fill, a segment of a line, a particle, a mesh); and the
// pixels of the textures they draw from, beside what those would be with a texture a picture.
struct DrawCounts {
    int calls = 0;
    int pieces = 0;
    long texturePixels = 0;
    long unpackedPixels = 0;

    void count(int drawn) {
        ++calls;
        pieces += drawn;
    }
};

}  // namespace sr
