#pragma once
#include <vector>

#include "platform/assets/assets.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;

namespace sr {

class Log;

// Which way a picture is turned over: across is left to right.
enum class Mirror { None = 0, Across = 1, Upright = 2, Both = 3 };

// The picture turned over as `mirror` says.
PixelImage mirrored(const PixelImage& image, Mirror mirror);

// Where a picture lies: its texture, the rectangle of it that holds the picture, and the
// texture's size.
struct TexturePiece {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int textureWidth = 0, textureHeight = 0;
    const PixelImage* image = nullptr;
    explicit operator bool() const { return texture != nullptr; }
};

// Small pictures packed side by side into a few shared textures, so that copies of different
// pictures can go out in one draw call. A page is kPageWidth pixels wide and only as tall as
// its rows of pictures need, in steps of kGrowth rows, so that it holds little more than the
// pictures would as textures of their own: when a picture needs more, the page's texture is
// made again, taller, and what it held is put back at the same places. The old texture stays
// until the next frame (dropRetired()), for the draws of this frame that still use it.
class TextureAtlas {
public:
    static constexpr int kPageWidth = 256;
    static constexpr int kPageHeight = 1024;
    static constexpr int kGrowth = 8;
    // Pictures wider or taller get textures of their own.
    static constexpr int kLargest = 128;

    TextureAtlas(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Where a picture was put.
    struct Spot {
        int page = -1;
        int x = 0, y = 0;
    };
    // Places `source` turned over as `mirror` says, at most kLargest either way; the picture
    // must outlive the atlas or its clear(). A page of -1 when no texture could be made.
    Spot add(const PixelImage& source, Mirror mirror);
    // The picture at the spot, on its page's texture as it is now.
    TexturePiece piece(const Spot& spot, const PixelImage& image) const;
    void dropRetired();
    void clear();

    // The pixels of the pages' textures, and of the pictures on them.
    long pixels() const;
    long picturePixels() const { return picturePixels_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Placed {
        const PixelImage* source;
        Mirror mirror;
        int x, y;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int height = 0;  // of the texture
        std::vector<Shelf> shelves;
        std::vector<Placed> placed;
        int bottom() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }
    };

    // A place for a w x h picture on the page, or false.
    static bool findPlace(Page& page, int w, int h, int& x, int& y);
    // Makes the page's texture at least `height` tall, with what it held; false when it cannot.
    bool grow(Page& page, int height);
    void upload(SDL_Texture* texture, const Placed& placed);

    SDL_Renderer* renderer_;
    Log& log_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> retired_;
    long picturePixels_ = 0;
};

}  // namespace sr
