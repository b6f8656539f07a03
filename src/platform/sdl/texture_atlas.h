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

// Small pictures packed side by side into a few shared textures, pages kPageSize pixels
// square made as they are needed, so that copies of different pictures can go out in one draw
// call. Pages are never made again larger: a texture made again would hold its old pixels
// and the new ones at once, and the allocator keeps what they leave.
class TextureAtlas {
public:
    static constexpr int kPageSize = 384;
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
    // Places `source` turned over as `mirror` says, at most kLargest either way. A page of -1
    // when no texture could be made.
    Spot add(const PixelImage& source, Mirror mirror);
    // The picture at the spot, on its page.
    TexturePiece piece(const Spot& spot, const PixelImage& image) const;
    void clear();

    // The pixels of the pages' textures, and of the pictures on them.
    long pixels() const { return static_cast<long>(pages_.size()) * kPageSize * kPageSize; }
    long picturePixels() const { return picturePixels_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int bottom() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }
    };

    // A place for a w x h picture on the page, or false.
    static bool findPlace(Page& page, int w, int h, int& x, int& y);
    // A new page's texture, clear; null (logged) when none could be made.
    SDL_Texture* makePage();

    SDL_Renderer* renderer_;
    Log& log_;
    std::vector<Page> pages_;
    long picturePixels_ = 0;
};

}  // namespace sr
