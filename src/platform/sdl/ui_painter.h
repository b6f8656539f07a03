#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/quad_batch.h"
#include "platform/ui.h"

struct SDL_Renderer;

namespace sr {

class AdPanel;
class Object;
class Scene;
class TextureCache;

// Where the canvas lies in the picture the interface is drawn into: `left` target pixels from
// the left edge of a target `width` pixels wide, each target pixel `scale` pixels of the picture.
struct CanvasGrid {
    int left = 0;
    int width = kNarrowestTargetWidth;
    int scale = 1;
    // A canvas rectangle in target pixels, not rounded.
    Rect inTarget(const Rect& canvas) const;
    // A canvas rectangle with its edges on whole target pixels, in the picture's pixels. One
    // that covers the whole canvas (a veil, a backdrop's colour) covers the whole target.
    Rect place(const Rect& canvas) const;
    // Whole target pixels in the picture's pixels.
    Rect scaled(const Rect& target) const;
};

// Draws the user interface of a scene over the upscaled world, laid out in canvas pixels and
// drawn on the target's pixel grid (docs/rendering.md): every active
// object with a UiRect, by its sorting order and then in creation order, shows its image
// (a sprite, or a plain colour when it has none, cut by the fill amount from the left), its
// button picture and its text label.
//
// A sprite is drawn at a whole number of target pixels per art pixel, the largest that fits
// its rectangle (placePicture), centred and never out of its aspect; a plain colour fills its
// rectangle with the edges on whole target pixels.
//
// A button's picture is its own image sprite when set, else the object's Image sprite; an Image
// that is switched off hides the picture. A held button shows its pressed sprite, or a darker
// picture when it has none; a button that is not interactable is drawn dimmed.
//
// Text uses the pixel font of the asset library: each character's glyph is drawn in the
// label's colour on whole target pixels, each font pixel the whole number of target pixels
// closest to the label's font size over the font's line height (at least one), and advances
// by the glyph's width (the font's spacing is part of each glyph). A character the font lacks
// is tried in upper case, then left as a gap of half a line. Lines split at '\n' and sit
// centred on the rectangle's middle.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, DrawCounts& counts)
        : renderer_(renderer), textures_(textures), batch_(renderer, counts) {}

    // `controlsAlpha` fades the run, jump and shock buttons while a gamepad is in use.
    void paint(const Scene& scene, float controlsAlpha, const CanvasGrid& grid);
    void paintAdPanel(const AdPanel& panel, const CanvasGrid& grid);

    // The buttons a gamepad stands in for.
    static bool isControl(const Button& button);

private:
    // An object with a UiRect, in drawing order: by sorting order, then by creation.
    struct Item {
        int order;
        unsigned long long object;
        const Object* owner;
        const UiRect* rect;
        const Image* image;
        const Button* button;
        const TextLabel* label;
    };
    // The scene's interface in drawing order, found again only when a part of it came or
    // went, and sorted again only then or when an order changed.
    const std::vector<Item>& drawingOrder(const Scene& scene);
    void fill(const Rect& r, Color c);
    // The sprite `name` over `r`, or a fill in `otherwise` when the art has no such sprite.
    void picture(std::string_view name, const Rect& r, Color otherwise);
    void text(std::string_view text, const Rect& r, float fontSize, Color c, TextLabel::Align align,
              Color outline = {0, 0, 0, 0});

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    QuadBatch batch_;
    CanvasGrid grid_;
    std::vector<Item> items_;
    std::uint64_t itemsVersion_ = 0;
};

}  // namespace sr
