#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace sr {

PixelFit fitPixels(int windowWidth, int windowHeight) {
    PixelFit fit;
    const float w = static_cast<float>(std::max(windowWidth, 1)), h = static_cast<float>(std::max(windowHeight, 1));
    fit.scale = std::min(h / kTargetHeight, w / kNarrowestTargetWidth);
    // Widened by whole pairs of pixels, so the canvas stays on the target's pixels; the last
    // part of a pixel at each edge may fall outside the window.
    const int wanted = static_cast<int>(std::ceil(w / fit.scale - 0.001f));
    fit.width = std::clamp(kNarrowestTargetWidth + (wanted - kNarrowestTargetWidth + 1) / 2 * 2, kNarrowestTargetWidth,
                           kWidestTargetWidth);
    const float shownW = static_cast<float>(fit.width) * fit.scale, shownH = kTargetHeight * fit.scale;
    fit.shown = {(w - shownW) / 2, (h - shownH) / 2, shownW, shownH};
    return fit;
}

int PixelFit::wholeScale() const { return std::max(1, static_cast<int>(std::ceil(scale - 0.001f))); }

Rect fitCanvas(int windowWidth, int windowHeight) {
    const PixelFit fit = fitPixels(windowWidth, windowHeight);
    const float margin = static_cast<float>(fit.width - kNarrowestTargetWidth) / 2 * fit.scale;
    return {fit.shown.x + margin, fit.shown.y, fit.shown.w - 2 * margin, fit.shown.h};
}

PlacedPicture placePicture(const Rect& area, int artWidth, int artHeight) {
    const float w = static_cast<float>(std::max(artWidth, 1)), h = static_cast<float>(std::max(artHeight, 1));
    // A hair of slack, so that an area made as the art's size times a scale keeps that scale.
    const int scale = std::max(1, static_cast<int>(std::floor(std::min(area.w / w, area.h / h) + 0.01f)));
    const float shownW = w * static_cast<float>(scale), shownH = h * static_cast<float>(scale);
    const Vec2 c = area.centre();
    return {{std::round(c.x - shownW / 2), std::round(c.y - shownH / 2), shownW, shownH}, scale};
}

Vec2 windowToCanvas(const Rect& canvasInWindow, Vec2 windowPoint) {
    if (canvasInWindow.w <= 0 || canvasInWindow.h <= 0) return {-1, -1};
    return {(windowPoint.x - canvasInWindow.x) * kCanvasWidth / canvasInWindow.w,
            (windowPoint.y - canvasInWindow.y) * kCanvasHeight / canvasInWindow.h};
}

}  // namespace sr
