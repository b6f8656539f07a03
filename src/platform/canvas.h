#pragma once
#include "platform/math.h"

namespace sr {

// The logical canvas everything is laid out on: 16:9, y down, in canvas pixels.
constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;

// A rectangle on the canvas or in the window, top-left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// Where the canvas sits in a window of the given size: as large as fits, centred, with
// bars on the sides or above and below. A whole-number scale is taken when it fills most
// of the window, so pixel art stays evenly crisp.
Rect fitCanvas(int windowWidth, int windowHeight);

// A window pixel to canvas coordinates; points in the bars fall outside 0..1280 x 0..720.
Vec2 windowToCanvas(const Rect& canvasInWindow, Vec2 windowPoint);

}  // namespace sr
