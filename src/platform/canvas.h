#pragma once
#include "platform/math.h"

namespace sr {

// The logical canvas everything is laid out on: 16:9, y down, in canvas pixels.
constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;

// The picture is drawn into a low-resolution target where one art pixel of the world is one
// target pixel, then scaled up once to the window (docs/rendering.md). The target is always
// 288 pixels tall, the 18 world units the camera shows; its width follows the window's aspect
// from 16:9 to 21:9. The canvas is the middle 512 x 288 of it.
constexpr int kTargetPixelsPerUnit = 16;
constexpr int kTargetHeight = 288;
constexpr int kNarrowestTargetWidth = 512;  // 16:9: a narrower window gets bars above and below
constexpr int kWidestTargetWidth = 672;     // 21:9: a wider window gets bars at the sides
constexpr float kTargetPerCanvas = static_cast<float>(kTargetHeight) / kCanvasHeight;

// A rectangle on the canvas or in the window, top-left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// How the target meets a window of a given size.
struct PixelFit {
    int width = kNarrowestTargetWidth;  // the target's width in target pixels; its height is kTargetHeight
    float scale = 0;                    // window pixels per target pixel
    Rect shown;                         // where the target lands in the window, centred
    // The whole number the target is first scaled up by (the scale rounded up), before one
    // smooth step down to `scale`: pixels stay sharp and even at any window size.
    int wholeScale() const;
};
PixelFit fitPixels(int windowWidth, int windowHeight);

// Where the canvas sits in a window of the given size: the middle of the target, so as large
// as the window's height allows (or its width, in a window narrower than 16:9).
Rect fitCanvas(int windowWidth, int windowHeight);

// Where an interface picture of `artWidth` x `artHeight` art pixels lands in `area` (target
// pixels): each art pixel the largest whole number of target pixels that fits the area (at
// least one, overflowing an area smaller than the art), aspect kept, centred on whole pixels.
struct PlacedPicture {
    Rect rect;  // whole target pixels
    int scale = 1;
};
PlacedPicture placePicture(const Rect& area, int artWidth, int artHeight);

// A window pixel to canvas coordinates; points in the bars fall outside 0..1280 x 0..720.
Vec2 windowToCanvas(const Rect& canvasInWindow, Vec2 windowPoint);

}  // namespace sr
