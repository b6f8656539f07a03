#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace sr {

namespace {
// A whole-number scale is used when it keeps at least this share of the best fit.
constexpr float kWholeScaleShare = 0.9f;
}  // namespace

Rect fitCanvas(int windowWidth, int windowHeight) {
    const float fit =
        std::min(static_cast<float>(windowWidth) / kCanvasWidth, static_cast<float>(windowHeight) / kCanvasHeight);
    const float whole = std::floor(fit);
    const float scale = whole >= 1 && whole >= fit * kWholeScaleShare ? whole : fit;
    const float w = std::round(kCanvasWidth * scale), h = std::round(kCanvasHeight * scale);
    return {std::floor((static_cast<float>(windowWidth) - w) / 2),
            std::floor((static_cast<float>(windowHeight) - h) / 2), w, h};
}

Vec2 windowToCanvas(const Rect& canvasInWindow, Vec2 windowPoint) {
    if (canvasInWindow.w <= 0 || canvasInWindow.h <= 0) return {-1, -1};
    return {(windowPoint.x - canvasInWindow.x) * kCanvasWidth / canvasInWindow.w,
            (windowPoint.y - canvasInWindow.y) * kCanvasHeight / canvasInWindow.h};
}

}  // namespace sr
