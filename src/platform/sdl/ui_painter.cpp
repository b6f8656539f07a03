/*
 * Lays out a scene's interface in canvas units and sends it to the quad batch in output pixels.
 * CanvasGrid does the conversion in two steps: canvas to target pixels, where rounding happens,
 * then a whole-number scale to the picture. paint() goes through the items of drawingOrder(),
 * works out colour and sprite from the image and button, and draws picture before label. The quads
 * wait in batch_, so it is flushed before and after each change of clip and at the end of both
 * paint methods. Both set grid_ first, because fill(), picture() and text() read it.
 */
#include "platform/sdl/ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/local/ad_panel.h"
#include "platform/scene.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui_layout.h"

namespace sr {

namespace {

constexpr Color kPressedShade{0.7f, 0.7f, 0.7f, 1};
// A button that cannot be pressed is darker, not see-through, so that nothing behind it shows.
constexpr Color kDimmed{0.6f, 0.6f, 0.6f, 1};
// Font size used when the asset library gives no line height.
constexpr int kFallbackLineHeight = 8;

// Clamped first, so a colour outside 0 to 1 cannot wrap round in the byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace

Rect CanvasGrid::inTarget(const Rect& canvas) const {
    return {canvas.x * kTargetPerCanvas + static_cast<float>(left), canvas.y * kTargetPerCanvas,
            canvas.w * kTargetPerCanvas, canvas.h * kTargetPerCanvas};
}

Rect CanvasGrid::place(const Rect& canvas) const {
    // Without this case a veil would stop at the canvas's sides and leave bare strips on a target
    // wider than the canvas.
    const bool everywhere =
        canvas.x <= 0 && canvas.y <= 0 && canvas.x + canvas.w >= kCanvasWidth && canvas.y + canvas.h >= kCanvasHeight;
    if (everywhere) return scaled({0, 0, static_cast<float>(width), kTargetHeight});
    const Rect t = inTarget(canvas);
    // The edges are rounded, not the size, so that rectangles sharing an edge still meet. From x
    // 10.4 with width 5.2 the edges 10.4 and 15.6 become 10 and 16, a width of 6, and a neighbour
    // starting at 15.6 also starts at 16.
    const float x = std::round(t.x), y = std::round(t.y);
    return scaled({x, y, std::round(t.x + t.w) - x, std::round(t.y + t.h) - y});
}

Rect CanvasGrid::scaled(const Rect& target) const {
    const float k = static_cast<float>(scale);
    return {target.x * k, target.y * k, target.w * k, target.h * k};
}

bool UiPainter::isControl(const Button& button) {
    return button.name == "left" || button.name == "right" || button.name == "jump" || button.name == "shock";
}

void UiPainter::fill(const Rect& r, Color c) {
    const Rect placed = grid_.place(r);
    batch_.fill({placed.x, placed.y, placed.w, placed.h}, sdlColor(c));
}

void UiPainter::picture(std::string_view name, const Rect& r, Color otherwise) {
    // The piece is empty both when the library lacks the sprite and when its texture could not be
    // made, and either way the plain colour stands in.
    const TexturePiece piece = textures_.sprite(name);
    if (!piece) {
        fill(r, otherwise);
        return;
    }
    const Rect placed = grid_.place(r);
    batch_.copy(piece, {0, 0, piece.width, piece.height}, {placed.x, placed.y, placed.w, placed.h},
                {255, 255, 255, 255});
}

void UiPainter::text(std::string_view str, const Rect& r, float fontSize, Color c, TextLabel::Align align,
                     Color outline) {
    const AssetLibrary* assets = textures_.assets();
    const int lineHeight = assets && assets->lineHeight() > 0 ? assets->lineHeight() : kFallbackLineHeight;
    // Target pixels per font pixel.
    const float scale = std::max(1.0f, std::round(fontSize * kTargetPerCanvas / static_cast<float>(lineHeight)));
    // Rounded up before scaling, so the gap is whole font pixels: a line height of 9 at scale 2
    // gives 5 * 2 = 10.
    const float gap = std::ceil(static_cast<float>(lineHeight) / 2.0f) * scale;

    auto glyphOf = [&](char ch) {
        const TexturePiece piece = textures_.glyph(ch);
        // The image is tested, not the texture, so a glyph whose texture failed is not swapped for
        // its capital. The cast matters because toupper is undefined for negative values, which a
        // plain char can hold.
        return piece.image ? piece : textures_.glyph(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    };
    auto advance = [&](char ch) {
        const TexturePiece piece = glyphOf(ch);
        return piece.image ? static_cast<float>(piece.width) * scale : gap;
    };
    // At whole target pixels `x`, `y`.
    auto drawLine = [&](std::string_view line, float x, float y, Color color) {
        for (char ch : line) {
            const TexturePiece piece = glyphOf(ch);
            if (piece) {
                const Rect placed = grid_.scaled(
                    {x, y, static_cast<float>(piece.width) * scale, static_cast<float>(piece.height) * scale});
                batch_.copy(piece, {0, 0, piece.width, piece.height}, {placed.x, placed.y, placed.w, placed.h},
                            sdlColor(color));
            }
            // Steps exactly as advance() measures, so centred and right-aligned lines end where
            // they were worked out to. A glyph without a texture is skipped in drawing but handled
            // here like the others.
            x += piece.image ? static_cast<float>(piece.width) * scale : gap;
        }
    };

    const Rect box = grid_.inTarget(r);
    std::vector<std::string_view> lines;
    // A text with n line breaks gives n + 1 lines, so an empty text is one empty line and a
    // trailing '\n' moves the rest up by half a line.
    for (std::size_t start = 0;;) {
        const std::size_t end = str.find('\n', start);
        lines.push_back(str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Two lines of 8 at scale 2 are 32 high; in a box at y 10 and 40 high they start at 10 + 20 -
    // 16 = 14. Later lines add whole numbers, so rounding once is enough.
    float y = std::round(box.y + box.h / 2 - static_cast<float>(lines.size() * lineHeight) * scale / 2);
    for (std::string_view line : lines) {
        float width = 0;
        for (char ch : line) width += advance(ch);
        float x = box.x;
        if (align == TextLabel::Align::Center)
            x = box.x + (box.w - width) / 2;
        else if (align == TextLabel::Align::Right)
            x = box.x + box.w - width;
        // Centring can leave half a pixel, so rounding comes after the alignment.
        x = std::round(x);
        // The line is drawn in the outline's colour at the eight neighbouring places, one font
        // pixel off, before the text itself, which then lies on top.
        if (outline.a > 0)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        drawLine(line, x + static_cast<float>(dx) * scale, y + static_cast<float>(dy) * scale, outline);
        drawLine(line, x, y, c);
        y += static_cast<float>(lineHeight) * scale;
    }
}

// The items hold plain pointers into the scene, so the list stays valid only as long as
// uiVersion() changes whenever a rectangle, image, button or label comes or goes.
const std::vector<UiPainter::Item>& UiPainter::drawingOrder(const Scene& scene) {
    bool sorted = true;
    if (itemsVersion_ != scene.uiVersion()) {
        itemsVersion_ = scene.uiVersion();
        items_.clear();
        for (Component* c : scene.uiRects()) {
            const Object& o = c->object();
            // An object is drawn by its first rectangle.
            if (o.get<UiRect>() != c) continue;
            items_.push_back(
                {0, o.id(), &o, static_cast<const UiRect*>(c), o.get<Image>(), o.get<Button>(), o.get<TextLabel>()});
        }
        sorted = false;
    }
    // A sorting order can change without a new version, so each one is compared with the order
    // last sorted by. The loop runs to the end even after a difference, because every item needs
    // its current value for the sort.
    for (Item& item : items_) {
        sorted = sorted && item.order == item.rect->sortingOrder;
        item.order = item.rect->sortingOrder;
    }
    if (!sorted)
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            // Each object has one item, so the id settles every tie and equal orders do not swap
            // places from one sort to the next.
            return a.order != b.order ? a.order < b.order : a.object < b.object;
        });
    return items_;
}

void UiPainter::paint(const Scene& scene, float controlsAlpha, const CanvasGrid& grid) {
    grid_ = grid;
    auto live = [](const auto* c) { return c && !c->removalPending() ? c : nullptr; };
    for (const Item& item : drawingOrder(scene)) {
        const Object& o = *item.owner;
        // A component or object waiting for removal is still in the list, so it is passed over
        // here; live() does the same for the optional parts.
        if (item.rect->removalPending() || o.destroyPending() || !o.activeInHierarchy()) continue;
        const Rect r = canvasRect(o, *item.rect);
        const Image* image = live(item.image);
        const Button* button = live(item.button);

        Color colour = image ? image->color : Color{};
        Sprite sprite = image ? image->sprite : Sprite{};
        // The button's sprite replaces the image's, and a pressed sprite replaces both. The shades
        // multiply: a held button with no pressed sprite that is also not interactable is drawn at
        // 0.7 * 0.6 = 0.42 of its brightness.
        if (button) {
            if (!button->image.empty()) sprite = button->image;
            if (button->held() && !button->pressedImage.empty())
                sprite = button->pressedImage;
            else if (button->held())
                colour = times(colour, kPressedShade);
            if (!button->interactable) colour = times(colour, kDimmed);
            if (isControl(*button)) colour.a *= controlsAlpha;
        }
        if (item.rect->clip) {
            // Quads take the clip in force when they are sent, so earlier ones must go out before
            // it changes, and this item's own before it is lifted below.
            batch_.flush();
            const Rect c = grid_.place(*item.rect->clip);
            const SDL_Rect area{static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
                                static_cast<int>(std::lround(c.w)), static_cast<int>(std::lround(c.h))};
            SDL_RenderSetClipRect(renderer_, &area);
        }
        const bool pictureOn = image ? image->enabled : button != nullptr;
        // An image without a sprite is a plain fill, but a button with neither image nor sprite
        // draws no picture. A named sprite that cannot be found draws nothing, not a fill.
        if (pictureOn && (image || !sprite.empty())) {
            const float share = image ? std::clamp(image->fillAmount, 0.0f, 1.0f) : 1.0f;
            const Rect shown{r.x, r.y, r.w * share, r.h};
            const TexturePiece piece = sprite.empty() ? TexturePiece{} : textures_.sprite(sprite.name);
            if (sprite.empty())
                fill(shown, colour);
            else if (piece) {
                // Placed whole, then cut: a bar's fill shows the left part of the full picture.
                const PlacedPicture picture = placePicture(grid_.inTarget(r), piece.width, piece.height);
                // The cut falls on a whole art pixel: 40 pixels at a share of 0.33 give 13.2, so
                // 13. The width drawn is made from the same 13, which keeps the art from being
                // squeezed.
                const int cut = static_cast<int>(std::lround(static_cast<float>(piece.width) * share));
                const Rect placed = grid_.scaled(
                    {picture.rect.x, picture.rect.y, static_cast<float>(cut * picture.scale), picture.rect.h});
                batch_.copy(piece, {0, 0, cut, piece.height}, {placed.x, placed.y, placed.w, placed.h},
                            sdlColor(colour));
            }
        }
        if (const TextLabel* label = live(item.label))
            text(label->text, r, label->fontSize, label->color, label->align, label->outline);
        if (item.rect->clip) {
            batch_.flush();
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    }
    // The caller goes on to change the render target, so nothing may be left waiting.
    batch_.flush();
}

void UiPainter::paintAdPanel(const AdPanel& panel, const CanvasGrid& grid) {
    grid_ = grid;
    // The rectangle covers the whole canvas, so place() stretches it over the full target and the
    // interface beneath is darkened to its edges.
    fill({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.8f});
    // On the game's own panel and button art, like the panels of the game.
    const Rect box = AdPanel::panelRect();
    picture("ui/panel/ad", box, {0.14f, 0.16f, 0.24f, 1});
    text("ADVERTISEMENT", {box.x, box.y + 8, box.w, 70}, 48, {1, 1, 1, 1}, TextLabel::Align::Center);
    text("SPARKRUN SAYS THANK YOU\nFOR PLAYING", {box.x, box.y + 110, box.w, 160}, 32, {1, 1, 1, 1},
         TextLabel::Align::Center);
    const Rect skip = AdPanel::skipRect();
    text("ENDS IN " + std::to_string(panel.secondsLeft()), {box.x + 60, skip.y, 400, skip.h}, 32, {0.8f, 0.8f, 0.8f, 1},
         TextLabel::Align::Left);
    picture("ui/button/wide_stop", skip, {0.85f, 0.3f, 0.25f, 1});
    text("SKIP", skip, 40, {1, 1, 1, 1}, TextLabel::Align::Center);
    batch_.flush();
}

}  // namespace sr
