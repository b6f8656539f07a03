/*
 * Places interface objects on the canvas and finds buttons by point or by name. Hit testing grows
 * the rectangle from canvasRect, and both searches skip what reachable refuses. Nothing is cached,
 * so each call reads the scene's current state.
 */
#include "platform/ui_layout.h"

#include <cmath>

namespace sr {

Rect canvasRect(const Object& object, const UiRect& rect) {
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    // A mirrored object has a negative scale, which would otherwise give a negative size.
    const float w = rect.size.x * std::fabs(s.x), h = rect.size.y * std::fabs(s.y);
    const float cx = rect.anchor.x * kCanvasWidth + rect.offset.x + p.x;
    // Canvas y grows downward: raising the object by 10 lowers cy by 10.
    const float cy = rect.anchor.y * kCanvasHeight + rect.offset.y - p.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

Rect touchArea(const Button& button, const UiRect& rect) {
    return canvasRect(button.object(), rect).grown(button.touchMargin);
}

bool reachable(const Button& button) {
    if (button.removalPending()) return false;
    const Object& o = button.object();
    if (o.destroyPending() || !o.activeInHierarchy()) return false;
    const Image* picture = o.get<Image>();
    return !picture || picture->enabled;
}

Button* buttonAt(const Scene& scene, Vec2 canvasPoint) {
    Button* top = nullptr;
    int topOrder = 0;
    for (const auto& o : scene.objects()) {
        const UiRect* rect = o->get<UiRect>();
        if (!rect) continue;
        for (Button* b : o->getAll<Button>()) {
            if (!reachable(*b) || !touchArea(*b, *rect).contains(canvasPoint)) continue;
            // On equal orders the later button wins; testing top first lets a negative order beat
            // the initial 0.
            if (!top || rect->sortingOrder >= topOrder) {
                top = b;
                topOrder = rect->sortingOrder;
            }
        }
    }
    return top;
}

Button* buttonNamed(const Scene& scene, std::string_view name) {
    for (const auto& o : scene.objects())
        for (Button* b : o->getAll<Button>())
            if (b->name == name && reachable(*b)) return b;
    return nullptr;
}

}  // namespace sr
